#include "Unit3.h"

#include "SectionMenu.h"
#include "TopicPages.h"
#include "toolkit/WinApi.h"
#include "windows/main/Unit1.h"

TForm3* Form3 = nullptr;

namespace {
const FormDef& definition()
{
    static const FormDef def{
        .name = "Form3",
        .caption = u"ВОДИТЕЛИ ТРАНСПОРТА",
        .borderStyle = TBorderStyle::bsNone,
        .clientSize = {588, 333},
        .color = clGreen,
        .font = TFont{.color = clBlack},
        .OnShow = &TForm3::FormShow,
        .OnMouseDown = &TForm3::FormMouseDown,
        .controls =
            {
                TopicButton(
                    "BitBtn1", &TForm3::BitBtn1, {40, 32, 510, 40},
                    u"Общие положения                                                           ",
                    0, &TForm3::BitBtn1Click),
                TopicButton("BitBtn3", &TForm3::BitBtn3, {40, 80, 510, 40},
                            u"Скорость движения транспорта                               ", 2,
                            &TForm3::BitBtn3Click),
                TopicButton(
                    "BitBtn2", &TForm3::BitBtn2, {40, 128, 510, 40},
                    u"Перевозка пассажиров                                                    ", 1,
                    &TForm3::BitBtn2Click),
                TopicButton(
                    "BitBtn5", &TForm3::BitBtn5, {40, 176, 510, 40},
                    u"Обгон, встречный разъезд                                             ", 4,
                    &TForm3::BitBtn5Click),
                TopicButton("BitBtn4", &TForm3::BitBtn4, {40, 224, 510, 40},
                            u"Общие обязанности водителей                                   ", 3,
                            &TForm3::BitBtn4Click),
                BackButton(&TForm3::BitBtn6, {504, 274, 49, 47}, std::nullopt,
                           &TForm3::BitBtn6Click),
            },
    };
    return def;
}
} // namespace

TForm3::TForm3()
{
    Build(this, definition());
    finishCreation();
}

void TForm3::BitBtn1Click()
{
    Form3->Hide();
    Form16->Show();
}

void TForm3::BitBtn3Click()
{
    Form3->Hide();
    Form17->Show();
}

void TForm3::BitBtn2Click()
{
    Form3->Hide();
    Form18->Show();
}

void TForm3::BitBtn5Click()
{
    Form3->Hide();
    Form19->Show();
}

void TForm3::BitBtn4Click()
{
    Form20->Show();
    Form3->Hide();
}

void TForm3::BitBtn6Click()
{
    Form3->Hide();
    Form1->Show();
}

void TForm3::FormShow()
{
    PreparePages(this);
}

void TForm3::FormMouseDown()
{
    ReleaseCapture();
    Perform(this, kWmSysCommand, kScDragMove, 0);
}
