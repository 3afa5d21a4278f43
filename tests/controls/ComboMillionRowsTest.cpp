// A million rows: each is measured once as it is added, and opening, scrolling
// and hovering draw only the rows that show, exactly as with a hundred rows.
#include "ComboTestSupport.h"

namespace plush::test {
namespace {

constexpr DWORD kVariable = CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS | WS_VSCROLL;

class MillionRows : public ComboTest {
  protected:
    struct Work {
        long measures = 0;
        long openDraws = 0;
        long scrollDraws = 0;
        long hoverDraws = 0;
        int topAfterScroll = 0;
    };

    // Fills a combo with `rows` rows, then opens it, drags the thumb to the end and hovers a row.
    Work Run(int rows) {
        recording = false;
        HWND combo = MakeCombo(kVariable, 20, 20);
        Send(combo, CB_SETMINVISIBLE, 10);
        measureCount = 0;
        char text[32];
        for (int i = 0; i < rows; ++i) {
            std::snprintf(text, sizeof text, "Row %d", i);
            AddString(combo, text);
        }
        Work w;
        w.measures = measureCount;
        user::PumpUntilIdle();
        drawCount = 0;
        Send(combo, CB_SHOWDROPDOWN, TRUE);
        user::PumpUntilIdle();
        w.openDraws = drawCount;
        HWND list = ListOf(combo);
        RECT lr = ScreenRect(list);
        user::ScrollBarParts parts = user::ScrollBarGeometry(list, SB_VERT);
        int x = (parts.thumb.left + parts.thumb.right) / 2, y = (parts.thumb.top + parts.thumb.bottom) / 2;
        drawCount = 0;
        Pointer(display::EventType::MouseDown, {lr.left + x, lr.top + y});
        Pointer(display::EventType::MouseMove, {lr.left + x, lr.bottom + 50});
        Pointer(display::EventType::MouseUp, {lr.left + x, lr.bottom + 50});
        w.scrollDraws = drawCount;
        w.topAfterScroll = static_cast<int>(Send(combo, CB_GETTOPINDEX));
        drawCount = 0;
        MoveTo(list, 20, 15);
        w.hoverDraws = drawCount;
        DestroyWindow(combo);
        recording = true;
        return w;
    }
};

TEST_F(MillionRows, WorkDoesNotGrowWithTheRows) {
    Work small = Run(100);
    Work large = Run(1000000);
    EXPECT_EQ(small.measures, 100);
    EXPECT_EQ(large.measures, 1000000);
    // Ten 20-pixel rows show; the thumb dragged to the end in one move repaints them once; the
    // hover redraws only the newly highlighted row (nothing was highlighted before).
    EXPECT_EQ(small.openDraws, 10);
    EXPECT_EQ(large.openDraws, 10);
    EXPECT_EQ(small.topAfterScroll, 90);
    EXPECT_EQ(large.topAfterScroll, 1000000 - 10);
    EXPECT_EQ(small.scrollDraws, 10);
    EXPECT_EQ(large.scrollDraws, 10);
    EXPECT_EQ(small.hoverDraws, 1);
    EXPECT_EQ(large.hoverDraws, 1);
}

} // namespace
} // namespace plush::test
