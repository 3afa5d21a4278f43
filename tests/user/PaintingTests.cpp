// Painting on request: update regions coalescing into one WM_PAINT, parents
// before children, WM_SETREDRAW, erasing, and a screenshot checked pixel for pixel.
#include "UserTestSupport.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/raster/Kernels.h"
#include "platform/user/WindowTree.h"
#include "tests/support/TestOutput.h"

namespace plush::test {
namespace {

using Seq = std::vector<UINT>;

// Drives windows through the window API and checks what comes of it: the paint messages and their
// order, the pixels the headless display composes, and the rectangles it is given to present. Most
// tests follow one path: make windows, call PumpUntilIdle so the first paint is over, clear what
// was recorded, make one change, pump again and compare. Painting waits for the pump, so a check
// made before it would see the old state. Tests that need their own answer to WM_PAINT set hook,
// where an empty optional declines the message.
class Painting : public UserTest {
  protected:
    // Every WM_PAINT is answered with BeginPaint/EndPaint; the paint rectangles are kept.
    void PaintRecording() {
        // BeginPaint is what validates the update region; without it the region would stay pending
        // and WM_PAINT would come again. The hook is not tied to one window, so the order of
        // entries is the order of painting across windows.
        hook = [this](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m != WM_PAINT) return std::nullopt;
            PAINTSTRUCT ps;
            BeginPaint(h, &ps);
            painted.push_back({h, ps.rcPaint});
            EndPaint(h, &ps);
            return 0;
        };
    }
    // Window and bounding box of its update region in client coordinates, oldest first. The first
    // showing adds entries too, so tests clear it after their first pump.
    std::vector<std::pair<HWND, RECT>> painted;
};

TEST_F(Painting, InvalidationsCoalesceIntoOnePaint) {
    PaintRecording();
    HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    user::PumpUntilIdle();
    painted.clear();
    // The first and third rectangles overlap and the second lies apart. The box around all three
    // takes its right edge 30 and bottom edge 40 from the second, which gives the (0,0)-(30,40)
    // expected below.
    for (RECT r : {RECT{0, 0, 10, 10}, RECT{20, 20, 30, 40}, RECT{5, 5, 15, 15}})
        InvalidateRect(top, &r, FALSE);
    user::PumpUntilIdle();
    // ASSERT rather than EXPECT, because the next line indexes the first entry.
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_EQ(painted[0].second, (RECT{0, 0, 30, 40}));
    user::PumpUntilIdle();
    EXPECT_EQ(painted.size(), 1u); // validated: nothing more to paint
}

TEST_F(Painting, ParentsPaintBeforeChildren) {
    PaintRecording();
    HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND child = MakeChild(top, WS_VISIBLE, {10, 10, 30, 30});
    HWND grandchild = MakeChild(child, WS_VISIBLE, {2, 2, 8, 8});
    user::PumpUntilIdle();
    painted.clear();
    // Invalidated deepest first, the reverse of the expected order, so the result can only come
    // from the window tree and not from the order of the calls.
    InvalidateRect(grandchild, nullptr, FALSE);
    InvalidateRect(child, nullptr, FALSE);
    InvalidateRect(top, nullptr, FALSE);
    user::PumpUntilIdle();
    ASSERT_EQ(painted.size(), 3u);
    EXPECT_EQ(painted[0].first, top);
    EXPECT_EQ(painted[1].first, child);
    EXPECT_EQ(painted[2].first, grandchild);
}

// A parent that does not clip its children paints over them, so invalidating it reaches
// them too; one with WS_CLIPCHILDREN leaves them alone unless RDW_ALLCHILDREN asks.
TEST_F(Painting, InvalidatingAParentReachesTheChildrenItPaintsOver) {
    PaintRecording();
    struct Case {
        const char* name;
        DWORD parentStyle;
        UINT flags;
        // Number of WM_PAINT messages over both windows: 2 means parent and child, 1 the parent
        // alone.
        size_t paints;
    };
    const Case cases[] = {
        {"parent without clipping", 0, RDW_INVALIDATE, 2},
        {"parent without clipping, no children", 0, RDW_INVALIDATE | RDW_NOCHILDREN, 1},
        {"clipping parent", WS_CLIPCHILDREN, RDW_INVALIDATE, 1},
        {"clipping parent, all children", WS_CLIPCHILDREN, RDW_INVALIDATE | RDW_ALLCHILDREN, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND top = MakeTop(WS_POPUP | WS_VISIBLE | c.parentStyle, {0, 0, 100, 100});
        MakeChild(top, WS_VISIBLE, {10, 10, 30, 30});
        user::PumpUntilIdle();
        painted.clear();
        // With neither rectangle nor region the whole client area is invalidated, so the child at
        // (10,10)-(30,30) lies inside the area and only style and flags decide whether it is
        // reached.
        RedrawWindow(top, nullptr, nullptr, c.flags);
        user::PumpUntilIdle();
        EXPECT_EQ(painted.size(), c.paints);
        DestroyWindow(top);
    }
}

TEST_F(Painting, SetRedrawSuppressesAndRestoresPainting) {
    PaintRecording();
    HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 40, 40});
    user::PumpUntilIdle();
    painted.clear();
    SendMessageA(top, WM_SETREDRAW, FALSE, 0);
    // Made while redraw is off, this must leave nothing behind: no WM_PAINT now, and none once
    // redraw is on again.
    InvalidateRect(top, nullptr, TRUE);
    HDC dc = GetDC(top);
    RECT all{0, 0, 40, 40};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &all, red); // draws nothing while redraw is off
    ReleaseDC(top, dc);
    user::PumpUntilIdle();
    EXPECT_TRUE(painted.empty());
    raster::Surface shown = Headless().ComposeScreen();
    // A fill that got through would give a red component of 255 here. The check relies on the
    // background having some other red value.
    EXPECT_NE(raster::PixelR(shown.At(5, 5)), 255);

    // Switching it on repaints nothing by itself: the invalidation made while it was off is gone.
    SendMessageA(top, WM_SETREDRAW, TRUE, 0);
    user::PumpUntilIdle();
    EXPECT_TRUE(painted.empty());
    // A fresh invalidation shows that painting really is back, so the empty result before it was
    // not just a window still switched off.
    InvalidateRect(top, nullptr, TRUE);
    user::PumpUntilIdle();
    EXPECT_EQ(painted.size(), 1u);
    DeleteObject(red);
}

