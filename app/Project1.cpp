#include "app/Startup.h"
#include "toolkit/Forms.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

int main(int argc, char** argv)
{
    if (!TApplication::DisplayAvailable()) {
        std::fputs("Project1: no display to show the program's windows on "
                   "(set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM).\n",
                   stderr);
        return 2;
    }
    TApplication app(argc, argv);
    // The taskbar's and the window switcher's picture of every window. The first picture
    // read looks through the installed image plug-ins, which takes a while: it is read on a
    // thread of its own while the windows are created, none of which reads a picture yet.
    // Its format named, so that the reader does not try every plug-in on it first.
    auto icon = std::async(std::launch::async, [] {
        return QImage(QStringLiteral(":/assets/icon/project1-48.png"), "PNG");
    });
    CreateForms();
    app.setWindowIcon(QIcon(QPixmap::fromImage(icon.get())));
    const int code = app.Run();
    // The windows are gone. Whatever the web engine or the media layer still waits for
    // while they shut down (a file that never answers) must not keep the program alive.
    std::thread([code] {
        std::this_thread::sleep_for(std::chrono::seconds(5));
        std::_Exit(code);
    }).detach();
    return code;
}
