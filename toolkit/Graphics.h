#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QString>

// Colours as the window definitions name them: a fixed RGB value or a system colour
// role that is looked up from the current colour scheme every time it is drawn.
class TColor
{
public:
    enum class System
    {
        None,
        BtnHighlight,
        BtnFace,
        BtnShadow,
        WindowText,
        Background
    };

    constexpr TColor() = default;
    constexpr TColor(int r, int g, int b) : rgb_((r << 16) | (g << 8) | b) {}
    constexpr explicit TColor(System role) : role_(role) {}

    QColor resolve() const;
    constexpr bool isSystem() const { return role_ != System::None; }
    constexpr bool operator==(const TColor&) const = default;

private:
    int rgb_ = 0;
    System role_ = System::None;
};

inline constexpr TColor clBlack{0, 0, 0};
inline constexpr TColor clWhite{255, 255, 255};
inline constexpr TColor clGreen{0, 128, 0};
inline constexpr TColor clLime{0, 255, 0};
inline constexpr TColor clBlue{0, 0, 255};
inline constexpr TColor clNavy{0, 0, 128};
inline constexpr TColor clRed{255, 0, 0};
inline constexpr TColor clYellow{255, 255, 0};
inline constexpr TColor clPurple{128, 0, 128};
inline constexpr TColor clBtnHighlight{TColor::System::BtnHighlight};
inline constexpr TColor clBtnFace{TColor::System::BtnFace};
inline constexpr TColor clBtnShadow{TColor::System::BtnShadow};
inline constexpr TColor clWindowText{TColor::System::WindowText};
inline constexpr TColor clBackground{TColor::System::Background};

// Something whose colour its children inherit when they have none of their own.
class TColorOwner
{
public:
    virtual ~TColorOwner() = default;
    virtual TColor Color() const = 0;
};

enum FontStyle
{
    fsRegular = 0,
    fsBold = 1,
    fsItalic = 2
};

// A font as family, character height in pixels (glyphs without internal leading),
// style and colour.
struct TFont
{
    const char16_t* family = u"MS Sans Serif";
    int height = 11;
    int style = fsRegular;
    TColor color = clWindowText;

    QFont toQFont() const;
    // True for bold text in a face that cannot be emboldened (a bitmap font): it is drawn
    // at each of strokeOffsets(), as the classic toolkit simulates bold.
    bool overstruck() const;
    QList<int> strokeOffsets() const;
    constexpr bool operator==(const TFont&) const = default;
};

// Registers the metric-compatible substitutes for the families the windows name.
void InstallFonts();

// Stops the program when a compiled-in asset is missing: a wrong definition, not bad input.
void RequireAsset(const QString& resourcePath);

// The image format an asset's name gives. Naming it spares the image reader from trying
// every installed format plug-in on the data first, which costs start-up dearly.
QByteArray AssetFormat(const QString& resourcePath);

// A button glyph: the colour of its lower left pixel is transparent. A strip of square
// cells holds the normal glyph first and the disabled one second; a single cell serves both.
struct TGlyph
{
    QPixmap normal;
    QPixmap disabled;
    bool isNull() const { return normal.isNull(); }
    const QPixmap& forState(bool enabled) const { return enabled ? normal : disabled; }
};
TGlyph LoadGlyph(const QString& resourcePath);

// A control's glyph, named when the control is built and read when first drawn or measured,
// so that windows still hidden read no pictures.
class TGlyphSource
{
public:
    void set(const QString& resourcePath);
    TGlyph get() const;

private:
    QString path_;
};