TEST_F(Painting, EraseComesInsideBeginPaint) {
    HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 40, 40});
    user::PumpUntilIdle();
    struct Case {
        const char* name;
        BOOL erase;
        Seq expected;
    };
    // The log keeps order of arrival. WM_ERASEBKGND after WM_PAINT means the erase was sent while
    // the paint was being handled; one sent by InvalidateRect itself would come first.
    const Case cases[] = {
        {"erase", TRUE, {WM_PAINT, WM_ERASEBKGND}},
        {"no erase", FALSE, {WM_PAINT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLog();
        InvalidateRect(top, nullptr, c.erase);
        user::PumpUntilIdle();
        EXPECT_EQ(Sequence(top), c.expected);
    }
}

TEST_F(Painting, FrameChangeRepaintsTheFrame) {
    HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 40, 40});
    user::PumpUntilIdle();
    ClearLog();
    // The other flags hold place, size, z-order and activation still, leaving the frame change as
    // the only effect, so the zeros passed as coordinates are not used.
    SetWindowPos(top, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    user::PumpUntilIdle();
    // Only the frame waits: WM_NCPAINT comes without a WM_PAINT.
    EXPECT_EQ(Only(top, {WM_NCCALCSIZE, WM_PAINT, WM_NCPAINT}), (Seq{WM_NCCALCSIZE, WM_NCPAINT}));
}

// ---- A screenshot of a window with children, right pixel for pixel ----

