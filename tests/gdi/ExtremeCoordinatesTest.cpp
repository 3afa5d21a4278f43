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

} // namespace
} // namespace plush::gdi::test
