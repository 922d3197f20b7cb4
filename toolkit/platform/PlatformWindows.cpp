#include "Platform.h"

#include <windows.h>

namespace platform {

void installFontSubstitutes()
{
    // Windows has the fonts themselves.
}

bool displayAvailable()
{
    return true;
}

bool runsAsAdministrator()
{
    // The web engine's sandbox runs for elevated users on Windows too.
    return false;
}

} // namespace platform
