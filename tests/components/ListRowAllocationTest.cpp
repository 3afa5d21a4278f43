// Painting list rows over and over, as a list does while the pointer moves over it: once a
// row's text has been drawn, drawing its rows again makes no heap allocation.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "components/PlushComboBox.h"
#include "platform/vcl/controls/ControlMessages.h"
#include "platform/win32/Controls.h"
#include "tests/components/PlushControlSupport.h"

namespace {

// Every operator new in this program counts here; the test reads the count around the rows.
std::atomic<long> g_allocations{0};

// Out of line, so the compiler never sees new's memory handed straight to free.
[[gnu::noinline]] void Release(void* p) noexcept {
    std::free(p);
}

} // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
// The library's temporary buffers (stable_sort) ask for memory without exceptions.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    Release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    Release(p);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}

namespace plush::components::test {
namespace {

class TRowText : public TPlushComboBox {
  public:
    using TPlushComboBox::DrawPlushItem;
    using TPlushComboBox::TPlushComboBox;
};

class ListRowAllocations : public PlushControlTest {};

void DrawRow(TRowText& combo, HDC dc, int row) {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_COMBOBOX;
    item.itemID = static_cast<UINT>(row);
    item.itemAction = ODA_DRAWENTIRE;
    item.hDC = dc;
    item.rcItem = {0, 0, 101, 20};
    TMessage m{};
    m.Msg = CN_DRAWITEM;
    m.LParam = reinterpret_cast<LPARAM>(&item);
    combo.DrawPlushItem(m);
}

TEST_F(ListRowAllocations, RowsDrawnAgainAllocateNothing) {
    auto* combo = new TRowText(Form());
    combo->SetParent(Form());
    combo->SetBounds(10, 10, 145, 21);
    combo->EditBitmap()->Assign(&m_edit);
    combo->ButtonBitmap()->Assign(&m_button);
    combo->SetItemMargin(3);
    for (const char* text : {"Row 0", "Row 1", "Second row"})
        combo->Items()->Add(text);
    MemoryCanvas canvas(101, 20, 0xFF000000);
    for (int row = 0; row < 3; ++row)
        DrawRow(*combo, canvas.dc(), row);
    const long before = g_allocations.load();
    for (int pass = 0; pass < 5; ++pass)
        for (int row = 0; row < 3; ++row)
            DrawRow(*combo, canvas.dc(), row);
    EXPECT_EQ(g_allocations.load() - before, 0) << "heap allocations in 15 rows";
}

} // namespace
} // namespace plush::components::test
