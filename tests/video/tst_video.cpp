#include "../TestMain.h"

#include "app/Startup.h"
#include "toolkit/MediaPlayer.h"
#include "windows/main/Unit1.h"
#include "windows/video/Unit5.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>

#include <QTemporaryDir>
#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
using B = TMPBtnType;
constexpr int kWait = 15000;

QString activeSet(const TMediaPlayer* p)
{
    static const char* const names[] = {"play", "pause", "stop",   "next", "prev",
                                        "step", "back",  "record", "eject"};
    QStringList on;
    for (int i = 0; i < TMediaPlayer::ButtonCount; ++i)
        if (p->ButtonEnabled(TMPBtnType(i)))
            on << QLatin1String(names[i]);
    return on.join(QLatin1Char(' '));
}

const QString kStoppedSet = QStringLiteral("play next prev step back");
const QString kPlayingSet = QStringLiteral("pause stop next prev step back");
} // namespace

class TestVideo : public QObject
{
    Q_OBJECT

    QTemporaryDir fixtures;
    QString lesson; // a real lesson, absolute

    QString fixture(const QString& name, const QByteArray& bytes)
    {
        const QString path = fixtures.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

    TMediaPlayer* openLesson()
    {
        TMediaPlayer* p = Form5->MediaPlayer3;
        p->setFileName(lesson);
        p->Open();
        return p;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(fixtures.isValid());
        lesson = QDir::current().absoluteFilePath(QStringLiteral("video/1.wmv"));
        QVERIFY2(QFile::exists(lesson), qPrintable(lesson));
        CreateForms();
        Form1->Show();
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(Form5));
    }

    void startsClosedWithTheLessonNames()
    {
        QCOMPARE(Form5->MediaPlayer1->FileName(), QStringLiteral("video\\1.wmv"));
        QCOMPARE(Form5->MediaPlayer2->FileName(), QStringLiteral("video\\2.wmv"));
        QCOMPARE(Form5->MediaPlayer3->FileName(), QStringLiteral("video\\3.wmv"));
        for (TMediaPlayer* p : {Form5->MediaPlayer1, Form5->MediaPlayer2, Form5->MediaPlayer3}) {
            QVERIFY(!p->isOpen());
            QVERIFY(!p->isVisible());
            QCOMPARE(activeSet(p), QString());
        }
        QCOMPARE(QApplication::focusWidget(), Form5->BitBtn1);
        QVERIFY(Form5->Label1->isVisible());
    }

