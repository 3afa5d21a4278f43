// The drawing guards make their closing call on every way out of a scope, a raise
// included: the previous object selected back, the DC's state restored, objects and
// memory DCs deleted (the live-object count), and nothing done for a failed opening.
#include <stdexcept>

#include "platform/gdi/GdiGuards.h"
#include "tests/gdi/GdiFixture.h"

namespace plush::gdi::test {
namespace {

class Guards : public GdiTest {};

TEST_F(Guards, SelectedObjectIsPutBackAlsoWhenTheScopeRaises) {
    MemoryCanvas canvas(4, 4);
    HGDIOBJ before = GetCurrentObject(canvas.dc(), OBJ_BRUSH);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    try {
        ScopedSelectObject selected(canvas.dc(), red);
        EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_BRUSH), red);
        EXPECT_EQ(selected.Previous(), before);
        throw std::runtime_error("drawing failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_BRUSH), before);
    DeleteObject(red);
}

TEST_F(Guards, NullObjectSelectsAndRestoresNothing) {
    MemoryCanvas canvas(4, 4);
    HGDIOBJ before = GetCurrentObject(canvas.dc(), OBJ_FONT);
    {
        ScopedSelectObject selected(canvas.dc(), nullptr);
        EXPECT_EQ(selected.Previous(), nullptr);
    }
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_FONT), before);
}

TEST_F(Guards, SavedStateComesBack) {
    MemoryCanvas canvas(4, 4);
    SetBkMode(canvas.dc(), OPAQUE);
    SetTextColor(canvas.dc(), RGB(1, 2, 3));
    {
        ScopedSaveDC saved(canvas.dc());
        SetBkMode(canvas.dc(), TRANSPARENT);
        SetTextColor(canvas.dc(), RGB(9, 9, 9));
        IntersectClipRect(canvas.dc(), 0, 0, 1, 1);
    }
    EXPECT_EQ(GetBkMode(canvas.dc()), OPAQUE);
    EXPECT_EQ(GetTextColor(canvas.dc()), RGB(1, 2, 3));
    RECT clip{};
    EXPECT_NE(GetClipBox(canvas.dc(), &clip), NULLREGION);
    EXPECT_EQ(clip.right, 4) << "the clip of before the scope";
}

// SaveDC fails on a bad or stale handle, so the guard has nothing to restore: a live DC,
// also one that took the stale handle's slot, keeps what was done to it in the scope.
TEST_F(Guards, SaveOnABadDcRestoresNothing) {
    HDC bad = reinterpret_cast<HDC>(static_cast<std::uintptr_t>(0x4321));
    EXPECT_EQ(SaveDC(bad), 0);
    HDC stale = nullptr;
    {
        MemoryCanvas gone(4, 4);
        stale = gone.dc();
    }
    MemoryCanvas canvas(4, 4);
    SetBkMode(canvas.dc(), OPAQUE);
    for (HDC dc : {bad, stale}) {
        {
            ScopedSaveDC saved(dc);
            SetBkMode(canvas.dc(), TRANSPARENT);
        }
        EXPECT_EQ(GetBkMode(canvas.dc()), TRANSPARENT) << "nothing restored on the live DC";
        EXPECT_FALSE(RestoreDC(canvas.dc(), -1)) << "nothing saved on it either";
        SetBkMode(canvas.dc(), OPAQUE);
    }
}

TEST_F(Guards, ObjectsAndMemoryDcsAreDeletedAtTheEnd) {
    const std::size_t before = LiveObjectCount();
    {
        ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(RGB(0, 0, 255)));
        ScopedMemoryDC dc(nullptr);
        ASSERT_NE(brush.Get(), nullptr);
        ASSERT_NE(dc.Get(), nullptr);
        EXPECT_EQ(LiveObjectCount(), before + 2);
        EXPECT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
    }
    EXPECT_EQ(LiveObjectCount(), before);
}

TEST_F(Guards, AFailedCreationIsNotDeleted) {
    ScopedGdiObject<HBITMAP> none(nullptr);
    EXPECT_EQ(none.Get(), nullptr);
}

} // namespace
} // namespace plush::gdi::test
