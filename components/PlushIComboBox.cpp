// Unit PlushIComboBox: TPlushIComboBox's rows with their pictures, their measure by
// the collection, the list's height and the palette entry.
#include "components/PlushIComboBox.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/gdi/Gdi.h"
#include "platform/vcl/core/ClassRegistry.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/SysUtils.h"
#include "platform/vcl/core/UpdateGuard.h"
#include "platform/vcl/graphics/TGraphic.h"

namespace {

std::vector<TPropInfo> PictureComboProperties() {
    return {
        PublishCollection<TPlushIComboBox>("PlushItems",
                                           [](TPlushIComboBox& c) -> TPersistent* { return c.PlushItems(); }),
        Republish("Items"),
    };
}

// Text keeps clear of the row's ends by this much on either side; a picture sits
// this far below the row's top, and the text this far past the picture (at 96 pixels per inch).
constexpr int kTextInset = 3;
constexpr int kPictureTop = 3;
constexpr int kPictureGap = 2;

} // namespace

PLUSH_DEFINE_CLASS(TPlushIComboBox, TCustomPlushComboBox, {.Properties = PictureComboProperties()})

TPlushIComboBox::TPlushIComboBox(TComponent* AOwner)
    : TCustomPlushComboBox(AOwner), FPlushItems(std::make_unique<TCPlushItems>(this)),
      FPictureCanvas(std::make_unique<TCanvas>()) {}

// The collection goes first and frees its items without rebuilding the strings.
TPlushIComboBox::~TPlushIComboBox() = default;

void TPlushIComboBox::SetPlushItems(TCPlushItems* Value) {
    FPlushItems->Assign(Value);
}

void TPlushIComboBox::ChangeScale(int M, int D) {
    if (M <= 0 || D <= 0 || M == D) return;
    {
        TUpdateGuard<TCollection> update(*FPlushItems);
        for (int i = 0; i < FPlushItems->Count(); ++i)
            if (TCPlushItem* item = FPlushItems->GetItem(i))
                item->SetHeight(ScaleLength(item->Height(), M, D));
    }
    TCustomPlushComboBox::ChangeScale(M, D);
    if (ComponentState().Contains(csLoading)) return;
    // The pictures are read again to take the image that fits the new density.
    for (int i = 0; i < FPlushItems->Count(); ++i) {
        TCPlushItem* item = FPlushItems->GetItem(i);
        TPicture* picture = item ? item->Picture() : nullptr;
        const std::string reference = picture ? picture->Reference() : std::string();
        if (reference.empty()) continue;
        try {
            picture->LoadFromReference(reference);
        } catch (const Exception&) {
            // one that no longer reads stays the one already shown
        }
    }
    Invalidate();
}

void TPlushIComboBox::CreateWnd() {
    TCustomPlushComboBox::CreateWnd();
    if (FPlushItems->FRebuildPending) FPlushItems->Update(nullptr);
}

// No row at all (an empty selection field): not even the frame is painted.
void TPlushIComboBox::DrawPlushField(const TPlushItemDraw& Item) {
    if (Item.Index() >= 0) PaintBorder();
}

void TPlushIComboBox::DrawPlushRow(const TPlushItemDraw& Row) {
    const int row = Row.Index();
    if (row < 0) return; // likewise a list's request without a row
    HDC dc = Row.DC;
    RECT r = Row.Rect;
    // Rows differ in height, so the skin's edges stretch with the row.
    PaintRowBackground(dc, r, Row.ItemID, Row.Selected, TRowSkinCut::NineSlice);
    r.left += ScaleValue(kTextInset);
    r.right -= ScaleValue(kTextInset);

    // The canvas stays on the row's DC until the text is drawn: the text takes its font.
    std::optional<ScopedCanvasHandle> attached;
    const TCPlushItem* plushItem = row < FPlushItems->Count() ? FPlushItems->GetItem(row) : nullptr;
    if (plushItem && plushItem->HasGraphic()) {
        TPicture* picture = plushItem->Picture();
        attached.emplace(*FPictureCanvas, dc);
        FPictureCanvas->Font()->Assign(Font());
        FPictureCanvas->Draw(r.left, r.top + ScaleValue(kPictureTop), picture->Graphic());
        r.left += picture->Width() + ScaleValue(kPictureGap);
    }
    // The list's string, which a rebuild makes equal to the item's text.
    DrawRowText(dc, r, row);
}

int TPlushIComboBox::RowHeight(unsigned Index) const {
    if (Index < static_cast<unsigned>(FPlushItems->Count()))
        if (const TCPlushItem* item = FPlushItems->GetItem(static_cast<int>(Index))) return item->Height();
    return EffectiveItemBitmap()->Height();
}

// The selection field asks for row -1, which as an unsigned number is past every row.
void TPlushIComboBox::MeasurePlushItem(TMessage& Message) {
    auto& measure = *reinterpret_cast<MEASUREITEMSTRUCT*>(Message.LParam);
    measure.itemHeight = static_cast<UINT>(RowHeight(measure.itemID));
    Message.Result = 1;
}

// The first rows, whichever is selected. Item heights are whatever a form stored, so
// the sum is held to what the list window can take with its 2-pixel border added.
int TPlushIComboBox::GetListHeight() {
    int rows = std::min(Items()->Count(), DropDownCount());
    rows = std::max(rows, 1);
    std::int64_t height = 0;
    for (int i = 0; i < rows; ++i)
        height += RowHeight(static_cast<unsigned>(i));
    constexpr std::int64_t kBorder = 2;
    return static_cast<int>(std::clamp<std::int64_t>(height, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max() - kBorder));
}

namespace Plushicombobox {

void Register() {
    RegisterComponents("Samples", {&TPlushIComboBox::StaticClass()});
}

} // namespace Plushicombobox
