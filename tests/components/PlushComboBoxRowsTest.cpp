// TPlushComboBox's rows on a memory DC: the list colours of plain rows, the item
// skin of the highlighted row, the text's insets and ellipsis, the edit part handed
// to the frame, the rows' measure and the list's height, and the palette entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/PlushComboBox.h"
#include "platform/vcl/controls/ControlMessages.h"
#include "platform/vcl/core/ClassRegistry.h"
#include "platform/win32/Controls.h"
#include "tests/components/PlushControlSupport.h"
#include "tests/components/RowSupport.h"

namespace plush::components::test {
namespace {

// Calls the combo's protected drawing and measuring steps directly with hand-made messages and
// compares the pixels or sizes they leave. The fixture's MakeText supplies a control with known
// skins, and Draw wraps a canvas and a row rectangle in the owner-draw request. Canvases start out
// filled with a marker value, so a test can tell painted pixels from those left alone. Small
// helpers compute the expected skin and list colours independently of the control, and the counter
// in PaintIcon shows when the frame is repainted.
class TExposedText : public TPlushComboBox {
  public:
    using TPlushComboBox::DrawPlushItem;
    using TPlushComboBox::GetListHeight;
    using TPlushComboBox::Loaded;
    using TPlushComboBox::MeasurePlushItem;
    using TPlushComboBox::TPlushComboBox;
    // Tests compare the count before and after a call, since setup may already have painted the
    // face.
    int FacePaints = 0;

  protected:
    bool PaintIcon(HDC) override { // runs once in every face paint
        ++FacePaints;
        return false;
    }
};

// The skin column a three-slice row of width w shows at column i: caps 1:1, the middle enlarged.
int SliceColumn(int i, int w, int skinWidth, int cap) {
    // For a 50 pixel row, a 17 pixel skin and a cap of 3, columns 0 to 2 map to themselves and 47
    // to 49 map to 14 to 16. The 11 skin columns between the caps are spread over the remaining
    // 44.
    if (i < cap) return i;
    if (i >= w - cap) return skinWidth - (w - i);
    return cap + EnlargedSource(i - cap, skinWidth - 2 * cap, w - 2 * cap);
}

class PlushTextRows : public PlushControlTest {
  protected:
    TExposedText* MakeText(const std::vector<std::string>& items = {}) {
        // The form is the owner, so a test can leave the control for it to free.
        auto* c = new TExposedText(Form());
        c->SetParent(Form());
        c->SetBounds(10, 10 + 35 * m_count++, 145, 21);
        c->EditBitmap()->Assign(&m_edit);
        c->ButtonBitmap()->Assign(&m_button);
        FillItemSkin(*c->ItemBitmap(), 17, 20);
        c->SetItemMargin(3);
        for (const auto& s : items)
            c->Items()->Add(s);
        return c;
    }

    // Draws one request onto the canvas; answers what the painter returned.