raster::Pixel Opaque(COLORREF c) {
    // A COLORREF keeps red in its low byte while a pixel keeps blue there, so the components are
    // taken apart and put together again. RGB(255, 0, 0) is 0x0000FF as a COLORREF and has
    // 0xFF0000 in the low 24 bits of the pixel.
    return raster::MakePixel(GetBValue(c), GetGValue(c), GetRValue(c), 255);
}

void FillExpected(raster::Surface& s, int l, int t, int r, int b, COLORREF c) {
    // Right and bottom edges are exclusive, as in a RECT: (11,21)-(69,59) covers columns 11 to 68
    // and rows 21 to 58.
    raster::Fill(s, {l, t, r, b}, Opaque(c), s.Bounds());
}

// The sunken client edge: outer ring shadow / highlight, inner ring dark shadow / light;
// top-left colours run along the top row (but its last pixel) and the left column.
void ExpectedRing(raster::Surface& s, int l, int t, int r, int b, COLORREF topLeft, COLORREF bottomRight) {
    // The four strips do not overlap, so their order does not matter. The top right and bottom
    // left corner pixels both take the bottom-right colour. For (16,26)-(36,38) the top strip
    // covers columns 16 to 34, and pixel (35,26) belongs to the right column.
    FillExpected(s, l, t, r - 1, t + 1, topLeft);
    FillExpected(s, l, t + 1, l + 1, b - 1, topLeft);
    FillExpected(s, r - 1, t, r, b, bottomRight);
    FillExpected(s, l, b - 1, r - 1, b, bottomRight);
}

// Compares the colour bits only and ignores alpha. The loops follow the size of a, so b must be at
// least as large. The first difference is the topmost, then leftmost; firstX and firstY are left
// untouched when there is none.
int CountDifferences(const raster::Surface& a, const raster::Surface& b, int* firstX, int* firstY) {
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if ((a.At(x, y) & 0xFFFFFF) != (b.At(x, y) & 0xFFFFFF)) {
                if (n++ == 0) *firstX = x, *firstY = y;
            }
    return n;
}

TEST_F(Painting, ScreenshotOfAWindowWithChildren) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
    wc.lpszClassName = "PlushWhite";
    ASSERT_NE(RegisterClassExA(&wc), 0);

    HWND top = MakeTop(WS_POPUP | WS_VISIBLE | WS_BORDER, {10, 20, 70, 60});
    HWND edged = CreateWindowExA(WS_EX_CLIENTEDGE, "PlushWhite", "", WS_CHILD | WS_VISIBLE, 5, 5, 20, 12, top,
                                 nullptr, nullptr, nullptr);
    HWND red = MakeChild(top, WS_VISIBLE, {30, 25, 50, 45}, 2); // runs past the parent's client bottom
    ASSERT_TRUE(edged && red);
    HBRUSH redBrush = CreateSolidBrush(RGB(255, 0, 0));
    hook = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h != red || m != WM_PAINT) return std::nullopt;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        RECT all{-100, -100, 100, 100};
        FillRect(dc, &all, redBrush);
        EndPaint(h, &ps);
        return 0;
    };
    user::PumpUntilIdle();
    raster::Surface screen = Headless().ComposeScreen();
    Headless().WriteScreenshot(OutputPath("user-window-with-children.png"));

    raster::Surface expected(1024, 768);
    raster::Fill(expected, expected.Bounds(), display::kDesktopColor, expected.Bounds());
    ExpectedRing(expected, 10, 20, 70, 60, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
    FillExpected(expected, 11, 21, 69, 59, GetSysColor(COLOR_BTNFACE));
    ExpectedRing(expected, 16, 26, 36, 38, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
    ExpectedRing(expected, 17, 27, 35, 37, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
    FillExpected(expected, 18, 28, 34, 36, GetSysColor(COLOR_WINDOW));
    FillExpected(expected, 41, 46, 61, 59, RGB(255, 0, 0));

    int x = -1, y = -1;
    EXPECT_EQ(CountDifferences(screen, expected, &x, &y), 0) << "first difference at " << x << "," << y;
    DeleteObject(redBrush);
}

TEST_F(Painting, ARegionInvalidatesExactlyItsPixels) {
    HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 40, 40});
    user::PumpUntilIdle();
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    hook = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m != WM_PAINT) return std::nullopt;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        // The fill covers the whole client area, so the pixels that turn red are exactly those the
        // paint DC lets through.
        RECT all{0, 0, 40, 40};
        FillRect(dc, &all, red);
        EndPaint(h, &ps);
        return 0;
    };
    // Two corners of a square; the rectangle beside the region is ignored.
    HRGN region = CreateRectRgn(0, 0, 10, 10);
    HRGN second = CreateRectRgn(20, 20, 30, 30);
    // The result goes into the first region, and both handles remain the test's to delete.
    CombineRgn(region, region, second, RGN_OR);
    RECT ignored{0, 0, 40, 40};
    RedrawWindow(top, &ignored, region, RDW_INVALIDATE);
    user::PumpUntilIdle();
    raster::Surface screen = Headless().ComposeScreen();
    // The region's bounding box is (0,0)-(30,30). Points (15,15) and (25,5) lie in that box but
    // outside the region, so they catch an update area kept as a box. Points (9,9) and (10,10) sit
    // on either side of the exclusive corner.
    const std::pair<POINT, bool> cases[] = {{{5, 5}, true},   {{25, 25}, true}, {{15, 15}, false},
                                            {{25, 5}, false}, {{9, 9}, true},   {{10, 10}, false},
                                            {{35, 35}, false}};
    for (auto [pt, isRed] : cases)
        EXPECT_EQ((screen.At(pt.x, pt.y) & 0xFFFFFF) == 0xFF0000u, isRed) << pt.x << "," << pt.y;
    DeleteObject(region);
    DeleteObject(second);
    DeleteObject(red);
}

