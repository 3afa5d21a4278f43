// Unit1: TForm1 and its description, resource TFORM1 (resources/Unit1.dfm).
#include "app/Unit1.h"

#include "app/EmbeddedResources.h"
#include "platform/vcl/core/ClassRegistry.h"
#include "platform/vcl/core/MetaClass.h"

PLUSH_DEFINE_CLASS(TForm1, TForm,
                   {.Methods = {PublishMethod<TForm1>("CheckBox1Click", &TForm1::CheckBox1Click)},
                    .Fields = {
                        PublishField<TForm1, TPlushComboBox>("PlushComboBox1", &TForm1::PlushComboBox1),
                        PublishField<TForm1, TPlushComboBox>("PlushComboBox2", &TForm1::PlushComboBox2),
                        PublishField<TForm1, TPlushIComboBox>("PlushIComboBox1", &TForm1::PlushIComboBox1),
                        PublishField<TForm1, TPlushDComboBox>("PlushDComboBox1", &TForm1::PlushDComboBox1),
                        PublishField<TForm1, TCheckBox>("CheckBox1", &TForm1::CheckBox1),
                        PublishField<TForm1, TPlushCComboBox>("PlushCComboBox1", &TForm1::PlushCComboBox1)}})

TForm1* Form1 = nullptr;

namespace {

[[maybe_unused]] const bool kDescriptionBound =
    (RegisterFormResource("TFORM1", plush::app::EmbeddedText("Unit1.dfm"), "resources/Unit1.dfm"), true);

} // namespace

// The description names the component classes the reader must be able to find.
TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
    RegisterClasses({&TPlushComboBox::StaticClass(), &TPlushIComboBox::StaticClass(),
                     &TPlushDComboBox::StaticClass(), &TCheckBox::StaticClass(),
                     &TPlushCComboBox::StaticClass()});
    ReadDescription();
    // The drive list exists only once the drive combo is loaded; with one drive
    // this selects nothing. A description read from a file may have no drive combo.
    if (PlushDComboBox1) PlushDComboBox1->SetItemIndex(1);
}

void TForm1::CheckBox1Click(TObject*) {
    if (!PlushDComboBox1 || !CheckBox1) return;
    const int i = PlushDComboBox1->ItemIndex();
    PlushDComboBox1->SetIconStyle(CheckBox1->Checked() ? isSmall : isLarge);
    PlushDComboBox1->SetItemIndex(i);
}

TForm1::~TForm1() = default;