    int m_count = 0;
};

TEST_F(PlushTextRows, PlainRowsAlternateEvenListColor2OddListColor1) {
    auto* c = MakeText(); // no strings: only the backgrounds show
    c->SetListColor1(0x0000FF);
    c->SetListColor2(0xF4ECDF);
    struct Case {
        int row;
        Px expected;
    } cases[] = {{0, 0x00DFECF4}, {1, 0x00FF0000}, {2, 0x00DFECF4}, {7, 0x00FF0000}};
    for (auto [row, expected] : cases) {
        // The canvas is two pixels taller than the row at the top and at the bottom, which leaves
        // room to detect painting outside rcItem.
        MemoryCanvas canvas(40, 24, kUntouched);
        EXPECT_EQ(Draw(c, canvas, row, 0, {0, 2, 40, 22}), 1);
        EXPECT_EQ(canvas.at(0, 2), expected) << "row " << row;
        // A RECT excludes its right and bottom edges, so for {0, 2, 40, 22} the last pixel inside
        // is (39, 21).
        EXPECT_EQ(canvas.at(39, 21), expected) << "row " << row;
        EXPECT_EQ(canvas.at(0, 1), kUntouched) << "only rcItem is filled";
        EXPECT_EQ(canvas.at(39, 22), kUntouched);
    }
}

TEST_F(PlushTextRows, DefaultColorsReadGreyWhiteGrey) {
    auto* c = MakeText();
    const Px expected[] = {Filled(0xEEEEEE), Filled(0xFFFFFF), Filled(0xEEEEEE)};
    for (int row = 0; row < 3; ++row) {
        MemoryCanvas canvas(20, 20, kUntouched);
        Draw(c, canvas, row, 0, {0, 0, 20, 20});
        EXPECT_EQ(canvas.at(10, 10), expected[row]) << "row " << row;
    }
}

// A row taller than the skin shows what lay under it below the skin: no list colour.
TEST_F(PlushTextRows, HighlightedRowIsTheSlicedSkinAlone) {
    auto* c = MakeText();
    struct Case {
        int row;
        UINT state;
    } cases[] = {{0, ODS_SELECTED}, {1, ODS_SELECTED}, {4, ODS_SELECTED | ODS_FOCUS}};
    // Both even and odd rows are tried, since the highlight must look the same whichever list
    // colour the row would have had.
    for (auto [row, state] : cases) {
        MemoryCanvas canvas(60, 26, kUntouched);
        EXPECT_EQ(Draw(c, canvas, row, state, {2, 1, 52, 25}), 1);
        for (int y = 1; y < 25; ++y)
            for (int x = 2; x < 52; ++x) {
                // The row is 24 pixels high and the skin 20: y from 1 to 20 shows skin rows 0 to
                // 19, and 21 to 24 must still hold the marker.
                const Px expected = y - 1 < 20 ? ItemPixel(SliceColumn(x - 2, 50, 17, 3), y - 1) : kUntouched;
                ASSERT_EQ(canvas.at(x, y), expected) << "row " << row << " at " << x << "," << y;
            }
        EXPECT_EQ(canvas.at(1, 5), kUntouched);
        EXPECT_EQ(canvas.at(52, 5), kUntouched);
    }
}

// Columns of the canvas holding a pixel unlike the row's background.
std::vector<int> InkColumns(const MemoryCanvas& canvas, Px background) {
    // Each column is added once and from left to right, so the front and back of the result are
    // the edges of the ink.
    std::vector<int> columns;
    for (int x = 0; x < canvas.width(); ++x)
        for (int y = 0; y < canvas.height(); ++y)
            if (canvas.at(x, y) != background) {
                columns.push_back(x);
                break;
            }
    return columns;
}

TEST_F(PlushTextRows, TextInFontColorInsideThreePixelInsets) {
    auto* c = MakeText({"Item", "Long-long item 3 that does not fit"});
    c->Font()->SetColor(0x0000FF); // red
    c->SetListColor1(0xFFFFFF);
    // The short string tests the left inset; the long one also fills the width and so tests the
    // right one.
    for (int row : {0, 1}) {
        MemoryCanvas canvas(50, 20, kUntouched);
        Draw(c, canvas, row, 0, {0, 0, 50, 20});
        const Px bg = row == 1 ? Filled(0xFFFFFF) : Filled(0xEEEEEE);
        auto ink = InkColumns(canvas, bg);
        ASSERT_FALSE(ink.empty()) << "row " << row;
        EXPECT_GE(ink.front(), 3) << "row " << row;
        // Insets of 3 in a 50 pixel row leave columns 3 to 46 for the text.
        EXPECT_LE(ink.back(), 46) << "row " << row;
        bool reddish = false;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 50; ++x) {
                Px p = canvas.at(x, y);
                // Font smoothing blends the edges of letters with the background, so the test
                // looks for a nearly pure red pixel instead of an exact value.
                reddish |= ((p >> 16) & 0xFF) > 0xC0 && ((p >> 8) & 0xFF) < 0x60 && (p & 0xFF) < 0x60;
            }
        EXPECT_TRUE(reddish) << "row " << row;
    }
}

// The long string is cut with an ellipsis: the row matches the string drawn with
// DT_END_ELLIPSIS into the inset rectangle, and not the same string merely clipped.
TEST_F(PlushTextRows, TooLongTextEndsInAnEllipsis) {
    const std::string text = "Long-long item 3 that does not fit";
    auto* c = MakeText({text});
    MemoryCanvas row(50, 20, kUntouched);
    Draw(c, row, 0, 0, {0, 0, 50, 20});
    auto reference = [&](UINT format) {
        // The background is the default colour of row 0, so whole canvases can be compared and not
        // just the text.
        auto canvas = std::make_unique<MemoryCanvas>(50, 20, Filled(0xEEEEEE));
        RECT r{3, 0, 47, 20};
        // With an opaque background DrawTextA would fill a box behind the letters and spoil the
        // comparison.
        SetBkMode(canvas->dc(), TRANSPARENT);
        // A font colour can be a system constant, which GDI doesn't accept as a COLORREF, so it is
        // resolved first.
        SetTextColor(canvas->dc(), static_cast<COLORREF>(ColorToRGB(c->Font()->Color())));
        DrawTextA(canvas->dc(), text.c_str(), -1, &r, format);
        return canvas;
    };
    auto cut = reference(DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER);
    auto clipped = reference(DT_SINGLELINE | DT_VCENTER);
    int sameAsCut = 0, sameAsClipped = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 50; ++x) {
            sameAsCut += row.at(x, y) == cut->at(x, y);
            sameAsClipped += row.at(x, y) == clipped->at(x, y);
        }
    EXPECT_EQ(sameAsCut, 50 * 20);
    // This keeps the first check meaningful: if the string fitted, both references would be alike
    // and would prove nothing about the ellipsis.
    EXPECT_LT(sameAsClipped, 50 * 20);
}