// The headless display, remembering what each Present call was asked to copy.
class RecordingDisplay : public display::HeadlessDisplay {
  public:
    // The span only views the caller's rectangles, so they are copied before the call returns.
    // Forwarding to the base keeps ComposeScreen working on this display.
    void Present(display::SurfaceId id, const raster::Surface& pixels,
                 std::span<const raster::Rect> dirty) override {
        presented.emplace_back(dirty.begin(), dirty.end());
        HeadlessDisplay::Present(id, pixels, dirty);
    }
    // One entry for each Present call, holding its rectangles in window coordinates.
    std::vector<std::vector<raster::Rect>> presented;
};

TEST_F(Painting, OnlyDirtyPartsArePresented) {
    auto owned = std::make_unique<RecordingDisplay>();
    // SetDisplay takes over ownership, so this plain pointer is kept to read the record
    // afterwards.
    RecordingDisplay* d = owned.get();
    user::SetDisplay(std::move(owned));
    HWND top = MakeTop(WS_POPUP | WS_VISIBLE | WS_BORDER, {100, 100, 140, 140});
    HWND child = MakeChild(top, WS_VISIBLE, {10, 10, 20, 20});
    user::PumpUntilIdle();
    ASSERT_FALSE(d->presented.empty());
    EXPECT_EQ(d->presented.back(), (std::vector<raster::Rect>{{0, 0, 40, 40}})); // first showing: all
    d->presented.clear();
    user::PumpUntilIdle();
    EXPECT_TRUE(d->presented.empty()); // nothing changed, nothing presented

    // The child's client area is at (11, 11) in the window: a repaint of its (2,3)-(5,6)
    // presents that part alone.
    RECT part{2, 3, 5, 6};
    InvalidateRect(child, &part, TRUE);
    user::PumpUntilIdle();
    ASSERT_EQ(d->presented.size(), 1u);
    // 11 + 2 = 13 and 11 + 3 = 14 give the top left, 11 + 5 = 16 and 11 + 6 = 17 the bottom right.
    EXPECT_EQ(d->presented[0], (std::vector<raster::Rect>{{13, 14, 16, 17}}));

    // Drawing through a DC outside any paint is presented too, once the queue is empty.
    d->presented.clear();
    HDC dc = GetDC(top);
    RECT one{0, 0, 2, 2};
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(dc, &one, blue);
    ReleaseDC(top, dc);
    DeleteObject(blue);
    user::PumpUntilIdle();
    ASSERT_EQ(d->presented.size(), 1u);
    // The DC counts from the client area, which the border puts at (1,1) in the window; on the
    // screen that is (101,101), the pixel read next.
    EXPECT_EQ(d->presented[0], (std::vector<raster::Rect>{{1, 1, 3, 3}}));
    EXPECT_EQ(d->ComposeScreen().At(101, 101) & 0xFFFFFF, 0x0000FFu);
}

