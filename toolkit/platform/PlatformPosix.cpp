#include "Platform.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QString>

#include <unistd.h>

namespace platform {

void installFontSubstitutes()
{
    // Wine ships metric clones of Tahoma and MS Sans Serif outside fontconfig's path. Its
    // Tahoma Bold draws strokes no heavier than the regular face, so bold is synthesised
    // from the regular one instead.
    static const char* const wineFonts[] = {
        "/usr/share/wine/fonts/tahoma.ttf",
        "/usr/share/wine/fonts/ms_sans_serif.ttf",
    };
    for (const char* path : wineFonts) {
        const QString file = QString::fromLatin1(path);
        if (QFile::exists(file))
            QFontDatabase::addApplicationFont(file);
    }
    QFont::insertSubstitutions(
        QStringLiteral("Times New Roman"),
        {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    // Where wine's fonts are missing, the texts still render in a sans-serif fallback.
    for (const QString& family : {QStringLiteral("Tahoma"), QStringLiteral("MS Sans Serif")})
        if (!QFontDatabase::hasFamily(family))
            QFont::insertSubstitutions(family, {QStringLiteral("DejaVu Sans")});
}

bool displayAvailable()
{
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool runsAsAdministrator()
{
    return geteuid() == 0;
}

} // namespace platform
