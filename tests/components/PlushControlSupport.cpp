// The skinned combo tests' fixture, recording control and skins.
#include "tests/components/PlushControlSupport.h"

#include <memory>

#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/StdCtrls.h"
#include "platform/win32/Controls.h"

namespace plush::components::test {

// Keeps a copy of each message a combo under test receives, stands in for its row drawing, and
// fills synthetic skin strips. Controls come to life in two steps: Make places and skins one on
// the form, then Load finishes it and runs the queue.
void TTestPlush::Dispatch(void* Message) {
    // Copied before the base handles it, so Result holds its value on entry, and a message sent
    // from inside a handler is recorded after the one that caused it.
    Seen.push_back(*static_cast<TMessage*>(Message));
    TCustomPlushComboBox::Dispatch(Message);
}

int TTestPlush::Count(UINT msg) const {
    int n = 0;
    for (const TMessage& m : Seen)
        n += m.Msg == msg;
    return n;
}

void TTestPlush::MeasurePlushItem(TMessage& Message) {
    reinterpret_cast<MEASUREITEMSTRUCT*>(Message.LParam)->itemHeight = 20;
    Message.Result = 1;
}

void FillStrip(TBitmap& bitmap, StripKind kind, int width, int height) {
    bitmap.SetPixelFormat(pf32bit);
    bitmap.SetSize(width, height);
    bitmap.SetAlphaFormat(afPremultiplied);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = bitmap.ScanLine(y);
        for (int x = 0; x < width; ++x)
            row[x] = SkinPixel(kind, x, y);
    }
}

void PlushControlTest::SetUp() {
    HeadlessFormTest::SetUp();
    FillStrip(m_edit, StripKind::Edit, 20, 81);
    FillStrip(m_button, StripKind::Button, 24, 108);
}

TTestPlush* PlushControlTest::Make(EComboStyle style, int width) {
    auto* control = new TTestPlush(Form());
    control->SetParent(Form());
    // With 35 rows a step and 21 high, the tops are 10, 45, 80.
    control->SetBounds(10, 10 + 35 * m_made++, width, 21); // apart, so none clips another
    control->SetComboStyle(style);
    control->EditBitmap()->Assign(&m_edit); // as the form reader does: no setter
    control->ButtonBitmap()->Assign(&m_button);
    control->EditMargin()->SetCXCY(14, 6);
    return control;
}

void PlushControlTest::Load(TTestPlush* control) {
    control->Loaded();
    Pump();
}

COLORREF WindowPixel(HWND window, int x, int y) {
    // A window DC counts from the outer top left corner, frame included.
    HDC dc = GetWindowDC(window);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return c;
}

COLORREF AsColorRef(Px pixel) {
    // Swaps red and blue and drops alpha: 0xFF804020 becomes 0x00204080.
    return ((pixel & 0xFF) << 16) | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF);
}

} // namespace plush::components::test
