// The standard controls drawn at their window's density: the check box's box,
// tick and caption gap, the arrow glyphs of scroll bars and the combo's button,
// the scroll bar's arrows and thumb, read back from the painted windows. The
// sizes are the 96-dpi ones grown as MulDiv(n, dpi, 96), worked out by hand.
#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "platform/controls/StandardClasses.h"
#include "platform/controls/combo/ComboBox.h"
#include "platform/controls/listbox/ListBox.h"
#include "platform/user/ScrollBars.h"
#include "tests/controls/StandardControlTest.h"

namespace plush::test {
namespace {

struct DensityRow {
    int dpi;
    int box;       // the check box's side: 13 at 96
    int gap;       // box to caption: 4
    int tick;      // the tick's thickness: 3
    int stroke;    // the box's border: 1, whole pixels, rounded down
    int arrowBase; // arrow glyph across: 7; its depth is (base + 1) / 2
    int bar;       // scroll bar breadth and arrow button length: 17
    int thumb;     // the shortest thumb: 8
    int frames;    // a combo's frame above and below its field together: 6
};

const DensityRow kRows[] = {
    {96, 13, 4, 3, 1, 7, 17, 8, 6},      {120, 16, 5, 4, 1, 9, 21, 10, 8},
    {144, 20, 6, 5, 1, 11, 26, 12, 9},   {192, 26, 8, 6, 2, 14, 34, 16, 12},
    {288, 39, 12, 9, 3, 21, 51, 24, 18},
};

void PrintTo(const DensityRow& row, std::ostream* os) {
    *os << row.dpi << " dpi";
}

constexpr COLORREF kCheckBorder = RGB(51, 51, 51), kCheckInk = RGB(33, 33, 33), kArrowInk = RGB(96, 96, 96);

class DensityLookTest : public StandardControlTest, public ::testing::WithParamInterface<DensityRow> {
  public:
    DensityLookTest() { screenDpi = GetParam().dpi; }
    void SetUp() override {
        StandardControlTest::SetUp();
        controls::RegisterStandardClasses();
        MoveWindow(parent, 0, 0, 1600, 1200, TRUE); // room for the children at 3x
    }