// Draws that together make one rectangle, as a face's bands do, present as that rectangle;
// others keep their own, so no pixel that was not drawn is presented.
TEST_F(Painting, DrawsThatMakeOneRectanglePresentAsOne) {
    struct Case {
        const char* name;
        std::vector<RECT> draws; // window coordinates, drawn in this order
        std::vector<raster::Rect> presented;
    };
    // In "the middle last" the first two draws do not touch until the third joins them, so
    // rectangles already kept must be looked at again. "Apart" leaves column 4 undrawn. In "not
    // the same rows" a joined box would take in row 0 of columns 4 to 7, which was not drawn.
    const Case cases[] = {
        {"bands side by side", {{0, 0, 4, 6}, {4, 0, 20, 6}, {20, 0, 24, 6}}, {{0, 0, 24, 6}}},
        {"the middle last", {{0, 0, 4, 6}, {20, 0, 24, 6}, {4, 0, 20, 6}}, {{0, 0, 24, 6}}},
        {"stacked", {{2, 0, 8, 3}, {2, 3, 8, 9}}, {{2, 0, 8, 9}}},
        {"overlapping rows", {{0, 0, 6, 4}, {3, 0, 10, 4}}, {{0, 0, 10, 4}}},
        {"apart", {{0, 0, 4, 4}, {5, 0, 9, 4}}, {{0, 0, 4, 4}, {5, 0, 9, 4}}},
        {"not the same rows", {{0, 0, 4, 4}, {4, 1, 8, 4}}, {{0, 0, 4, 4}, {4, 1, 8, 4}}},
    };
    auto owned = std::make_unique<RecordingDisplay>();
    RecordingDisplay* d = owned.get();
    user::SetDisplay(std::move(owned));
    HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 40, 40});
    user::PumpUntilIdle();
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    for (const Case& c : cases) {
        d->presented.clear();
        HDC dc = GetWindowDC(top);
        for (const RECT& r : c.draws)
            FillRect(dc, &r, brush);
        ReleaseDC(top, dc);
        user::PumpUntilIdle();
        // Separate rectangles still arrive in one call; joining affects only how many it carries.
        ASSERT_EQ(d->presented.size(), 1u) << c.name;
        EXPECT_EQ(d->presented[0], c.presented) << c.name;
    }
    DeleteObject(brush);
}

TEST_F(Painting, PaintingLeavesNoGdiObjectBehind) {
    HWND top = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 200, 100});
    MakeChild(top, WS_VISIBLE | WS_BORDER, {5, 5, 50, 30}, 1, WS_EX_CLIENTEDGE);
    user::PumpUntilIdle();
    // Counted after the first paint, so objects made once and kept from then on are part of the
    // baseline.
    std::size_t before = gdi::LiveObjectCount();
    // Asks for frame, background and children together, so each of these paths runs between the
    // two counts.
    RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    user::PumpUntilIdle();
    EXPECT_EQ(gdi::LiveObjectCount(), before);
}

