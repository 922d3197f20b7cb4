#include "SectionMenu.h"

#include "toolkit/WebBrowser.h"

ControlDef TopicButton(const char* name, Member member, QRect bounds, const char16_t* caption,
                       int tabOrder, Handler onClick)
{
    return {.name = name,
            .member = std::move(member),
            .bounds = bounds,
            .caption = caption,
            .font = TFont{u"Times New Roman", 21, fsBold | fsItalic, clGreen},
            .tabOrder = tabOrder,
            .kind = TBitBtnKind::bkOK,
            .OnClick = std::move(onClick)};
}

ControlDef BackButton(Member member, QRect bounds, std::optional<TFont> font, Handler onClick)
{
    return {.name = "BitBtn6",
            .member = std::move(member),
            .bounds = bounds,
            .caption = u" ",
            .font = font,
            .picture = ":/assets/shared/circular_arrows.bmp",
            .tabOrder = 5,
            .cancel = true,
            .accessibleName = u"Назад",
            .OnClick = std::move(onClick)};
}

void PreparePages(QWidget* menu)
{
    TWebBrowser::PrepareEngine(menu);
}
