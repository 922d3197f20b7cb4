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
    bool haveTahoma = false;
    for (const char* path : wineFonts) {
        const QString file = QString::fromLatin1(path);
        if (QFile::exists(file) && QFontDatabase::addApplicationFont(file) >= 0)
            haveTahoma = true;
    }
    QFont::insertSubstitutions(
        QStringLiteral("Times New Roman"),
        {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    if (!haveTahoma) {
        QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("DejaVu Sans")});
    }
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
