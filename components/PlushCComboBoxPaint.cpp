// Unit PlushCComboBox: the rows with their colour swatch, their measure, the list's
// height and the swatch on the closed face.
#include <algorithm>

#include "components/PlushCComboBox.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiGuards.h"

namespace {

// At 96 pixels per inch: a row's swatch from (3, top + 3) to (15, bottom - 3), outline
// included; its text starts at 18.
constexpr int kRowSwatchLeft = 3;
constexpr int kRowSwatchRight = 15;
constexpr int kRowSwatchInset = 3;
constexpr int kRowTextLeft = 18;
constexpr int kRowTextInset = 3;
// The face's swatch is 12 square, in a band 14 wide after the left margin.
constexpr int kFaceSwatchSize = 12;
constexpr int kIconBandWidth = 14;

} // namespace

void TPlushCComboBox::DrawPlushRow(const TPlushItemDraw& Row) {
    HDC dc = Row.DC;
    const RECT& r = Row.Rect;
    PaintRowBackground(dc, r, Row.ItemID, Row.Selected, TRowSkinCut::ThreeSlice);
    const int index = Row.Index();
    // A row the list does not hold (the list may change under an open drop-down) has no colour.
    if (index >= 0 && index < Items()->Count()) {
        // The swatch's x values stand as they are; the outline is the DC's current pen.
        plush::ScopedGdiObject<HBRUSH> brush(
            CreateSolidBrush(static_cast<COLORREF>(ColorToRGB(GetColor(index)))));
        plush::ScopedSelectObject selectBrush(dc, brush);
        Rectangle(dc, ScaleValue(kRowSwatchLeft), r.top + ScaleValue(kRowSwatchInset),
                  ScaleValue(kRowSwatchRight), r.bottom - ScaleValue(kRowSwatchInset));
    }
    RECT text = r;
    text.left += ScaleValue(kRowTextLeft);
    text.right -= ScaleValue(kRowTextInset);
    DrawRowText(dc, text, index);
}

void TPlushCComboBox::MeasurePlushItem(TMessage& Message) {
    auto& measure = *reinterpret_cast<MEASUREITEMSTRUCT*>(Message.LParam);
    measure.itemHeight = static_cast<UINT>(EffectiveItemBitmap()->Height());
    Message.Result = 1;
}

int TPlushCComboBox::GetListHeight() {
    int rows = std::min(Items()->Count(), DropDownCount());
    rows = std::max(rows, 1);
    return rows * EffectiveItemBitmap()->Height();
}

int TPlushCComboBox::GetIconWidth() {
    return ScaleValue(kIconBandWidth);
}

// The swatch is centred on the control's height; the editable style's band under it is
// cleared with the control's own background first, as the edit child does not reach it.
bool TPlushCComboBox::PaintIcon(HDC DC) {
    const int x = FEditMargin->CX();
    const int swatch = ScaleValue(kFaceSwatchSize);
    const int y = (Height() - swatch) / 2;
    if (FComboStyle == ccsDropDown) {
        const RECT band{FEditMargin->CX(), FEditMargin->CY(), FEditMargin->CX() + ScaleValue(kIconBandWidth),
                        Height() - FEditMargin->CY()};
        FillRect(static_cast<HDC>(DC), &band, Brush()->Handle());
    }
    const int index = ItemIndex();
    if (index < 0 || index >= Items()->Count()) return false;
    TCanvas& canvas = *Canvas();
    canvas.Brush()->SetColor(GetColor(index));
    canvas.Pen()->SetColor(clBlack);
    canvas.Rectangle(x, y, x + swatch, y + swatch);
    return true;
}