TEST_F(PlushTextRows, RowTheListDoesNotHoldPaintsItsBackgroundAndNoText) {
    auto* c = MakeText({"Item 1"});
    MemoryCanvas canvas(40, 20, kUntouched);
    // Row 5 is beyond the single string but still counts as handled; being odd, it gets the white
    // of ListColor1.
    EXPECT_EQ(Draw(c, canvas, 5, 0, {0, 0, 40, 20}), 1);
    EXPECT_EQ(InkColumns(canvas, Filled(0xFFFFFF)), std::vector<int>{});
}

TEST_F(PlushTextRows, EditPartRepaintsTheFrameAndDrawsNothingOnTheRow) {
    auto* c = MakeText({"Item 1", "Item 2"});
    c->SetItemIndex(1);
    c->Loaded();
    // Paints still waiting from the setup are handled here, so they can't be counted as the result
    // of the draw requests below.
    Pump();
    for (UINT state : {UINT(ODS_COMBOBOXEDIT), UINT(ODS_COMBOBOXEDIT | ODS_SELECTED | ODS_FOCUS)}) {
        MemoryCanvas canvas(40, 20, kUntouched);
        const int before = c->FacePaints;
        // The row is selected in the list and drawn with its own text available, yet the canvas
        // must stay untouched: the request only triggers a repaint of the face.
        EXPECT_EQ(Draw(c, canvas, 1, state, {0, 0, 40, 20}), 1);
        EXPECT_EQ(c->FacePaints, before + 1) << "state " << state;
        EXPECT_EQ(InkColumns(canvas, kUntouched), std::vector<int>{}) << "state " << state;
    }
}

// The prototype lends its item skin; margin and colours stay the control's own.
TEST_F(PlushTextRows, PrototypeSkinWithOwnMarginAndColors) {
    auto* proto = MakeText();
    // The size differs from the control's own 17 x 20 skin, so a height of 24 can only come from
    // the prototype.
    FillItemSkin(*proto->ItemBitmap(), 21, 24);
    auto* c = MakeText();
    c->SetPrototype(proto);
    c->SetItemMargin(5);
    c->SetListColor2(0x00FF00);

    MEASUREITEMSTRUCT measure{};
    TMessage m{};
    m.LParam = reinterpret_cast<LPARAM>(&measure);
    c->MeasurePlushItem(m);
    EXPECT_EQ(measure.itemHeight, 24u);

    MemoryCanvas canvas(40, 24, kUntouched);
    Draw(c, canvas, 0, ODS_SELECTED, {0, 0, 40, 24});
    // Row 23 exists only in the 24 pixel skin. With the control's own margin of 5, the 11 middle
    // columns of the 21 pixel skin cover 30 pixels of the row.
    for (int x = 0; x < 40; ++x)
        ASSERT_EQ(canvas.at(x, 23), ItemPixel(SliceColumn(x, 40, 21, 5), 23)) << x;
    // Drawn over the highlighted row on the same canvas, so the plain fill must replace the skin
    // pixels.
    Draw(c, canvas, 2, 0, {0, 0, 40, 24});
    EXPECT_EQ(canvas.at(0, 0), Filled(0x00FF00));
}

