#include "Unit9.h"

#include "SectionMenu.h"
#include "TopicPages.h"
#include "toolkit/WinApi.h"
#include "windows/main/Unit1.h"

TForm9* Form9 = nullptr;

namespace {
const FormDef& definition()
{
    static const FormDef def{
        .name = "Form9",
        .caption = u"ПРАВИЛА ДЛЯ ПЕШЕХОДА",
        .borderStyle = TBorderStyle::bsNone,
        .clientSize = {545, 330},
        .color = clGreen,
        .OnShow = &TForm9::FormShow,
        .OnMouseDown = &TForm9::FormMouseDown,
        .controls =
            {
                TopicButton("BitBtn1", &TForm9::BitBtn1, {48, 40, 450, 40},
                            u"Обязаности пешеходов                                       ", 0,
                            &TForm9::BitBtn1Click),
                TopicButton("BitBtn5", &TForm9::BitBtn5, {48, 88, 450, 40},
                            u"Общие правила                                                     ",
                            2, &TForm9::BitBtn5Click),
                TopicButton("BitBtn2", &TForm9::BitBtn2, {48, 136, 450, 40},
                            u"Сигналы светофора и регулировщика             ", 1,
                            &TForm9::BitBtn2Click),
                TopicButton("BitBtn4", &TForm9::BitBtn4, {48, 184, 450, 40},
                            u"Движение через железнодорожные пути      ", 4, &TForm9::BitBtn4Click),
                TopicButton("BitBtn3", &TForm9::BitBtn3, {48, 232, 450, 40},
                            u"Остановка и стоянка                                         ", 3,
                            &TForm9::BitBtn3Click),
                BackButton(&TForm9::BitBtn6, {456, 280, 43, 41},
                           TFont{u"MS Sans Serif", 11, fsRegular, clGreen}, &TForm9::BitBtn6Click),
            },
    };
    return def;
}
} // namespace

TForm9::TForm9()
{
    Build(this, definition());
    finishCreation();
}

void TForm9::BitBtn1Click()
{
    Form10->Show();
    Form9->Hide();
}

void TForm9::BitBtn5Click()
{
    Form11->Show();
    Form9->Hide();
}

void TForm9::BitBtn2Click()
{
    Form12->Show();
    Form9->Hide();
}

void TForm9::BitBtn4Click()
{
    Form13->Show();
    Form9->Hide();
}

void TForm9::BitBtn3Click()
{
    Form14->Show();
    Form9->Hide();
}

void TForm9::BitBtn6Click()
{
    Form9->Hide();
    Form1->Show();
}

void TForm9::FormShow()
{
    PreparePages(this);
}

void TForm9::FormMouseDown()
{
    ReleaseCapture();
    Perform(this, kWmSysCommand, kScDragMove, 0);
}
