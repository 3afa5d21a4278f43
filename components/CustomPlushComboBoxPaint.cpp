// TCustomPlushComboBox's painting: the face's state read into one record, then
// drawn onto the whole combo window.
#include "components/CustomPlushComboBox.h"
#include "components/PlushFace.h"
#include "platform/controls/combo/ComboBox.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiGuards.h"
#include "platform/user/User.h"
#include "platform/user/UserGuards.h"
#include "skin/SkinSlicing.h"

namespace {

// The strip borrows the canvas's DC and owns nothing, so it is built afresh for each paint and
// must not outlast the bitmap.
plush::components::SkinStrip StripOf(TBitmap* bitmap) {
    return {bitmap->Canvas()->Handle(), bitmap->Width(), bitmap->Height()};
}

} // namespace

plush::components::FaceState TCustomPlushComboBox::FaceNow(bool withText) {
    using namespace plush::components;
    FaceState s;
    s.edit = StripOf(EffectiveEditBitmap());
    s.button = StripOf(EffectiveButtonBitmap());
    s.availability = FEnabled ? Availability::Enabled : Availability::Disabled;
    s.editState = FInteraction.editState;
    s.buttonState = FInteraction.buttonState;
    s.list = DroppedDown() ? ListState::DroppedDown : ListState::Closed;
    s.comboStyle = FComboStyle;
    s.backColor = static_cast<COLORREF>(ColorToRGB(FBackColor));
    s.marginX = FEditMargin->CX();
    s.marginY = FEditMargin->CY();
    s.width = Width();
    s.height = Height();
    if (!withText) return s;
    if (FComboStyle == ccsDropDownList) {
        // The face text goes onto the control's canvas in the control's font.
        Canvas()->SetFont(Font());
        s.textDC = Canvas()->Handle();
        s.textColor = static_cast<COLORREF>(ColorToRGB(Font()->Color()));
        s.text = Text();
        s.iconWidth = GetIconWidth();
    }
    s.paintIcon = [this](HDC dc) { PaintIcon(dc); };
    return s;
}

void TCustomPlushComboBox::PaintBorder() {
    plush::ScopedWindowDC window(Handle());
    plush::components::PaintFace(window, FaceNow(true), FFaceScratch);
}

// The button's pixels depend on its strip, its frame and the back colour alone, and the full
// face draws them last: painting them alone leaves what the full paint would.
void TCustomPlushComboBox::PaintButtonPart() {
    plush::ScopedWindowDC window(Handle());
    plush::components::PaintFaceButton(window, FaceNow(false), FFaceScratch);
}

// Validates the update region; the paint DC itself is not drawn on.
void TCustomPlushComboBox::PaintCombo() {
    // Dispatch does not pass WM_PAINT on, so without this validation Windows would keep sending
    // the message.
    plush::ScopedPaint paint(Handle());
    PaintBorder();
}

void TCustomPlushComboBox::DrawPlushItem(TMessage& Message) {
    Message.Result = 1;
    const auto& request = *reinterpret_cast<const DRAWITEMSTRUCT*>(Message.LParam);
    const TPlushItemDraw item{request.hDC, request.rcItem, request.itemID,
                              (request.itemState & ODS_SELECTED) != 0,
                              (request.itemState & ODS_COMBOBOXEDIT) != 0};
    if (item.Field) return DrawPlushField(item);
    DrawPlushRow(item);
}

void TCustomPlushComboBox::DrawPlushField(const TPlushItemDraw&) {
    PaintBorder();
}

void TCustomPlushComboBox::FillListRow(HDC DC, const RECT& Rect, UINT ItemID) const {
    const TColor color = (ItemID & 1) != 0 ? FListColor1 : FListColor2;
    // The DC's own brush in the row's colour: a row drawn makes and deletes no brush.
    const COLORREF previous = SetDCBrushColor(DC, static_cast<COLORREF>(ColorToRGB(color)));
    FillRect(DC, &Rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    if (previous != CLR_INVALID) SetDCBrushColor(DC, previous);
}

void TCustomPlushComboBox::PaintRowBackground(HDC DC, const RECT& Rect, UINT ItemID, bool Selected,
                                              TRowSkinCut Cut) const {
    if (!Selected) return FillListRow(DC, Rect, ItemID);
    TBitmap* skin = EffectiveItemBitmap();
    HDC source = skin->Canvas()->Handle();
    if (Cut == TRowSkinCut::ThreeSlice) {
        // No row height is passed here, so this cut cannot adapt to a row taller than the skin.
        DrawThreeSlice(DC, Rect.left, Rect.top, Rect.right - Rect.left, source, 0, 0, skin->Width(),
                       skin->Height(), FItemMargin);
    } else {
        DrawNineSlice(DC, Rect.left, Rect.top, Rect.right - Rect.left, Rect.bottom - Rect.top, source, 0, 0,
                      skin->Width(), skin->Height(), FItemMargin, FItemMargin, true);
    }
}

void TCustomPlushComboBox::DrawRowText(HDC DC, RECT Rect, int ItemIndex) {
    SetBkMode(DC, TRANSPARENT);
    SetTextColor(DC, static_cast<COLORREF>(ColorToRGB(Font()->Color())));
    // Straight from the list: a row drawn asks for its text only once.
    std::string asked;
    const std::string* text = plush::controls::ComboRowText(Handle(), ItemIndex);
    if (!text) text = &(asked = Items()->Strings(ItemIndex));
    DrawTextA(DC, text->c_str(), -1, &Rect, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER);
}
