// Number button pressed -> first video frame shown, in one fresh process per run.
//   video_bench program FILE   the video window of the program, opening FILE from its player 1
//   video_bench bare FILE      a bare QMediaPlayer with a QVideoWidget opening FILE
// Prints the milliseconds; the runner alternates the two (bench/run_video.sh).
#include "app/Startup.h"
#include "toolkit/MediaPlayer.h"
#include "windows/video/Unit5.h"

#include <QAudioOutput>
#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const bool program = std::strcmp(argv[1], "program") == 0;
    const QString file = QString::fromLocal8Bit(argv[2]);
    TApplication app(argc, argv);
    QElapsedTimer clock;
    auto done = [&] {
        std::printf("%.1f\n", clock.nsecsElapsed() / 1e6);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    };
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(1); });

    if (program) {
        CreateForms();
        Form5->Show();
        Form5->MediaPlayer1->setFileName(file);
        QObject::connect(Form5->MediaPlayer1, &TMediaPlayer::FrameShown, &app, done);
        QTimer::singleShot(300, &app, [&] {
            clock.start();
            Form5->BitBtn1->click();
        });
        return app.exec();
    }
    QWidget window;
    window.resize(711, 459);
    auto* video = new QVideoWidget(&window);
    video->setGeometry(32, 40, 641, 361);
    QMediaPlayer player;
    QAudioOutput audio; // the lessons are narrated: both play sound
    player.setAudioOutput(&audio);
    player.setVideoOutput(video);
    window.show();
    QObject::connect(video->videoSink(), &QVideoSink::videoFrameChanged, &app,
                     [&](const QVideoFrame& f) {
                         if (f.isValid())
                             done();
                     });
    QTimer::singleShot(300, &app, [&] {
        clock.start();
        player.setSource(QUrl::fromLocalFile(file));
        player.pause();
    });
    return app.exec();
}