    // The smallest rectangle holding every pixel of `color` inside `area` of the whole window.
    static RECT Bounds(HWND h, RECT area, COLORREF color) {
        HDC dc = GetWindowDC(h);
        RECT b{area.right, area.bottom, area.left, area.top};
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (GetPixel(dc, x, y) == color) {
                    b.left = std::min<LONG>(b.left, x), b.top = std::min<LONG>(b.top, y);
                    b.right = std::max<LONG>(b.right, x + 1), b.bottom = std::max<LONG>(b.bottom, y + 1);
                }
        ReleaseDC(h, dc);
        return b;
    }
    static COLORREF Pixel(HWND h, int x, int y) {
        HDC dc = GetWindowDC(h);
        COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(h, dc);
        return c;
    }
    static int Scaled(int at96) { return MulDiv(at96, GetParam().dpi, 96); }
};

TEST_P(DensityLookTest, CheckBoxIsDrawnAtDeviceSize) {
    const DensityRow& row = GetParam();
    HWND box = MakeChild(controls::kButtonClassName, "Small icons -", BS_AUTOCHECKBOX,
                         {4, 4, 4 + Scaled(120), 4 + Scaled(17)});
    SendMessageA(box, BM_SETCHECK, BST_CHECKED, 0);
    user::PumpUntilIdle();
    RECT client{};
    GetClientRect(box, &client);
    RECT glyph = Bounds(box, {0, 0, row.box + row.gap, client.bottom}, kCheckBorder);
    EXPECT_EQ(glyph.left, 0);
    EXPECT_EQ(glyph.right - glyph.left, row.box);
    EXPECT_EQ(glyph.bottom - glyph.top, row.box);
    EXPECT_EQ(glyph.top, (client.bottom - row.box) / 2) << "centred in the button's height";
    EXPECT_EQ(Pixel(box, row.stroke - 1, glyph.top + row.box / 2), kCheckBorder);
    EXPECT_NE(Pixel(box, row.stroke, glyph.top + row.box / 2), kCheckBorder) << "the border is a stroke deep";

    // Crisp: only the border, the fill and the ink inside the box, no blended pixel.
    const COLORREF fill = GetSysColor(COLOR_WINDOW);
    HDC dc = GetWindowDC(box);
    int lastTop = -1, columns = 0;
    for (int x = 0; x < row.box; ++x) {
        int top = -1, run = 0;
        for (int y = glyph.top; y < glyph.bottom; ++y) {
            COLORREF c = GetPixel(dc, x, y);
            ASSERT_TRUE(c == kCheckBorder || c == fill || c == kCheckInk) << x << "," << y;
            if (c == kCheckInk && top < 0) top = y;
            run += c == kCheckInk;
        }
        if (top < 0) continue;
        ++columns;
        EXPECT_EQ(run, row.tick) << "the tick's thickness at column " << x;
        // Drawn as geometry at this size: the arms climb a pixel a column, never a block of pixels.
        if (lastTop >= 0) {
            EXPECT_LE(std::abs(top - lastTop), 1) << "step at column " << x;
        }
        lastTop = top;
    }
    EXPECT_EQ(columns, Scaled(10) - Scaled(3)) << "the tick spans columns 3 to 9 of the 96-dpi box";
    // Nothing between the box and the caption's gap; the caption starts just after it.
    bool inGap = false, afterGap = false;
    const COLORREF face = GetPixel(dc, row.box + 1, 0);
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = row.box; x < row.box + row.gap; ++x)
            inGap |= GetPixel(dc, x, y) != face;
        for (int x = row.box + row.gap; x < row.box + row.gap + Scaled(6); ++x)
            afterGap |= GetPixel(dc, x, y) != face;
    }
    ReleaseDC(box, dc);
    EXPECT_FALSE(inGap) << "the gap between box and caption is " << row.gap;
    EXPECT_TRUE(afterGap) << "the caption follows the gap";
}

TEST_P(DensityLookTest, ListScrollBarArrowsAndThumbFollowTheDensity) {
    const DensityRow& row = GetParam();
    HWND list = MakeChild(controls::kListBoxClass, "", WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                          {0, 0, Scaled(150), Scaled(120)});
    for (int i = 0; i < 1000; ++i)
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("row"));
    user::PumpUntilIdle();
    user::ScrollBarParts parts = user::ScrollBarGeometry(list, SB_VERT);
    EXPECT_EQ(parts.bar.right - parts.bar.left, row.bar);
    EXPECT_EQ(parts.lineUp.bottom - parts.lineUp.top, row.bar);
    EXPECT_EQ(parts.lineDown.bottom - parts.lineDown.top, row.bar);
    EXPECT_EQ(parts.thumb.bottom - parts.thumb.top, row.thumb) << "a thousand rows: the shortest thumb";
    for (const RECT& button : {parts.lineUp, parts.lineDown}) {
        RECT ink = Bounds(list, button, kArrowInk);
        EXPECT_EQ(ink.right - ink.left, row.arrowBase);
        EXPECT_EQ(ink.bottom - ink.top, (row.arrowBase + 1) / 2);
        EXPECT_EQ(ink.left - button.left, (row.bar - row.arrowBase) / 2) << "centred across the bar";
    }
}

