// CB_INITSTORAGE and LB_INITSTORAGE reserve room for the rows to come: once reserved, adding
// them moves no row and grows no array, so a long fill touches each row's memory once.
#include "ComboTestSupport.h"
#include "tests/support/AllocationCount.h"

namespace plush::test {
namespace {

constexpr DWORD kVariable = CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS | WS_VSCROLL;

class InitStorage : public ComboTest {
  protected:
    // Allocations made while adding `rows` short rows ("Row 1" ...), after reserving `reserve`.
    long AllocationsToAdd(DWORD style, int rows, int reserve) {
        recording = false;
        HWND combo = MakeCombo(style, 20, 20);
        if (reserve > 0) {
            EXPECT_GE(Send(combo, CB_INITSTORAGE, static_cast<WPARAM>(reserve), 0), reserve);
        }
        char text[32];
        const long before = AllocationsSoFar();
        for (int i = 0; i < rows; ++i) {
            std::snprintf(text, sizeof text, "Row %d", i + 1);
            AddString(combo, text);
        }
        const long made = AllocationsSoFar() - before;
        EXPECT_EQ(Send(combo, CB_GETCOUNT), rows);
        DestroyWindow(combo);
        recording = true;
        return made;
    }
};

TEST_F(InitStorage, ReservedRowsAreAddedWithoutGrowingAnyArray) {
    constexpr int kRows = 5000;
    for (DWORD style : {kVariable, static_cast<DWORD>(CBS_DROPDOWNLIST | WS_VSCROLL)}) {
        const long grown = AllocationsToAdd(style, kRows, 0);
        const long reserved = AllocationsToAdd(style, kRows, kRows);
        // Doubling arrays allocate a dozen times over 5000 rows; reserved, none of them does.
        EXPECT_LT(reserved, grown) << "style " << style;
        EXPECT_LE(reserved, 2) << "style " << style << " (" << grown << " without reserving)";
    }
}

// Rows of one fixed height keep no height each: only the row array grows, doubling (about
// log2(5000) = 13 times), where the heights and their sums would add as many again each.
TEST_F(InitStorage, FixedRowsGrowOnlyTheRowArray) {
    const long grown = AllocationsToAdd(CBS_DROPDOWNLIST | WS_VSCROLL, 5000, 0);
    EXPECT_LE(grown, 16);
}

// A reservation past what the process could hold is cut down, not a crash.
TEST_F(InitStorage, AHugeReservationIsHeldWithinReach) {
    HWND combo = MakeCombo(kVariable, 20, 20);
    const LRESULT reserved = Send(combo, CB_INITSTORAGE, ~WPARAM{0}, 0);
    EXPECT_TRUE(reserved >= 0 || reserved == CB_ERRSPACE) << reserved;
    EXPECT_EQ(AddString(combo, "one"), 0);
    DestroyWindow(combo);
}

} // namespace
} // namespace plush::test
