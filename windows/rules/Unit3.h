#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Forms.h"

// The driver menu.
class TForm3 : public TForm
{
    Q_OBJECT
public:
    TForm3();

    TBitBtn* BitBtn1 = nullptr;
    TBitBtn* BitBtn5 = nullptr;
    TBitBtn* BitBtn2 = nullptr;
    TBitBtn* BitBtn4 = nullptr;
    TBitBtn* BitBtn3 = nullptr;
    TBitBtn* BitBtn6 = nullptr;

    void BitBtn1Click();
    void BitBtn5Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void BitBtn3Click();
    void BitBtn6Click();
    void FormMouseDown();
    void FormShow();
};

extern TForm3* Form3;
