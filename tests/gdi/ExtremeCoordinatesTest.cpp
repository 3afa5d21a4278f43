// Coordinates at the edges of the int range reach the drawing calls from
// outside input (forms, scripts, a user's owner-draw code): they are held in
// GDI's ±2^29 range, so no sum with an origin or an extent overflows, and what
// lies that far out simply is not drawn.
#include <climits>

#include "tests/gdi/GdiFixture.h"

namespace plush::gdi::test {
namespace {

class ExtremeCoordinates : public GdiTest {};

TEST_F(ExtremeCoordinates, OriginsAreHeldInRangeAndStillDraw) {
    MemoryCanvas canvas(8, 8, 0xFF000000);
    const struct {
        const char* name;
        int x, y, dx, dy; // the origin set, then an offset added to it
        POINT expected;
    } cases[] = {
        {"near the top", INT_MAX - 1, 0, 20, 0, {1 << 29, 0}},
        {"near the bottom", 0, INT_MIN + 1, 0, -20, {0, -(1 << 29)}},
        {"offset across the range", -(1 << 29), 1 << 29, INT_MAX, INT_MIN, {1 << 29, -(1 << 29)}},
    };
    for (const auto& c : cases) {
        SetViewportOrgEx(canvas.dc(), c.x, c.y, nullptr);
        OffsetViewportOrgEx(canvas.dc(), c.dx, c.dy, nullptr);
        POINT p{};
        GetViewportOrgEx(canvas.dc(), &p);
        EXPECT_EQ(p.x, c.expected.x) << c.name;
        EXPECT_EQ(p.y, c.expected.y) << c.name;
        SetWindowOrgEx(canvas.dc(), c.x, c.y, nullptr);
        GetWindowOrgEx(canvas.dc(), &p);
        EXPECT_LE(std::abs(p.x), 1 << 29) << c.name;
        EXPECT_LE(std::abs(p.y), 1 << 29) << c.name;
    }
    // Back at the origin, the DC draws as before.
    SetViewportOrgEx(canvas.dc(), 0, 0, nullptr);
    SetWindowOrgEx(canvas.dc(), 0, 0, nullptr);
    const RECT r{1, 1, 3, 3};
    FillRect(canvas.dc(), &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(canvas.at(1, 1), 0x00FFFFFFu);
    EXPECT_EQ(canvas.at(3, 3), 0xFF000000u);
}

TEST_F(ExtremeCoordinates, TextCallsFarOutDrawNothingAndMeasureInRange) {
    MemoryCanvas canvas(16, 16, 0xFF000000);
    const char* text = "Item 2";
    const RECT rects[] = {{INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX},
                          {INT_MIN, INT_MIN, INT_MIN + 3, INT_MIN + 3},
                          {INT_MIN, 0, INT_MAX, 12},
                          {INT_MAX, 0, INT_MIN, 12}};
    for (const RECT& given : rects) {
        for (UINT format :
             {DT_LEFT, DT_CENTER | DT_VCENTER | DT_SINGLELINE, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE,
              DT_END_ELLIPSIS | DT_SINGLELINE, DT_WORDBREAK}) {
            RECT r = given;
            DrawTextA(canvas.dc(), text, -1, &r, format);
            RECT measured = given;
            DrawTextA(canvas.dc(), text, -1, &measured, format | DT_CALCRECT);
            EXPECT_GE(measured.right, measured.left) << format;
            EXPECT_LE(std::abs(measured.left), 1 << 30) << format; // the range plus at most a line of text
        }
        ExtTextOutA(canvas.dc(), given.left, given.top, ETO_OPAQUE | ETO_CLIPPED, &given, text, 6, nullptr);
    }
    const INT advances[] = {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    ExtTextOutA(canvas.dc(), INT_MAX - 1, 0, 0, nullptr, text, 6, advances);
    SetTextAlign(canvas.dc(), TA_UPDATECP | TA_RIGHT | TA_BOTTOM);
    MoveToEx(canvas.dc(), INT_MIN + 1, INT_MIN + 1, nullptr);
    TextOutA(canvas.dc(), 0, 0, text, 6);
    TextOutA(canvas.dc(), 0, 0, text, 6);
    // Everything asked for lies far off the 16 × 16 bitmap, except the band of the third
    // rectangle, where only the text rows may be inked.
    for (int y = 13; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(canvas.at(x, y), 0xFF000000u) << x << "," << y;
}

} // namespace
} // namespace plush::gdi::test
