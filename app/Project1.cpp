#include "app/Startup.h"
#include "toolkit/Forms.h"

#include <QIcon>

#include <cstdio>

int main(int argc, char** argv)
{
    if (!TApplication::DisplayAvailable()) {
        std::fputs("Project1: no display to show the program's windows on "
                   "(set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM).\n",
                   stderr);
        return 2;
    }
    TApplication app(argc, argv);
    // The taskbar's and the window switcher's picture of every window.
    app.setWindowIcon(QIcon(QStringLiteral(":/assets/icon/project1-48.png")));
    CreateForms();
    return app.Run();
}
