// The selection field asks the parent for its colours before each paint:
// WM_CTLCOLOREDIT while enabled, WM_CTLCOLORSTATIC while disabled, with the DC
// it paints with; the answer fills a field the combo draws itself and is in the
// DC an owner draws on.
#include "ComboTestSupport.h"
#include "platform/controls/theme/Theme.h"

namespace plush::test {
namespace {

constexpr DWORD kPlain = CBS_DROPDOWNLIST | CBS_HASSTRINGS | WS_VSCROLL;
constexpr DWORD kOwnerDrawn = CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS | WS_VSCROLL;

class FieldColors : public ComboTest {
  protected:
    void SetUp() override {
        ComboTest::SetUp();
        editBrush = CreateSolidBrush(RGB(200, 0, 0));
        staticBrush = CreateSolidBrush(RGB(0, 150, 0));
        hook = [this](HWND, UINT m, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
            if (m != WM_CTLCOLOREDIT && m != WM_CTLCOLORSTATIC) return std::nullopt;
            requests.push_back({m, reinterpret_cast<HWND>(l), reinterpret_cast<HDC>(w)});
            SetTextColor(reinterpret_cast<HDC>(w), RGB(1, 2, 3));
            SetBkColor(reinterpret_cast<HDC>(w), RGB(4, 5, 6));
            return reinterpret_cast<LRESULT>(m == WM_CTLCOLOREDIT ? editBrush : staticBrush);
        };
    }
    void TearDown() override {
        ComboTest::TearDown();
        DeleteObject(editBrush);
        DeleteObject(staticBrush);
    }

    // Repaints the combo and returns the pixel in the field's middle.
    COLORREF Repaint(HWND combo) {
        requests.clear();
        InvalidateRect(combo, nullptr, TRUE);
        user::PumpUntilIdle();
        raster::Surface screen = Headless().ComposeScreen();
        COMBOBOXINFO info{sizeof info, {}, {}, 0, nullptr, nullptr, nullptr};
        GetComboBoxInfo(combo, &info);
        POINT p = ScreenPoint(combo, info.rcItem.right - 4, (info.rcItem.top + info.rcItem.bottom) / 2);
        raster::Pixel px = screen.At(p.x, p.y);
        return RGB(raster::PixelR(px), raster::PixelG(px), raster::PixelB(px));
    }

    struct Request {
        UINT msg;
        HWND from;
        HDC dc;
    };
    std::vector<Request> requests;
    HBRUSH editBrush = nullptr;
    HBRUSH staticBrush = nullptr;
};

TEST_F(FieldColors, APlainFieldIsFilledWithTheParentsBrush) {
    HWND combo = MakeCombo(kPlain);
    AddRows(combo, 3);
    Send(combo, CB_SETCURSEL, 1);
    EXPECT_EQ(Repaint(combo), RGB(200, 0, 0));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].msg, WM_CTLCOLOREDIT);
    EXPECT_EQ(requests[0].from, combo);
    EXPECT_NE(requests[0].dc, nullptr);
    EnableWindow(combo, FALSE);
    EXPECT_EQ(Repaint(combo), RGB(0, 150, 0));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].msg, WM_CTLCOLORSTATIC);
    // Without an answer of its own the parent gives the window colour.
    hook = nullptr;
    EnableWindow(combo, TRUE);
    EXPECT_EQ(Repaint(combo), controls::ThemeColor(controls::ThemeColorRole::Window));
}

TEST_F(FieldColors, TheOwnerDrawsOnTheDcTheColorsWereSetOn) {
    struct Drawn {
        HDC dc;
        COLORREF ink, paper;
        HGDIOBJ brush;
    };
    std::vector<Drawn> drawn;
    drawItem = [&](const DRAWITEMSTRUCT& d) {
        if (!(d.itemState & ODS_COMBOBOXEDIT)) return;
        drawn.push_back({d.hDC, GetTextColor(d.hDC), GetBkColor(d.hDC), GetCurrentObject(d.hDC, OBJ_BRUSH)});
    };
    HWND combo = MakeCombo(kOwnerDrawn);
    AddRows(combo, 3);
    Send(combo, CB_SETCURSEL, 1);
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        EnableWindow(combo, enabled ? TRUE : FALSE);
        user::PumpUntilIdle();
        drawn.clear();
        Repaint(combo);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].msg, enabled ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].dc, requests[0].dc);
        EXPECT_EQ(drawn[0].ink, RGB(1, 2, 3));
        EXPECT_EQ(drawn[0].paper, RGB(4, 5, 6));
        EXPECT_EQ(drawn[0].brush,
                  enabled ? static_cast<HGDIOBJ>(editBrush) : static_cast<HGDIOBJ>(staticBrush));
    }
}

// Opening draws the field once, focused or not, and asks for its colours for it.
TEST_F(FieldColors, OpeningAsksOnceForTheFieldsColors) {
    HWND combo = MakeCombo(kOwnerDrawn);
    AddRows(combo, 3);
    user::PumpUntilIdle();
    requests.clear();
    Send(combo, CB_SHOWDROPDOWN, TRUE);
    user::PumpUntilIdle();
    EXPECT_EQ(requests.size(), 1u);
    Send(combo, CB_SHOWDROPDOWN, FALSE);
    SetFocus(combo);
    user::PumpUntilIdle();
    requests.clear();
    Send(combo, CB_SHOWDROPDOWN, TRUE);
    user::PumpUntilIdle();
    EXPECT_EQ(requests.size(), 1u);
    Send(combo, CB_SHOWDROPDOWN, FALSE);
}

} // namespace
} // namespace plush::test
