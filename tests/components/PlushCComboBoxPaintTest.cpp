// TPlushCComboBox's painting: each row's swatch from (3, top + 3) to (15, bottom − 3)
// in the entry's colour with the DC's pen, the text from 18, the list colours and the
// item skin behind them; the measure and the list's height; and the face's swatch
// from (14, 7) to (26, 19) at the demo's sizes, over the background band when editable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/user/UserGuards.h"
#include "platform/vcl/controls/ControlMessages.h"
#include "platform/win32/Controls.h"
#include "tests/components/PlushCComboBoxSupport.h"
#include "tests/components/RowSupport.h"

namespace plush::components::test {
namespace {

using ColorRows = PlushColorTest;

struct RowCase {
    const char* name;
    int row;
    UINT state;
    RECT rc;
    TColor fill;   // the entry's colour as drawn
    Px background; // what a background pixel shows (0: the item skin)
};

const RowCase kRows[] = {
    {"OddRow", 1, 0, {0, 2, 60, 22}, clMaroon, Filled(0xFFFFFF)},
    {"EvenRow", 12, 0, {0, 0, 60, 20}, clBlue, Filled(0xF4ECDF)},
    // The swatch's x values are not offset by the row's left edge.
    {"RowStartingRightOfZero", 9, 0, {5, 0, 65, 20}, clRed, Filled(0xFFFFFF)},
    {"HighlightedRow", 2, ODS_SELECTED, {0, 0, 60, 20}, clGreen, 0},
};

class ColorRowSwatch : public ColorRows, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ColorRowSwatch, OutlinedWithTheDcsPenAndFilledWithTheEntrysColor) {
    const RowCase& k = GetParam();
    TExposedColor* c = MakeColor();
    c->SetStyle({cbStandardColors});
    c->SetListColor2(0xF4ECDF);
    MemoryCanvas canvas(70, 24, kUntouched);
    ASSERT_EQ(Draw(c, canvas, k.row, k.state, k.rc), 1);
    const int top = k.rc.top + 3, bottom = k.rc.bottom - 3; // the swatch covers x 3..14, top..bottom-1
    for (int y = top; y < bottom; ++y)
        for (int x = 3; x < 15; ++x) {
            const bool ring = x == 3 || x == 14 || y == top || y == bottom - 1;
            ASSERT_EQ(canvas.at(x, y), ring ? Filled(clBlack) : Filled(k.fill)) << x << "," << y;
        }
    for (POINT p : {POINT{15, top + 4}, POINT{8, top - 1}, POINT{8, bottom}}) {
        const Px px = canvas.at(p.x, p.y);
        if (k.background)
            EXPECT_EQ(px, k.background) << p.x << "," << p.y;
        else
            EXPECT_EQ(px >> 24, 0xFFu) << "the opaque item skin at " << p.x << "," << p.y;
    }
    if (k.rc.left > 2) {
        EXPECT_EQ(canvas.at(2, top + 4), kUntouched) << "left of the swatch and the row";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ColorRowSwatch, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Columns holding a pixel unlike the row's background.
std::vector<int> InkColumns(const MemoryCanvas& canvas, Px background, int fromX) {
    // The inner loop stops at a column's first differing pixel, so a column is listed once and in
    // rising order. That lets callers read the ink's extent from front and back.
    std::vector<int> columns;
    for (int x = fromX; x < canvas.width(); ++x)
        for (int y = 0; y < canvas.height(); ++y)
            if (canvas.at(x, y) != background) {
                columns.push_back(x);
                break;
            }
    return columns;
}

TEST_F(ColorRows, TextStartsEighteenFromTheRowsLeftAndKeepsThreeFromItsRight) {
    TExposedColor* c = MakeColor();
    c->SetStyle({cbSystemColors});
    c->Font()->SetColor(0x0000FF);
    MemoryCanvas canvas(80, 20, kUntouched);
    Draw(c, canvas, 1, 0, {0, 0, 80, 20}); // "clActiveCaption", odd: white
    const auto ink = InkColumns(canvas, Filled(0xFFFFFF), 15);
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.front(), 18);
    EXPECT_LE(ink.back(), 76) << "a cut text ends inside the 3-pixel inset";
    bool reddish = false;
    for (int y = 0; y < 20; ++y)
        for (int x = 18; x < 80; ++x) {
            const Px p = canvas.at(x, y);
            reddish |= ((p >> 16) & 0xFF) > 0xC0 && ((p >> 8) & 0xFF) < 0x60 && (p & 0xFF) < 0x60;
        }
    EXPECT_TRUE(reddish) << "the font's colour";
}

TEST_F(ColorRows, SystemColorsAreResolvedForTheSwatch) {
    TExposedColor* c = MakeColor();
    c->SetStyle({cbSystemColors});
    ASSERT_EQ(c->Colors(4), clBtnFace);
    MemoryCanvas canvas(60, 20, kUntouched);
    Draw(c, canvas, 4, 0, {0, 0, 60, 20});
    EXPECT_EQ(canvas.at(8, 10), Filled(static_cast<TColor>(GetSysColor(COLOR_BTNFACE))));
}

TEST_F(ColorRows, ARowTheListDoesNotHoldShowsOnlyItsBackground) {
    TExposedColor* c = MakeColor();
    c->SetStyle({cbCustomColor});
    MemoryCanvas canvas(60, 20, kUntouched);
    EXPECT_EQ(Draw(c, canvas, 7, 0, {0, 0, 60, 20}), 1);
    EXPECT_EQ(InkColumns(canvas, Filled(0xFFFFFF), 0), std::vector<int>{});
}

TEST_F(ColorRows, TheEditPartRepaintsTheFaceAndDrawsNothingOnTheRow) {
    TExposedColor* c = MakeColor();
    c->SetStyle({cbStandardColors});
    MemoryCanvas canvas(60, 20, kUntouched);
    // The row's canvas must stay untouched because this part belongs to the closed control, which
    // paints its own face.
    EXPECT_EQ(Draw(c, canvas, 3, ODS_COMBOBOXEDIT | ODS_SELECTED, {0, 0, 60, 20}), 1);
    EXPECT_EQ(InkColumns(canvas, kUntouched, 0), std::vector<int>{});
}

TEST_F(ColorRows, RowsMeasureTheItemSkinOrThePrototypes) {
    TExposedColor* c = MakeColor();
    auto measure = [&] {
        MEASUREITEMSTRUCT mis{};
        // A starting value that matches neither skin shows that the handler really writes the
        // height.
        mis.itemHeight = 99;
        TMessage m{};
        m.LParam = reinterpret_cast<LPARAM>(&mis);
        c->MeasurePlushItem(m);
        EXPECT_EQ(m.Result, 1);
        return mis.itemHeight;
    };
    EXPECT_EQ(measure(), 20u);
    TExposedColor* proto = MakeColor();
    FillRowSkin(*proto->ItemBitmap(), 17, 24);
    c->SetPrototype(proto);
    EXPECT_EQ(measure(), 24u);
}

// Rows are 20 high and their number is the smaller of the entry count and DropDownCount, but at
// least 1. All styles with a count of 8 give 8 * 20 = 160, and a count of 100 is cut to 53
// entries, 1060. An empty list or a count of 0 still gives 20.
TEST_F(ColorRows, ListHeightIsOneToDropDownCountRows) {
    struct Case {
        TColorBoxStyleSet style;
        int dropDownCount, expected;
    } cases[] = {
        {kAllStyles, 8, 160}, {{cbCustomColor}, 8, 20}, {{}, 8, 20},
        {kAllStyles, 0, 20},  {kAllStyles, 100, 1060},  {{cbExtendedColors}, 8, 80},
    };
    for (const Case& k : cases) {
        TExposedColor* c = MakeColor();
        c->SetStyle(k.style);
        c->SetDropDownCount(k.dropDownCount);
        EXPECT_EQ(c->GetListHeight(), k.expected) << k.dropDownCount;
        EXPECT_EQ(c->GetIconWidth(), 14);
        delete c;
    }
}

class ColorFace : public ColorRows {
  protected:
    TExposedColor* MakeLoaded(EComboStyle style) {
        TExposedColor* c = MakeColor(style);
        c->SetColor(0x00FCFAF8);
        c->SetStyle({cbStandardColors});
        c->Loaded();
        // Works off the messages queued by loading, so that a late paint does not interfere with
        // the pixels a test reads.
        Pump();
        return c;
    }
};

TEST_F(ColorFace, SwatchOfTheSelectedColorFrom14x7To26x19InBothStyles) {
    for (EComboStyle style : {ccsDropDown, ccsDropDownList}) {
        TExposedColor* c = MakeLoaded(style);
        c->SetSelected(clRed);
        c->PaintBorder();
        const HWND w = c->Handle();
        for (int y = 7; y < 19; ++y)
            for (int x = 14; x < 26; ++x) {
                const bool ring = x == 14 || x == 25 || y == 7 || y == 18;
                ASSERT_EQ(WindowPixel(w, x, y), ring ? COLORREF(0) : COLORREF(0x0000FF))
                    << x << "," << y << " style " << style;
            }
        if (style == ccsDropDown) {
            for (POINT p : {POINT{26, 10}, POINT{27, 10}, POINT{20, 6}, POINT{20, 19}, POINT{20, 20}})
                EXPECT_EQ(WindowPixel(w, p.x, p.y), COLORREF(0xFCFAF8))
                    << "the band at " << p.x << "," << p.y;
            EXPECT_NE(WindowPixel(w, 20, 21), COLORREF(0xFCFAF8)) << "the bottom band is the skin's";
        }
        delete c;
    }
}

TEST_F(ColorFace, WithoutASelectionNoSwatchButTheBandIsStillFilled) {
    TExposedColor* c = MakeLoaded(ccsDropDown);
    // With no colour selected the item index is -1, so there is no entry to take a swatch colour
    // from.
    c->SetSelected(kNoColorSelected);
    ASSERT_EQ(c->ItemIndex(), -1);
    c->PaintBorder();
    for (POINT p : {POINT{14, 7}, POINT{18, 12}, POINT{25, 18}})
        EXPECT_EQ(WindowPixel(c->Handle(), p.x, p.y), COLORREF(0xFCFAF8)) << p.x << "," << p.y;
    plush::ScopedWindowDC dc(c->Handle());
    // PaintIcon reports whether it drew a swatch: false without a selection, true once blue is
    // selected.
    EXPECT_FALSE(c->PaintIcon(dc.Get()));
    c->SetSelected(clBlue);
    EXPECT_TRUE(c->PaintIcon(dc.Get()));
}

TEST_F(ColorFace, SwatchIsCentredOnTheControlsHeight) {
    TExposedColor* c = MakeLoaded(ccsDropDownList);
    c->SetSelected(clLime);
    c->SetItemHeight(34); // the closed combo is its selection field and 6 high: 40, (40 − 12) / 2 = 14
    ASSERT_EQ(c->Height(), 40);
    c->PaintBorder();
    // Outline corners at 14 and 25 enclose the 12 rows, and the fill begins one pixel further in.
    // Row 26 is the first below the swatch.
    EXPECT_EQ(WindowPixel(c->Handle(), 14, 14), COLORREF(0));
    EXPECT_EQ(WindowPixel(c->Handle(), 15, 15), COLORREF(0x00FF00));
    EXPECT_EQ(WindowPixel(c->Handle(), 25, 25), COLORREF(0));
    EXPECT_NE(WindowPixel(c->Handle(), 15, 26), COLORREF(0x00FF00));
}

} // namespace
} // namespace plush::components::test