TEST_F(PlushTextRows, EveryRowMeasuresTheSkinHeight) {
    auto* c = MakeText();
    // Windows uses -1 for the edit part of an owner-draw combo; neither it nor an id beyond the
    // list changes the height.
    for (int id : {-1, 0, 6, 1000}) {
        MEASUREITEMSTRUCT measure{};
        measure.itemID = static_cast<UINT>(id);
        // A value no skin here has, so an unwritten height would show as 99.
        measure.itemHeight = 99;
        TMessage m{};
        m.LParam = reinterpret_cast<LPARAM>(&measure);
        c->MeasurePlushItem(m);
        EXPECT_EQ(measure.itemHeight, 20u) << id;
        EXPECT_EQ(m.Result, 1) << id;
    }
    // An empty skin must give a height of 0 and must not leave the preset value in place.
    FillItemSkin(*c->ItemBitmap(), 0, 0);
    MEASUREITEMSTRUCT measure{};
    measure.itemHeight = 99;
    TMessage m{};
    m.LParam = reinterpret_cast<LPARAM>(&measure);
    c->MeasurePlushItem(m);
    EXPECT_EQ(measure.itemHeight, 0u);
}

TEST_F(PlushTextRows, ListHeightIsOneToDropDownCountRows) {
    // The row count is the number of strings, at most DropDownCount and at least 1, times the skin
    // height: 20 strings with a limit of 8 and a 20 pixel skin give 160. A limit of 0 or -2 still
    // shows one row, and so does an empty list, while a skin without height gives 0.
    struct Case {
        int strings, dropDownCount, skinHeight, expected;
    } cases[] = {
        {0, 8, 20, 20},  {20, 8, 20, 160}, {7, 8, 20, 140}, {8, 8, 20, 160},
        {20, 0, 20, 20}, {3, -2, 20, 20},  {5, 8, 0, 0},    {2, 8, 24, 48},
    };
    for (auto [strings, count, skinHeight, expected] : cases) {
        auto* c = MakeText();
        FillItemSkin(*c->ItemBitmap(), 17, skinHeight);
        for (int i = 0; i < strings; ++i)
            c->Items()->Add("Item " + std::to_string(i));
        c->SetDropDownCount(count);
        EXPECT_EQ(c->GetListHeight(), expected)
            << strings << " strings, " << count << " rows, skin " << skinHeight;
        delete c;
    }
}

TEST(PlushTextCombo, PublishesSortedAndItemsAndRegistersOnSamples) {
    const TMetaClass& meta = TPlushComboBox::StaticClass();
    const TPropInfo* sorted = meta.FindProperty("Sorted");
    ASSERT_NE(sorted, nullptr);
    EXPECT_EQ(sorted->Kind, TPropKind::Bool);
    EXPECT_EQ(sorted->OrdDefault, 0);
    const TPropInfo* items = meta.FindProperty("Items");
    ASSERT_NE(items, nullptr);
    // The strings are a published property here, so a form can store them.
    EXPECT_EQ(items->Kind, TPropKind::Strings);
    ASSERT_NE(meta.FindProperty("ItemBitmap"), nullptr) << "the base's properties stay published";

    // Comes before the search because it adds the entry looked for.
    Plushcombobox::Register();
    bool found = false;
    for (const TPaletteEntry& e : PaletteEntries())
        found |= e.Page == "Samples" && e.ComponentClass == &meta;
    EXPECT_TRUE(found);
    EXPECT_EQ(GetClass("TPlushComboBox"), &meta);
}

} // namespace
} // namespace plush::components::test
