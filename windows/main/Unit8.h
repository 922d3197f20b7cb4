#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Forms.h"

// The exit confirmation.
class TForm8 : public TForm
{
    Q_OBJECT
public:
    TForm8();

    TLabel* Label1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TBitBtn* BitBtn2 = nullptr;

    void BitBtn1Click();
    void BitBtn2Click();
};

extern TForm8* Form8;
