#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Forms.h"

// The knowledge test: four questions and a points counter.
class TForm4 : public TForm
{
    Q_OBJECT
public:
    TForm4();

    TLabel* Label1 = nullptr;
    TScrollBox* ScrollBox1 = nullptr;
    TRadioGroup* RadioGroup2 = nullptr;
    TRadioGroup* RadioGroup3 = nullptr;
    TRadioGroup* RadioGroup4 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TLabel* Label2 = nullptr;
    TEdit* Edit5 = nullptr;
    TButton* Button2 = nullptr;
    TImage* Image1 = nullptr;

    void FormCreate();
    void Button2Click();
    void Image1Click();
};

extern TForm4* Form4;
// The points of the last count.
extern int Points;