TEST_P(DensityLookTest, ComboButtonGlyphFollowsTheDensity) {
    const DensityRow& row = GetParam();
    HWND combo = MakeChild(controls::kComboBoxClass, "", CBS_DROPDOWNLIST, {0, 0, Scaled(145), Scaled(200)});
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Item"));
    user::PumpUntilIdle();
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(SendMessageA(combo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info)));
    EXPECT_EQ(info.rcButton.right - info.rcButton.left, row.bar);
    POINT origin{0, 0};
    ClientToScreen(combo, &origin);
    RECT window{};
    GetWindowRect(combo, &window);
    RECT button = info.rcButton;
    OffsetRect(&button, origin.x - window.left, origin.y - window.top);
    RECT ink = Bounds(combo, button, kArrowInk);
    EXPECT_EQ(ink.right - ink.left, row.arrowBase);
    EXPECT_EQ(ink.bottom - ink.top, (row.arrowBase + 1) / 2);
}

TEST_P(DensityLookTest, PushButtonFocusRectangleKeepsItsScaledInset) {
    HWND button = MakeChild(controls::kButtonClassName, "", BS_PUSHBUTTON, {0, 0, Scaled(75), Scaled(23)});
    SetFocus(button);
    user::PumpUntilIdle();
    RECT client{};
    GetClientRect(button, &client);
    const COLORREF face = Pixel(button, client.right / 2, client.bottom / 2);
    // The dotted rectangle's top edge lies on the inset row and nowhere above it inside the border.
    int inset = Scaled(3);
    bool onInset = false, above = false;
    for (int x = inset; x < client.right - inset; ++x) {
        onInset |= Pixel(button, x, inset) != face;
        for (int y = GetParam().stroke; y < inset; ++y)
            above |= Pixel(button, x, y) != face;
    }
    EXPECT_TRUE(onInset);
    EXPECT_FALSE(above);
}

// A bordered edit's line is a stroke deep, the rest of its edge the field's colour; its caret
// a stroke wide. A list's rows are the default font's height and a scaled pixel.
TEST_P(DensityLookTest, EditFrameCaretAndListRowsFollowTheDensity) {
    const DensityRow& row = GetParam();
    HWND edit = MakeChild(controls::kEditClassName, "", ES_AUTOHSCROLL, {0, 0, Scaled(100), Scaled(21)});
    SetWindowLongA(edit, GWL_EXSTYLE, WS_EX_CLIENTEDGE);
    SetWindowPos(edit, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    user::PumpUntilIdle();
    const COLORREF line = RGB(122, 122, 122);
    const int middle = Scaled(10), edge = GetSystemMetrics(SM_CXEDGE);
    EXPECT_EQ(Pixel(edit, row.stroke - 1, middle), line);
    EXPECT_EQ(Pixel(edit, row.stroke, middle), GetSysColor(COLOR_WINDOW)) << "the edge's rest";
    EXPECT_EQ(Pixel(edit, edge - 1, middle), GetSysColor(COLOR_WINDOW));
    SetFocus(edit);
    user::PumpUntilIdle();
    int caret = 0; // the caret inverts the white field where it stands
    for (int x = 0; x < Scaled(100); ++x)
        caret += Pixel(edit, x, middle) == RGB(0, 0, 0);
    EXPECT_EQ(caret, row.stroke) << "the caret's width";
    // Right-aligned text leaves the caret's width free at the end: its end is the width less the
    // text inset and the caret.
    HWND right =
        MakeChild(controls::kEditClassName, "WW", ES_RIGHT, {0, Scaled(25), Scaled(100), Scaled(46)});
    LRESULT end = SendMessageA(right, EM_POSFROMCHAR, 2, 0);
    EXPECT_EQ(static_cast<int>(static_cast<short>(LOWORD(end))), Scaled(100) - Scaled(1) - row.stroke);

    HWND list = MakeChild(controls::kListBoxClass, "", LBS_NOTIFY, {0, Scaled(40), Scaled(100), Scaled(140)});
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    DeleteDC(dc);
    EXPECT_EQ(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0), tm.tmHeight + Scaled(1));
}

