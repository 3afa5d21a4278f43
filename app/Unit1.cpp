// Unit1: TForm1 and its description, resource TFORM1 (resources/Unit1.dfm).
#include "app/Unit1.h"

#include "app/EmbeddedResources.h"
#include "platform/vcl/MetaClass.h"

PLUSH_DEFINE_CLASS(TForm1, TForm)

TForm1* Form1 = nullptr;

namespace {

[[maybe_unused]] const bool kDescriptionBound =
    (RegisterFormResource("TFORM1", plush::app::EmbeddedText("Unit1.dfm"), "resources/Unit1.dfm"), true);

} // namespace

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
    ReadDescription();
}

TForm1::~TForm1() = default;
