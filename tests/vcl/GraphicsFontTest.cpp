// Fonts, brushes and pens: their GDI objects made lazily, made again after a
// change (the old one deleted), sizes in points, copying and change events.
#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/vcl/graphics/Graphics.h"
#include "tests/vcl/GraphicsTestSupport.h"

namespace {

using plush::gdi::LiveObjectCount;

// Checks that fonts, brushes and pens hand out GDI handles matching their properties. Each test
// sets properties, calls Handle() and reads the object back with GetObjectA, or asks GetObjectType
// whether an earlier handle still exists. A setter that changes the object deletes the old handle
// at once, and the next Handle() call makes the replacement. The fixture adds nothing of its own
// but inherits the GDI object count comparison around each test.
class GraphicsObjectTest : public plush::test::GdiLeakCheck {};

// GetObjectA returns the number of bytes it stored, so comparing with the full structure size also
// catches a dead handle, for which it returns 0.
LOGFONTA LogFontOf(HFONT font) {
    LOGFONTA lf{};
    EXPECT_EQ(GetObjectA(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
    return lf;
}

TEST_F(GraphicsObjectTest, FontDefaultsAreTheLibraryFormFont) {
    TFont font;
    EXPECT_EQ(font.Name(), "MS Sans Serif");
    EXPECT_EQ(font.Height(), -11);
    EXPECT_EQ(font.Size(), 8);
    EXPECT_EQ(font.Color(), clWindowText);
    EXPECT_EQ(font.Charset(), DEFAULT_CHARSET);
    EXPECT_TRUE(font.Style().Empty());
    EXPECT_EQ(font.Pitch(), fpDefault);
    EXPECT_FALSE(font.HandleAllocated()); // nothing is made until it is asked for
}

TEST_F(GraphicsObjectTest, FontHandleDescribesTheFont) {
    TFont font;
    font.SetName("Segoe UI");
    font.SetHeight(-12);
    font.SetStyle({fsBold, fsUnderline});
    font.SetCharset(RUSSIAN_CHARSET);
    font.SetPitch(fpFixed);
    const LOGFONTA lf = LogFontOf(font.Handle());
    EXPECT_STREQ(lf.lfFaceName, "Segoe UI");
    EXPECT_EQ(lf.lfHeight, -12);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_EQ(lf.lfItalic, 0);
    EXPECT_EQ(lf.lfUnderline, 1);
    EXPECT_EQ(lf.lfStrikeOut, 0);
    EXPECT_EQ(lf.lfCharSet, RUSSIAN_CHARSET);
    // The low two bits hold the pitch and the higher bits the font family, so the mask keeps the
    // family out of the comparison.
    EXPECT_EQ(lf.lfPitchAndFamily & 3, FIXED_PITCH);
}

TEST_F(GraphicsObjectTest, FontChangeMakesANewHandleAndDeletesTheOld) {
    TFont font;
    HFONT first = font.Handle();
    // Counted while the first font exists, so one deletion plus one creation must bring the total
    // back to this number.
    const std::size_t live = LiveObjectCount();
    EXPECT_EQ(font.Handle(), first);
    font.SetHeight(-20);
    // This has to come before the next Handle() call, because a new font could be given the same
    // handle value and make the old one look alive.
    EXPECT_EQ(GetObjectType(first), 0u) << "the old font was not deleted";
    HFONT second = font.Handle();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(LogFontOf(second).lfHeight, -20);
    EXPECT_EQ(LiveObjectCount(), live);
    // The colour is not part of the font object.
    font.SetColor(clRed);
    EXPECT_EQ(font.Handle(), second);
    // Setting a value it already has changes nothing.
    font.SetHeight(-20);
    EXPECT_EQ(font.Handle(), second);
}

TEST_F(GraphicsObjectTest, FontSizeIsPointsAtNinetySixDpi) {
    struct Case {
        int size;
        int height;
    };
    // Height is -size * 96 / 72, rounded: 8 points give 10.67, so -11, and 10 points give 13.33,
    // so -13. Going back, 11 * 72 / 96 is 8.25 and 13 gives 9.75, so Size() must round to the
    // nearest as well to return 8 and 10.
    for (Case c : {Case{8, -11}, Case{9, -12}, Case{10, -13}, Case{12, -16}, Case{0, 0}, Case{-8, 11}}) {
        TFont font;
        font.SetSize(c.size);
        EXPECT_EQ(font.Height(), c.height) << "size " << c.size;
        EXPECT_EQ(font.Size(), c.size) << "size " << c.size;
    }
}

TEST_F(GraphicsObjectTest, FontChangeEventsAndAssign) {
    TFont a;
    TFont b;
    int changes = 0;
    b.FOnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &b);
        ++changes;
    };
    a.SetName("DejaVu Sans");
    a.SetStyle({fsStrikeOut});
    a.SetColor(0x123456);
    b.Assign(&a);
    // Name, style and colour all differ, yet the copy is reported as one change; the second Assign
    // below finds nothing different and reports none.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(b.Name(), "DejaVu Sans");
    EXPECT_EQ(b.Style(), TFontStyles{fsStrikeOut});
    EXPECT_EQ(b.Color(), 0x123456);
    b.Assign(&a);
    EXPECT_EQ(changes, 1);
    b.SetName(""); // an empty name is ignored
    EXPECT_EQ(b.Name(), "DejaVu Sans");
    TBrush brush;
    EXPECT_THROW(b.Assign(&brush), EConvertError);
}

TEST_F(GraphicsObjectTest, BrushHandleFollowsColorAndStyle) {
    TBrush brush;
    EXPECT_EQ(brush.Color(), clWhite);
    brush.SetColor(clBtnFace);
    LOGBRUSH lb{};
    HBRUSH first = brush.Handle();
    ASSERT_EQ(GetObjectA(first, sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbStyle, BS_SOLID);
    EXPECT_EQ(lb.lbColor, GetSysColor(COLOR_BTNFACE)); // a system colour is resolved
    brush.SetStyle(bsClear);
    EXPECT_EQ(GetObjectType(first), 0u);
    EXPECT_EQ(brush.Handle(), GetStockObject(NULL_BRUSH));
}

TEST_F(GraphicsObjectTest, PenHandleFollowsColorWidthAndStyle) {
    TPen pen;
    EXPECT_EQ(pen.Color(), clBlack);
    EXPECT_EQ(pen.Width(), 1);
    pen.SetColor(0x0000FF);
    pen.SetWidth(3);
    LOGPEN lp{};
    HPEN first = pen.Handle();
    ASSERT_EQ(GetObjectA(first, sizeof lp, &lp), static_cast<int>(sizeof lp));
    EXPECT_EQ(lp.lopnColor, 0x0000FFu);
    EXPECT_EQ(lp.lopnWidth.x, 3);
    EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_SOLID));
    pen.SetStyle(psClear);
    EXPECT_EQ(GetObjectType(first), 0u);
    ASSERT_EQ(GetObjectA(pen.Handle(), sizeof lp, &lp), static_cast<int>(sizeof lp));
    EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_NULL));
    TPen copy;
    copy.Assign(&pen);
    EXPECT_EQ(copy.Style(), psClear);
    EXPECT_EQ(copy.Width(), 3);
}

} // namespace