// The caption in the default control font: the stock font is made at the density (11 pixels at
// 96 dpi), and FreeType renders its glyphs at that size. DejaVu Sans's capitals are 0.729 em
// tall, so an 'H' is that many pixels, within a pixel of hinting; and no glyph is an enlarged
// smaller one: a picture enlarged by whole pixels repeats each row and column in pairs.
TEST_P(DensityLookTest, CaptionTextIsRasterisedAtDeviceSize) {
    const DensityRow& row = GetParam();
    HWND box = MakeChild(controls::kButtonClassName, "HH", BS_AUTOCHECKBOX, {0, 0, Scaled(60), Scaled(17)});
    user::PumpUntilIdle();
    RECT client{};
    GetClientRect(box, &client);
    const int left = row.box + row.gap;
    const COLORREF face = Pixel(box, client.right - 1, 0);
    RECT ink = {client.right, client.bottom, left, 0};
    HDC dc = GetWindowDC(box);
    std::vector<std::vector<COLORREF>> px(static_cast<std::size_t>(client.bottom));
    for (int y = 0; y < client.bottom; ++y)
        for (int x = left; x < client.right; ++x) {
            COLORREF c = GetPixel(dc, x, y);
            px[static_cast<std::size_t>(y)].push_back(c);
            if (c == face) continue;
            ink.left = std::min<LONG>(ink.left, x), ink.top = std::min<LONG>(ink.top, y);
            ink.right = std::max<LONG>(ink.right, x + 1), ink.bottom = std::max<LONG>(ink.bottom, y + 1);
        }
    ReleaseDC(box, dc);
    const int em = MulDiv(11, row.dpi, 96);
    const int cap = (729 * em + 500) / 1000;
    EXPECT_LE(std::abs(static_cast<int>(ink.bottom - ink.top) - cap), 1)
        << "an 'H' at " << em << " pixels a em";
    if (row.dpi < 192) return;
    auto line = [&](int y) -> const std::vector<COLORREF>& { return px[static_cast<std::size_t>(y)]; };
    auto at = [&](int x, int y) { return line(y)[static_cast<std::size_t>(x)]; };
    for (int phase = 0; phase < 2; ++phase) {
        bool rowsDiffer = false, columnsDiffer = false;
        for (int y = ink.top + phase; y + 1 < ink.bottom; y += 2)
            rowsDiffer |= line(y) != line(y + 1);
        for (int x = ink.left - left + phase; x + 1 < ink.right - left; x += 2)
            for (int y = ink.top; y < ink.bottom; ++y)
                columnsDiffer |= at(x, y) != at(x + 1, y);
        EXPECT_TRUE(rowsDiffer) << "rows repeat in pairs from " << phase;
        EXPECT_TRUE(columnsDiffer) << "columns repeat in pairs from " << phase;
    }
}

// An owner-drawn combo is its field's measured height and six pixels of frame at 96 dpi, the six
// grown as one length: 6, 8, 9, 12, 18; the field starts below the smaller half.
TEST_P(DensityLookTest, OwnerDrawnComboKeepsItsFieldAndAScaledFrame) {
    const int frame = GetParam().frames;
    hook = [](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m != WM_MEASUREITEM) return std::nullopt;
        reinterpret_cast<MEASUREITEMSTRUCT*>(l)->itemHeight = 40;
        return TRUE;
    };
    HWND combo = MakeChild(controls::kComboBoxClass, "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED,
                           {0, 0, Scaled(145), Scaled(200)});
    RECT window{};
    GetWindowRect(combo, &window);
    EXPECT_EQ(window.bottom - window.top, 40 + frame);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(SendMessageA(combo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info)));
    EXPECT_EQ(info.rcItem.top, frame / 2);
    EXPECT_EQ(info.rcItem.bottom - info.rcItem.top, 40);
}

INSTANTIATE_TEST_SUITE_P(Densities, DensityLookTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::to_string(info.param.dpi) + "dpi"; });

} // namespace
} // namespace plush::test
