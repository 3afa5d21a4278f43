// Unit PlushComboBox: TPlushComboBox's rows, their measure and the list's height.
#include "components/PlushComboBox.h"

#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiGuards.h"
#include "platform/vcl/core/ClassRegistry.h"
#include "platform/vcl/core/MetaClass.h"

namespace {

std::vector<TPropInfo> TextComboProperties() {
    return {Republish("Sorted"), Republish("Items")};
}

// Text keeps clear of the row's ends by this much on either side (at 96 pixels per inch).
constexpr int kTextInset = 3;

} // namespace

PLUSH_DEFINE_CLASS(TPlushComboBox, TCustomPlushComboBox, {.Properties = TextComboProperties()})

TPlushComboBox::TPlushComboBox(TComponent* AOwner) : TCustomPlushComboBox(AOwner) {}

void TPlushComboBox::DrawPlushRow(const TPlushItemDraw& Row) {
    PaintRowBackground(Row.DC, Row.Rect, Row.ItemID, Row.Selected, TRowSkinCut::ThreeSlice);
    RECT text = Row.Rect;
    text.left += ScaleValue(kTextInset);
    text.right -= ScaleValue(kTextInset);
    DrawRowText(Row.DC, text, Row.Index());
}

void TPlushComboBox::MeasurePlushItem(TMessage& Message) {
    auto& measure = *reinterpret_cast<MEASUREITEMSTRUCT*>(Message.LParam);
    measure.itemHeight = static_cast<UINT>(EffectiveItemBitmap()->Height());
    Message.Result = 1;
}

int TPlushComboBox::GetListHeight() {
    int rows = std::min(Items()->Count(), DropDownCount());
    rows = std::max(rows, 1);
    return rows * EffectiveItemBitmap()->Height();
}

namespace Plushcombobox {

void Register() {
    RegisterComponents("Samples", {&TPlushComboBox::StaticClass()});
}

} // namespace Plushcombobox
