#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Forms.h"

// The author page.
class TForm6 : public TForm
{
    Q_OBJECT
public:
    TForm6();

    TLabel* Label6 = nullptr;
    TImage* Image1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TImage* Image2 = nullptr;

    void FormCreate();
    void Image2Click();
    void FormMouseDown();
};

extern TForm6* Form6;
