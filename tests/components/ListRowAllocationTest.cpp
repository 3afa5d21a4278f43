// Painting list rows over and over, as a list does while the pointer moves over it: once a
// row's text has been drawn, drawing its rows again makes no heap allocation.
#include <gtest/gtest.h>

#include <string>

#include "components/PlushComboBox.h"
#include "platform/vcl/controls/ControlMessages.h"
#include "platform/win32/Controls.h"
#include "tests/components/PlushControlSupport.h"
#include "tests/components/RowSupport.h"
#include "tests/support/AllocationCount.h"

namespace plush::components::test {
namespace {

class TRowText : public TPlushComboBox {
  public:
    using TPlushComboBox::DrawPlushItem;
    using TPlushComboBox::TPlushComboBox;

    int TextRequests = 0; // CB_GETLBTEXTLEN and CB_GETLBTEXT that reached the combo
    void Dispatch(void* Message) override {
        const UINT msg = static_cast<TMessage*>(Message)->Msg;
        if (msg == CB_GETLBTEXTLEN || msg == CB_GETLBTEXT) ++TextRequests;
        TPlushComboBox::Dispatch(Message);
    }
};

class ListRowAllocations : public PlushControlTest {};

void DrawRow(TRowText& combo, HDC dc, int row) {
    Draw(&combo, dc, row, 0, {0, 0, 101, 20});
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
    const long before = plush::test::AllocationsSoFar();
    for (int pass = 0; pass < 5; ++pass)
        for (int row = 0; row < 3; ++row)
            DrawRow(*combo, canvas.dc(), row);
    EXPECT_EQ(plush::test::AllocationsSoFar() - before, 0) << "heap allocations in 15 rows";
}

// A row's colour goes through the DC's own brush, which is left in the colour it had; the
// row's pixels are those colours.
TEST_F(ListRowAllocations, RowsLeaveTheDcBrushColourAsTheyFoundIt) {
    auto* combo = new TRowText(Form());
    combo->SetParent(Form());
    combo->SetBounds(10, 10, 145, 21);
    combo->EditBitmap()->Assign(&m_edit);
    combo->ButtonBitmap()->Assign(&m_button);
    combo->SetListColor1(static_cast<TColor>(0x00112233));
    combo->SetListColor2(static_cast<TColor>(0x00445566));
    for (const char* text : {"", ""})
        combo->Items()->Add(text);
    MemoryCanvas canvas(101, 20, 0xFF000000);
    SetDCBrushColor(canvas.dc(), 0x00ABCDEF);
    for (int row = 0; row < 2; ++row) {
        DrawRow(*combo, canvas.dc(), row);
        EXPECT_EQ(GetPixel(canvas.dc(), 50, 10), row == 1 ? 0x00112233u : 0x00445566u) << "row " << row;
    }
    EXPECT_EQ(SetDCBrushColor(canvas.dc(), 0), 0x00ABCDEFu);
}

// A drawn row reads its text from the list in one call, asking nothing by message.
TEST_F(ListRowAllocations, ARowsTextIsReadWithoutMessages) {
    auto* combo = new TRowText(Form());
    combo->SetParent(Form());
    combo->SetBounds(10, 10, 145, 21);
    combo->EditBitmap()->Assign(&m_edit);
    combo->ButtonBitmap()->Assign(&m_button);
    for (const char* text : {"Row 0", "A row longer than a short string"})
        combo->Items()->Add(text);
    MemoryCanvas canvas(101, 20, 0xFF000000);
    DrawRow(*combo, canvas.dc(), 1);
    combo->TextRequests = 0;
    for (int row = 0; row < 2; ++row)
        DrawRow(*combo, canvas.dc(), row);
    EXPECT_EQ(combo->TextRequests, 0);
    // The list's own text, as the messages give it.
    EXPECT_EQ(combo->Items()->Strings(1), "A row longer than a short string");
    EXPECT_EQ(combo->TextRequests, 2);
}

} // namespace
} // namespace plush::components::test