TEST_F(Painting, CaretIsDrawnByInvertingAndBlinks) {
    HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 40, 40});
    user::PumpUntilIdle();
    const raster::Pixel face = Opaque(GetSysColor(COLOR_BTNFACE)) & 0xFFFFFF;
    // Inverting also flips the bits above the colour, hence the second mask.
    const raster::Pixel inverted = ~face & 0xFFFFFF;
    // Composes the screen anew for each pixel, so a reading is never left over from before the
    // last pump.
    auto at = [&](int x, int y) { return Headless().ComposeScreen().At(x, y) & 0xFFFFFF; };
    ASSERT_TRUE(CreateCaret(top, nullptr, 2, 10));
    SetCaretPos(5, 6);
    user::PumpUntilIdle();
    EXPECT_EQ(at(5, 6), face); // hidden until shown
    ShowCaret(top);
    user::PumpUntilIdle();
    EXPECT_EQ(at(5, 6), inverted);
    // A caret of 2 by 10 at (5,6) covers columns 5 and 6 and rows 6 to 15. This is its last pixel;
    // the next two checks lie just outside it, to the right and below.
    EXPECT_EQ(at(6, 15), inverted);
    EXPECT_EQ(at(7, 6), face);
    EXPECT_EQ(at(5, 16), face);
    // The display's clock is moved by hand, so the blink needs no real waiting.
    Headless().AdvanceTime(GetCaretBlinkTime());
    user::PumpUntilIdle();
    EXPECT_EQ(at(5, 6), face); // blinked off
    Headless().AdvanceTime(GetCaretBlinkTime());
    user::PumpUntilIdle();
    EXPECT_EQ(at(5, 6), inverted);
    // A repaint under the caret keeps it drawn once, not twice.
    InvalidateRect(top, nullptr, TRUE);
    user::PumpUntilIdle();
    // Inverting twice gives the face colour back, so a caret drawn a second time would show up
    // here as missing.
    EXPECT_EQ(at(5, 6), inverted);
    HideCaret(top);
    user::PumpUntilIdle();
    EXPECT_EQ(at(5, 6), face);
    EXPECT_TRUE(DestroyCaret());
}

TEST_F(Painting, ScreenDCMeasuresText) {
    std::size_t before = gdi::LiveObjectCount();
    HDC dc = GetDC(nullptr);
    ASSERT_NE(dc, nullptr);
    SIZE size{};
    EXPECT_TRUE(GetTextExtentPoint32A(dc, "Hello", 5, &size));
    EXPECT_GT(size.cx, 0);
    EXPECT_EQ(ReleaseDC(nullptr, dc), 1);
    EXPECT_EQ(ReleaseDC(nullptr, dc), 0); // once only
    // Compared with the count from before GetDC, so the DC and whatever measuring the text needed
    // must be gone.
    EXPECT_EQ(gdi::LiveObjectCount(), before);
}

} // namespace
} // namespace plush::test

namespace plush::test {
namespace {

// A DC kept by its caller draws where its window is now: got while the window was hidden,
// it draws once the window shows, and after a move it draws at the new place.
TEST_F(Painting, AHeldDcFollowsItsWindow) {
    HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND child = MakeChild(top, 0, {10, 10, 30, 30});
    user::PumpUntilIdle();
    HDC held = GetDC(child);
    ASSERT_NE(held, nullptr);
    const RECT corner{0, 0, 5, 5};
    // Read from the top-level window's pixels, where the child's DC draws.
    auto topPixel = [&](int x, int y) {
        const raster::Pixel p = user::FindWindow(top)->surface->pixels.Row(y)[x];
        return RGB(raster::PixelR(p), raster::PixelG(p), raster::PixelB(p));
    };
    ShowWindow(child, SW_SHOWNOACTIVATE);
    user::PumpUntilIdle();
    FillRect(held, &corner, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(topPixel(12, 12), RGB(0, 0, 0));
    MoveWindow(child, 50, 60, 20, 20, TRUE);
    user::PumpUntilIdle();
    FillRect(held, &corner, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    EXPECT_EQ(topPixel(52, 62), RGB(128, 128, 128));
    EXPECT_NE(topPixel(12, 12), RGB(128, 128, 128));
    // Hidden again, it draws nothing.
    ShowWindow(child, SW_HIDE);
    user::PumpUntilIdle();
    const COLORREF before = topPixel(52, 62);
    FillRect(held, &corner, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(topPixel(52, 62), before);
    ReleaseDC(child, held);
}

} // namespace
} // namespace plush::test
