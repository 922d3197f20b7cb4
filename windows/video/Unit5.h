#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Forms.h"
#include "toolkit/MediaPlayer.h"

// The video lessons window.
class TForm5 : public TForm
{
    Q_OBJECT
public:
    TForm5();

    TImage* Image2 = nullptr;
    TLabel* Label1 = nullptr;
    TPanel* Panel1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TBitBtn* BitBtn2 = nullptr;
    TPanel* Panel2 = nullptr;
    TMediaPlayer* MediaPlayer1 = nullptr;
    TMediaPlayer* MediaPlayer2 = nullptr;
    TMediaPlayer* MediaPlayer3 = nullptr;
    TPanel* Panel3 = nullptr;
    TBitBtn* BitBtn3 = nullptr;

    void FormCreate();
    void FormResize();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void Image2Click();
    void FormMouseDown();
};

extern TForm5* Form5;
