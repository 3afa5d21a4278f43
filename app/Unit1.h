// Unit1: the demo's main form, TForm1, made from its stored description.
#pragma once

#include "components/PlushCComboBox.h"
#include "components/PlushComboBox.h"
#include "components/PlushDComboBox.h"
#include "components/PlushIComboBox.h"
#include "platform/vcl/controls/Forms.h"
#include "platform/vcl/controls/StdCtrls.h"

class TForm1 : public TForm {
    PLUSH_CLASS(TForm1)

  public:
    explicit TForm1(TComponent* Owner);
    ~TForm1() override;

    // Published: the reader fills them with the components of the same names.
    TPlushComboBox* PlushComboBox1 = nullptr;
    TPlushComboBox* PlushComboBox2 = nullptr;
    TPlushIComboBox* PlushIComboBox1 = nullptr;
    TPlushDComboBox* PlushDComboBox1 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TPlushCComboBox* PlushCComboBox1 = nullptr;

    // The check box switches the drive combo between small and large icons,
    // keeping the selected drive.
    void CheckBox1Click(TObject* Sender);
};

// The one TForm1, set by the application object when it has made the form.
extern TForm1* Form1;
