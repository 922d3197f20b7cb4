#include "Graphics.h"

#include "platform/Platform.h"

#include <QApplication>
#include <QBitmap>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPalette>

QColor TColor::resolve() const
{
    const QPalette pal = QApplication::palette();
    switch (role_) {
    case System::None:
        return QColor(QRgb(rgb_));
    case System::BtnHighlight:
        return pal.color(QPalette::Light);
    case System::BtnFace:
        return pal.color(QPalette::Button);
    case System::BtnShadow:
        return pal.color(QPalette::Dark);
    case System::WindowText:
        return pal.color(QPalette::WindowText);
    case System::Background:
        // Qt has no desktop role; the classic scheme's desktop is teal.
        return QColor(0, 128, 128);
    }
    return {};
}

QFont TFont::toQFont() const
{
    const QString name = QString::fromUtf16(family);
    QFont f(style & fsBold ? platform::boldFamily(name) : name);
    // Pixel sizes keep the designed metrics whatever DPI the screen reports.
    f.setPixelSize(height);
    f.setBold(style & fsBold);
    f.setItalic(style & fsItalic);
    f.setStyleStrategy(QFont::PreferAntialias);
    // A bold bitmap face is struck twice, one pixel apart, each letter a pixel wider.
    if (overstruck())
        f.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    return f;
}

bool TFont::overstruck() const
{
    if (!(style & fsBold))
        return false;
    static QHash<QString, bool> bitmapFamilies;
    const QString name = QString::fromUtf16(family);
    auto known = bitmapFamilies.constFind(name);
    if (known == bitmapFamilies.cend())
        known = bitmapFamilies.insert(name, platform::boldIsOverstruck(name));
    return *known;
}

QList<int> TFont::strokeOffsets() const
{
    return overstruck() ? QList<int>{0, 1} : QList<int>{0};
}

void InstallFonts()
{
    platform::installFontSubstitutes();
}

void RequireAsset(const QString& resourcePath)
{
    if (!QFile::exists(resourcePath))
        qFatal("picture %s is missing from the compiled-in assets", qPrintable(resourcePath));
}

QByteArray AssetFormat(const QString& resourcePath)
{
    return QFileInfo(resourcePath).suffix().toLatin1();
}

void TGlyphSource::set(const QString& resourcePath)
{
    RequireAsset(resourcePath);
    path_ = resourcePath;
}

TGlyph TGlyphSource::get() const
{
    // LoadGlyph reads each picture once and keeps it.
    return path_.isEmpty() ? TGlyph{} : LoadGlyph(path_);
}

namespace {
QPixmap transparentCell(const QImage& strip, int index, int cellWidth)
{
    const QImage cell = strip.copy(index * cellWidth, 0, cellWidth, strip.height());
    const QRgb key = cell.pixel(0, cell.height() - 1);
    QPixmap out = QPixmap::fromImage(cell);
    out.setMask(QBitmap::fromImage(cell.createMaskFromColor(key, Qt::MaskInColor)));
    return out;
}
} // namespace

TGlyph LoadGlyph(const QString& resourcePath)
{
    static QHash<QString, TGlyph> cache;
    auto it = cache.find(resourcePath);
    if (it == cache.end()) {
        RequireAsset(resourcePath);
        const QImage strip(resourcePath, AssetFormat(resourcePath).constData());
        const int side = strip.height();
        const int cells = side > 0 && strip.width() % side == 0 ? strip.width() / side : 1;
        const int cellWidth = strip.width() / cells;
        TGlyph glyph;
        glyph.normal = transparentCell(strip, 0, cellWidth);
        glyph.disabled = cells > 1 ? transparentCell(strip, 1, cellWidth) : glyph.normal;
        it = cache.insert(resourcePath, glyph);
    }
    return *it;
}
