#include "app/Startup.h"
#include "toolkit/Forms.h"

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
    CreateForms();
    return app.Run();
}
