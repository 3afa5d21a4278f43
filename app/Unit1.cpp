// Unit1: TForm1 and its description, resource TFORM1 (resources/Unit1.dfm).
#include "app/Unit1.h"

#include "app/EmbeddedResources.h"
#include "platform/vcl/ClassRegistry.h"
#include "platform/vcl/MetaClass.h"

PLUSH_DEFINE_CLASS(TForm1, TForm,
                   {.Fields = {
                        PublishField<TForm1, TPlushComboBox>("PlushComboBox1", &TForm1::PlushComboBox1),
                        PublishField<TForm1, TPlushComboBox>("PlushComboBox2", &TForm1::PlushComboBox2),
                        PublishField<TForm1, TPlushIComboBox>("PlushIComboBox1", &TForm1::PlushIComboBox1),
                        PublishField<TForm1, TPlushCComboBox>("PlushCComboBox1", &TForm1::PlushCComboBox1)}})

TForm1* Form1 = nullptr;

namespace {

[[maybe_unused]] const bool kDescriptionBound =
    (RegisterFormResource("TFORM1", plush::app::EmbeddedText("Unit1.dfm"), "resources/Unit1.dfm"), true);

} // namespace

// The description names the component classes the reader must be able to find.
TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
    RegisterClasses(
        {&TPlushComboBox::StaticClass(), &TPlushIComboBox::StaticClass(), &TPlushCComboBox::StaticClass()});
    ReadDescription();
}

TForm1::~TForm1() = default;
