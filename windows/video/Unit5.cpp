#include "Unit5.h"

#include "toolkit/Definition.h"
#include "toolkit/WinApi.h"
#include "windows/main/Unit1.h"

TForm5* Form5 = nullptr;

namespace {
constexpr TFont kNumberFont{u"Times New Roman", 19, fsBold, clWindowText};

ControlDef panel(const char* name, TPanel* TForm5::*member, int tabOrder)
{
    return {.name = name,
            .member = member,
            .bounds = {32, 40, 641, 361},
            .caption = u"",
            .tabOrder = tabOrder,
            .visible = false};
}

ControlDef number(const char* name, TBitBtn* TForm5::*member, int left, const char16_t* caption,
                  int tabOrder, Handler onClick)
{
    return {.name = name,
            .member = member,
            .bounds = {left, 400, 41, 33},
            .caption = caption,
            .font = kNumberFont,
            .tabOrder = tabOrder,
            .OnClick = std::move(onClick)};
}

const FormDef& definition()
{
    static const FormDef def{
        .name = "Form5",
        .caption = u"ВИДЕОРОЛИК",
        .borderStyle = TBorderStyle::bsNone,
        .clientSize = {711, 459},
        .color = clBtnHighlight,
        .OnMouseDown = &TForm5::FormMouseDown,
        .controls =
            {
                {.name = "Image2",
                 .member = &TForm5::Image2,
                 .bounds = {536, 400, 41, 33},
                 .picture = ":/assets/shared/blue_cross.bmp",
                 .OnClick = &TForm5::Image2Click},
                {.name = "Label1",
                 .member = &TForm5::Label1,
                 .bounds = {176, 216, 343, 23},
                 .caption = u"ВЫБЕРИТЕ НОМЕР ВИДЕОРОЛИКА",
                 .font = TFont{u"Tahoma", 19, fsBold, clBlue}},
                panel("Panel1", &TForm5::Panel1, 0),
                number("BitBtn1", &TForm5::BitBtn1, 72, u"1", 1, &TForm5::BitBtn1Click),
                number("BitBtn2", &TForm5::BitBtn2, 112, u"2", 2, &TForm5::BitBtn2Click),
                panel("Panel2", &TForm5::Panel2, 3),
                panel("Panel3", &TForm5::Panel3, 7),
                number("BitBtn3", &TForm5::BitBtn3, 152, u"3", 8, &TForm5::BitBtn3Click),
            },
    };
    return def;
}
} // namespace

TForm5::TForm5()
{
    Build(this, definition());
    finishCreation();
}

void TForm5::BitBtn1Click()
{
    Panel1->setVisible(true);
    Panel2->setVisible(false);
    Panel3->setVisible(false);
}

void TForm5::BitBtn2Click()
{
    Panel2->setVisible(true);
    Panel1->setVisible(false);
    Panel3->setVisible(false);
}

void TForm5::BitBtn3Click()
{
    Panel3->setVisible(true);
    Panel2->setVisible(false);
    Panel1->setVisible(false);
}

void TForm5::Image2Click()
{
    Form5->Hide();
    Form1->Show();
}

void TForm5::FormMouseDown()
{
    ReleaseCapture();
    Perform(this, kWmSysCommand, kScDragMove, 0);
}