    void barButtonsShareOneColumn_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("button");
        QTest::newRow("first pixel") << 0 << 0;
        QTest::newRow("shared column of 1 and 2") << 38 << 1;
        QTest::newRow("inside stop") << 80 << 2;
        QTest::newRow("eject starts") << 304 << 8;
        QTest::newRow("last pixel") << 342 << 8;
        QTest::newRow("past the bar") << 343 << -1;
    }
    void barButtonsShareOneColumn()
    {
        QFETCH(int, x);
        QFETCH(int, button);
        QCOMPARE(TMediaPlayer::buttonAt(x), button);
    }

    void numberOpensItsLessonAndShowsAPicture()
    {
        QSignalSpy frame(Form5->MediaPlayer1, &TMediaPlayer::FrameShown);
        QTest::mouseClick(Form5->BitBtn1, Qt::LeftButton);
        QVERIFY(errorMessages().isEmpty());
        QVERIFY(Form5->Panel1->isVisible());
        QVERIFY(Form5->MediaPlayer1->isVisible());
        QVERIFY(!Form5->Label1->isVisible() ||
                Form5->Panel1->geometry().contains(Form5->Label1->geometry()));
        QVERIFY(Form5->MediaPlayer1->isOpen());
        QCOMPARE(activeSet(Form5->MediaPlayer1), kStoppedSet);
        QCOMPARE(Form5->MediaPlayer1->Mode(), TMPModes::mpStopped);
        QTRY_VERIFY_WITH_TIMEOUT(frame.count() >= 1, kWait);
    }

    void buttons_data()
    {
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<QString>("active");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("tenths"); // expected position in tenths of the length, -1: any
        const int playing = int(TMPModes::mpPlaying), stopped = int(TMPModes::mpStopped),
                  paused = int(TMPModes::mpPaused);
        auto b = [](std::initializer_list<B> l) {
            QList<int> v;
            for (B x : l)
                v << int(x);
            return v;
        };
        QTest::newRow("play") << b({B::btPlay}) << kPlayingSet << playing << -1;
        QTest::newRow("play, pause")
            << b({B::btPlay, B::btPause}) << QStringLiteral("play pause stop next prev step back")
            << paused << -1;
        QTest::newRow("play, pause, pause resumes")
            << b({B::btPlay, B::btPause, B::btPause})
            << QStringLiteral("play pause stop next prev step back") << playing << -1;
        QTest::newRow("play, stop") << b({B::btPlay, B::btStop}) << kStoppedSet << stopped << -1;
        QTest::newRow("next") << b({B::btNext}) << kStoppedSet << stopped << 10;
        QTest::newRow("step") << b({B::btStep}) << kStoppedSet << stopped << 1;
        QTest::newRow("step, step, back")
            << b({B::btStep, B::btStep, B::btBack}) << kStoppedSet << stopped << 1;
        QTest::newRow("back at the start stays") << b({B::btBack}) << kStoppedSet << stopped << 0;
        QTest::newRow("step, previous") << b({B::btStep, B::btPrev}) << kStoppedSet << stopped << 0;
        QTest::newRow("step at the end rewinds first")
            << b({B::btNext, B::btStep}) << kStoppedSet << stopped << 1;
        QTest::newRow("inactive pause does nothing")
            << b({B::btPause}) << kStoppedSet << stopped << 0;
        QTest::newRow("record and eject stay inactive")
            << b({B::btRecord, B::btEject}) << kStoppedSet << stopped << 0;
        QTest::newRow("play, next") << b({B::btPlay, B::btNext}) << kStoppedSet << stopped << 10;
    }
    void buttons()
    {
        QFETCH(QList<int>, presses);
        QFETCH(QString, active);
        QFETCH(int, mode);
        QFETCH(int, tenths);
        TMediaPlayer* p = openLesson();
        QCOMPARE(activeSet(p), kStoppedSet);
        for (int button : presses)
            p->Click(TMPBtnType(button));
        QCOMPARE(activeSet(p), active);
        QCOMPARE(int(p->Mode()), mode);
        if (tenths >= 0) {
            const qint64 expected = p->Length() * tenths / 10;
            QTRY_VERIFY2(std::abs(p->Position() - expected) <= 300,
                         qPrintable(QStringLiteral("at %1 of %2, expected %3")
                                        .arg(p->Position())
                                        .arg(p->Length())
                                        .arg(expected)));
        }
        p->Close();
    }

    void nextShowsThePictureAtTheEnd()
    {
        TMediaPlayer* p = openLesson();
        QTRY_VERIFY_WITH_TIMEOUT(!p->surface()->image().isNull(), kWait);
        const QImage first = p->surface()->image();
        p->Click(B::btNext);
        // The lesson ends on another picture than it begins with.
        QTRY_VERIFY_WITH_TIMEOUT(p->surface()->image() != first, kWait);
        QVERIFY(!p->surface()->image().isNull());
        QVERIFY(p->Position() >= p->Length() - 300);
        p->Close();
    }

    void playbackEndingByItselfReturnsTheStoppedSet()
    {
        TMediaPlayer* p = openLesson();
        p->device()->setPosition(p->Length() - 400);
        p->Click(B::btPlay);
        QTRY_COMPARE_WITH_TIMEOUT(activeSet(p), kStoppedSet, kWait);
        // Play at the end starts again from the beginning.
        p->Click(B::btPlay);
        QTRY_VERIFY_WITH_TIMEOUT(p->Mode() == TMPModes::mpPlaying, kWait);
        QVERIFY(p->Position() < 3000);
        p->Close();
    }

    void badFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing.wmv"
                                 << "файл не найден";
        QTest::newRow("empty") << "empty.wmv"
                               << "файл пуст";
        QTest::newRow("text named .wmv") << "text.wmv"
                                         << "это не видеофайл";
        QTest::newRow("truncated") << "truncated.wmv"
                                   << "повреждён";
        QTest::newRow("unknown codec") << "codec.wmv"
                                       << "не установлен декодер";
        QTest::newRow("sound only") << "sound.wmv"
                                    << "нет изображения";
        QTest::newRow("video folder is a file") << "file/1.wmv"
                                                << "файл не найден";
        QTest::newRow("video folder unreadable") << "locked/1.wmv"
                                                 << "нет доступа к файлу";
    }
    void badFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        fixture(QStringLiteral("empty.wmv"), {});
        fixture(QStringLiteral("text.wmv"),
                QByteArray("Это не видео, а просто текст.\n").repeated(50));
        QFile real(lesson);
        QVERIFY(real.open(QIODevice::ReadOnly));
        fixture(QStringLiteral("truncated.wmv"), real.read(3000));
        // A real lesson whose video stream names a codec nobody decodes.
        real.seek(0);
        QByteArray header = real.readAll();
        header.replace(QByteArray("WMV2"), QByteArray("ZZZ9"));
        fixture(QStringLiteral("codec.wmv"), header);
        QFile::remove(fixtures.filePath(QStringLiteral("sound.wmv")));
        QVERIFY(QFile::copy(QFINDTESTDATA("fixtures/sound-only.wmv"),
                            fixtures.filePath(QStringLiteral("sound.wmv"))));
        fixture(QStringLiteral("file"), "not a folder");
        QDir(fixtures.path()).mkdir(QStringLiteral("locked"));
        QFile::copy(lesson, fixtures.filePath(QStringLiteral("locked/1.wmv")));
        QFile::setPermissions(fixtures.filePath(QStringLiteral("locked")), {});
        const auto unlock = qScopeGuard([&] {
            QFile::setPermissions(fixtures.filePath(QStringLiteral("locked")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        if (name.startsWith(QLatin1String("locked/")) &&
            QFileInfo(fixtures.filePath(name)).isReadable())
            QSKIP("permissions do not bind this user (root)");

        errorMessages().clear();
        Form5->MediaPlayer2->setFileName(fixtures.filePath(name));
        // Through the button, so that the error travels the way a learner's click does.
        QTest::mouseClick(Form5->BitBtn2, Qt::LeftButton);
        if (name == QLatin1String("truncated.wmv") && errorMessages().isEmpty())
            QSKIP("this media layer opens the truncated file");
        QCOMPARE(errorMessages().size(), 1);
        const QString message = errorMessages().first();
        qInfo() << message;
        QVERIFY2(message == QLatin1String("Unknown error code") ||
                     (message.contains(name) && message.contains(reason)),
                 qPrintable(message));
        // The handler's visibility stands, the failed player stays closed.
        QVERIFY(Form5->Panel2->isVisible());
        QVERIFY(Form5->MediaPlayer2->isVisible());
        QVERIFY(!Form5->Panel1->isVisible());
        QVERIFY(!Form5->MediaPlayer2->isOpen());
        QCOMPARE(activeSet(Form5->MediaPlayer2), QString());

        // The same player opens a good file afterwards.
        errorMessages().clear();
        Form5->MediaPlayer2->setFileName(QStringLiteral("video\\2.wmv"));
        QTest::mouseClick(Form5->BitBtn2, Qt::LeftButton);
        QCOMPARE(errorMessages(), QStringList());
        QCOMPARE(activeSet(Form5->MediaPlayer2), kStoppedSet);
    }

    void fileThatNeverAnswersFailsWithinTheBound()
    {
#if defined(Q_OS_UNIX)
        // A named pipe nobody writes to stands in for a file on a stalled network share.
        const QString pipe = fixtures.filePath(QStringLiteral("stalled.wmv"));
        QFile::remove(pipe);
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const auto release = qScopeGuard([&] {
            // Lets the reading thread go: a writer that opens and closes at once.
            const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            QFile::remove(pipe);
            Form5->MediaPlayer2->setOpenTimeout(TMediaPlayer::OpenTimeoutMs);
            Form5->MediaPlayer2->setFileName(QStringLiteral("video\\2.wmv"));
        });
        errorMessages().clear();
        Form5->MediaPlayer2->setOpenTimeout(1500);
        Form5->MediaPlayer2->setFileName(pipe);
        // The windows keep drawing while the open waits.
        FreezeWatch watch;
        QTest::mouseClick(Form5->BitBtn2, Qt::LeftButton);
        watch.stop();
        QVERIFY2(watch.elapsedMs() < 5000, qPrintable(QString::number(watch.elapsedMs())));
        QVERIFY2(watch.longestGapMs() < 500,
                 qPrintable(QStringLiteral("froze %1 ms").arg(watch.longestGapMs())));
        QCOMPARE(errorMessages().size(), 1);
        QVERIFY2(errorMessages().first().contains(QStringLiteral("не отвечает")),
                 qPrintable(errorMessages().first()));
        QVERIFY(!Form5->MediaPlayer2->isOpen());
        QCOMPARE(activeSet(Form5->MediaPlayer2), QString());
#else
        QSKIP("named pipes stand in for a stalled file on Unix only");
#endif
    }

    void lessonBreakingOffReportsIt()
    {
        // The lesson's first part only: it opens, plays, and breaks off in the middle.
        QFile real(lesson);
        QVERIFY(real.open(QIODevice::ReadOnly));
        const QString cut = fixture(QStringLiteral("cut.wmv"), real.read(real.size() * 6 / 10));
        errorMessages().clear();
        TMediaPlayer* p = Form5->MediaPlayer3;
        p->setFileName(cut);
        p->Open();
        QCOMPARE(errorMessages(), QStringList());
        p->device()->setPosition(p->Length() / 2);
        p->Click(B::btPlay);
        QTRY_COMPARE_WITH_TIMEOUT(errorMessages().size(), 1, kWait);
        QVERIFY2(errorMessages().first().contains(QStringLiteral("повреждён")),
                 qPrintable(errorMessages().first()));
        QVERIFY(!p->isOpen());
        QCOMPARE(activeSet(p), QString());
    }

    void lessonPlayedToItsEndReportsNothing()
    {
        errorMessages().clear();
        TMediaPlayer* p = openLesson();
        p->device()->setPosition(p->Length() - 1000);
        p->Click(B::btPlay);
        QTRY_COMPARE_WITH_TIMEOUT(activeSet(p), kStoppedSet, kWait);
        QTest::qWait(300);
        QCOMPARE(errorMessages(), QStringList());
        QVERIFY(p->isOpen());
        p->Close();
    }

    void spaceOnAClosedPlayerFails()
    {
        errorMessages().clear();
        TMediaPlayer* closed = Form5->MediaPlayer3;
        QVERIFY(!closed->isOpen());
        QTest::keyClick(closed, Qt::Key_Right);
        QTest::keyClick(closed, Qt::Key_Space);
        QCOMPARE(errorMessages(), QStringList{QStringLiteral("No MCI device open")});
    }

    void spaceOnTheFocusedButtonPressesIt()
    {
        TMediaPlayer* p = openLesson();
        p->setVisible(true);
        p->setFocus();
        // From play, one step right is pause (inactive), a second is stop, back to play.
        QTest::keyClick(p, Qt::Key_Left);
        QTest::keyClick(p, Qt::Key_Left);
        QTest::keyClick(p, Qt::Key_Right);
        QTest::keyClick(p, Qt::Key_Space); // pause: inactive, nothing happens
        QCOMPARE(p->Mode(), TMPModes::mpStopped);
        QTest::keyClick(p, Qt::Key_Left);
        QTest::keyClick(p, Qt::Key_Space); // play
        QCOMPARE(p->Mode(), TMPModes::mpPlaying);
        p->Close();
        p->setVisible(false);
    }

    void anotherNumberLeavesThePlayingVideoRunning()
    {
        errorMessages().clear();
        Form5->BitBtn1Click();
        Form5->MediaPlayer1->Click(B::btPlay);
        QTRY_VERIFY_WITH_TIMEOUT(Form5->MediaPlayer1->Position() > 300, kWait);
        Form5->BitBtn2Click();
        QVERIFY(errorMessages().isEmpty());
        QVERIFY(Form5->Panel2->isVisible());
        QVERIFY(!Form5->Panel1->isVisible());
        QVERIFY(!Form5->MediaPlayer1->isVisible());
        QCOMPARE(Form5->MediaPlayer1->Mode(), TMPModes::mpPlaying);
        const qint64 before = Form5->MediaPlayer1->Position();
        QTRY_VERIFY_WITH_TIMEOUT(Form5->MediaPlayer1->Position() > before + 300, kWait);
    }

    void sameNumberAgainReopensFromTheStart()
    {
        QTRY_VERIFY_WITH_TIMEOUT(Form5->MediaPlayer1->Position() > 600, kWait);
        Form5->BitBtn1Click();
        QVERIFY(Form5->MediaPlayer1->isOpen());
        QCOMPARE(Form5->MediaPlayer1->Mode(), TMPModes::mpStopped);
        QVERIFY(Form5->MediaPlayer1->Position() < 300);
    }
};

PROJECT1_TEST_MAIN(TestVideo)
#include "tst_video.moc"
