#include "Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QString>

#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <cstring>
#include <unistd.h>
#include <xcb/xcb.h>

namespace platform {

QStringList wineFonts()
{
    // Wine ships metric clones of Tahoma and MS Sans Serif outside fontconfig's path.
    return {QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
            QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf")};
}

void installFontSubstitutes(const QStringList& fontFiles)
{
    // Wine's Tahoma Bold draws strokes no heavier than the regular face, so bold is
    // synthesised from the regular one instead: only the regular files are added.
    for (const QString& file : fontFiles)
        if (QFile::exists(file))
            QFontDatabase::addApplicationFont(file);
    QFont::insertSubstitutions(
        QStringLiteral("Times New Roman"),
        {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    // Where wine's fonts are missing, the texts still render in a sans-serif fallback.
    for (const QString& family : {QStringLiteral("Tahoma"), QStringLiteral("MS Sans Serif")})
        if (!QFontDatabase::hasFamily(family))
            QFont::insertSubstitutions(family, {QStringLiteral("DejaVu Sans")});
}

void showEmptyTitle(QWidget* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* c = x11->connection();
    const auto id = xcb_window_t(window->winId());
    auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return a;
    };
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8,
                        0, "");
    xcb_flush(c);
}

bool displayAvailable()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    // A display that is named but does not answer would make Qt abort at start.
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool ok = !xcb_connection_has_error(c);
    xcb_disconnect(c);
    return ok;
}

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

bool runsAsAdministrator()
{
    return geteuid() == 0;
}

bool graphicsProcessorPresent()
{
#if defined(__linux__)
    const QDir dri(QStringLiteral("/dev/dri"));
    for (const QFileInfo& node :
         dri.entryInfoList({QStringLiteral("renderD*")}, QDir::System | QDir::Files))
        if (node.isReadable() && node.isWritable())
            return true;
    return false;
#else
    return true;
#endif
}

} // namespace platform
