// Canvases: a canvas attached to a foreign DC leaves its objects and colours as
// they were; objects changed while selected are let go of; fills, outlines, text
// and the drawing of bitmaps and icons on the pixels where a fault would show.
#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "platform/vcl/graphics/Graphics.h"
#include "tests/vcl/GraphicsTestSupport.h"

namespace {

using plush::test::FillBitmap;
using plush::test::PixelAt;

// These tests drive TCanvas in two settings: attached to a DC that belongs to someone else, and as
// the canvas of a TBitmap whose pixels are read back. Drawing or asking for the handle selects the
// canvas's font, brush and pen into the DC; detaching, attaching elsewhere or destroying the
// canvas must put the former objects back. ForeignDC sets up such a DC and checks it afterwards,
// so the canvas has to let go before that check. PixelAt values have red above blue (0xAARRGGBB),
// while TColor and COLORREF have red in the low byte.
class CanvasTest : public plush::test::GdiLeakCheck {};

// A memory DC holding a 8 × 8 bitmap and objects of its own, as a window's paint DC would.
struct ForeignDC {
    ForeignDC() {
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateCompatibleBitmap(dc, 8, 8);
        font = CreateFontA(-9, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
        brush = CreateSolidBrush(RGB(1, 2, 3));
        pen = CreatePen(PS_SOLID, 1, RGB(4, 5, 6));
        // SelectObject returns what was selected before; the destructor needs these to get its own
        // objects out of the DC.
        oldBitmap = SelectObject(dc, bitmap);
        oldFont = SelectObject(dc, font);
        oldBrush = SelectObject(dc, brush);
        oldPen = SelectObject(dc, pen);
        // GDI starts a DC with black text on an opaque white background. These values all differ
        // from that, so a canvas that merely reset the DC to defaults would be noticed.
        SetTextColor(dc, RGB(7, 8, 9));
        SetBkColor(dc, RGB(10, 11, 12));
        SetBkMode(dc, TRANSPARENT);
    }
    ~ForeignDC() {
        // The objects must be out of the DC before they are deleted, as GDI does not delete a
        // selected object properly. The checked DeleteObject calls also fail if a canvas has
        // already deleted one of them.
        SelectObject(dc, oldBitmap);
        SelectObject(dc, oldFont);
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldPen);
        DeleteDC(dc);
        EXPECT_TRUE(DeleteObject(bitmap));
        EXPECT_TRUE(DeleteObject(font));
        EXPECT_TRUE(DeleteObject(brush));
        EXPECT_TRUE(DeleteObject(pen));
    }
    // Handles are compared, not looks: an equal font under another handle would still count as a
    // change.
    void ExpectAsItWas() const {
        EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), bitmap);
        EXPECT_EQ(GetTextColor(dc), RGB(7, 8, 9));
        EXPECT_EQ(GetBkColor(dc), RGB(10, 11, 12));
        EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    }
    HDC dc;
    HBITMAP bitmap;
    HFONT font;
    HBRUSH brush;
    HPEN pen;
    HGDIOBJ oldBitmap, oldFont, oldBrush, oldPen;
};

TEST_F(CanvasTest, ACanvasWithoutADcRefusesToDraw) {
    TCanvas canvas;
    EXPECT_FALSE(canvas.HandleAllocated());
    // A plain TCanvas has no source for a DC, so asking for the handle throws instead of returning
    // null.
    EXPECT_THROW(canvas.Handle(), EInvalidOperation);
    EXPECT_THROW(canvas.FillRect(Rect(0, 0, 1, 1)), EInvalidOperation);
    canvas.Draw(0, 0, nullptr); // nothing to draw: no DC needed
}

// A canvas that supplies its DC on demand, as a control's canvas does with its window's.
class OnDemandCanvas : public TCanvas {
  public:
    explicit OnDemandCanvas(HDC dc) : m_dc(dc) {}
    ~OnDemandCanvas() override { Release(); }
    void Release() {
        // CurrentHandle() only looks, so releasing does not itself ask for a DC and raise the
        // count; a second release in a row does nothing.
        if (CurrentHandle()) SetHandle(nullptr);
    }
    // Counts requests for a DC, which shows whether an attached one is kept between calls.
    int made = 0;

  protected:
    // The override must attach the DC through SetHandle. The DC is borrowed: this class never
    // deletes it.
    void CreateHandle() override {
        ++made;
        SetHandle(m_dc);
    }

  private:
    HDC m_dc;
};

TEST_F(CanvasTest, ACanvasCanSupplyItsDcOnDemand) {
    ForeignDC foreign;
    OnDemandCanvas canvas(foreign.dc);
    EXPECT_FALSE(canvas.HandleAllocated());
    // The first drawing call fetches the DC and the text measurement after it reuses it, so the
    // count stays at 1. Drawing again after Release has to fetch it anew, making 2.
    canvas.FillRect(Rect(0, 0, 2, 2));
    canvas.TextWidth("x");
    EXPECT_EQ(canvas.made, 1);
    EXPECT_EQ(canvas.Handle(), foreign.dc);
    canvas.Release();
    foreign.ExpectAsItWas();
    canvas.Rectangle(0, 0, 3, 3);
    EXPECT_EQ(canvas.made, 2);
    canvas.Release();
    foreign.ExpectAsItWas();
}

TEST_F(CanvasTest, DetachingRestoresTheForeignDc) {
    ForeignDC foreign;
    {
        TCanvas canvas;
        canvas.SetHandle(foreign.dc);
        canvas.Brush()->SetColor(clRed);
        canvas.Font()->SetColor(clBlue);
        canvas.FillRect(Rect(0, 0, 4, 4));
        canvas.Rectangle(1, 1, 5, 5);
        canvas.TextOut(0, 0, "Ag");
        EXPECT_EQ(GetCurrentObject(foreign.dc, OBJ_BRUSH), canvas.Brush()->Handle());
        EXPECT_EQ(GetCurrentObject(foreign.dc, OBJ_FONT), canvas.Font()->Handle());
        EXPECT_EQ(GetTextColor(foreign.dc), RGB(0, 0, 255));
        // The solid brush makes the text background opaque, where the foreign DC had TRANSPARENT;
        // without such a difference the restoring of the mode would go unproved.
        EXPECT_EQ(GetBkMode(foreign.dc), OPAQUE);
        canvas.SetHandle(nullptr);
        foreign.ExpectAsItWas();
        EXPECT_FALSE(canvas.HandleAllocated());
    }
    // Checked again after the destructor, which must leave a DC alone once the canvas has been
    // detached from it.
    foreign.ExpectAsItWas();
}

TEST_F(CanvasTest, DestroyingAnAttachedCanvasRestoresTheDc) {
    ForeignDC foreign;
    {
        TCanvas canvas;
        canvas.SetHandle(foreign.dc);
        canvas.Handle(); // selects everything
    }
    foreign.ExpectAsItWas();
}

TEST_F(CanvasTest, AttachingAnotherDcLetsGoOfTheFirst) {
    ForeignDC first;
    ForeignDC second;
    TCanvas canvas;
    canvas.SetHandle(first.dc);
    // Selects the canvas's objects into the first DC; without this there would be nothing to
    // restore when the second is attached.
    canvas.Handle();
    canvas.SetHandle(second.dc);
    first.ExpectAsItWas();
    canvas.Handle();
    canvas.SetHandle(nullptr);
    second.ExpectAsItWas();
}

TEST_F(CanvasTest, AChangedFontLeavesTheDcBeforeItsHandleIsDeleted) {
    ForeignDC foreign;
    TCanvas canvas;
    canvas.SetHandle(foreign.dc);
    canvas.TextWidth("x");
    // Taken after TextWidth, so this is the handle the DC is holding when the height changes.
    HFONT old = canvas.Font()->Handle();
    canvas.Font()->SetHeight(-20);
    // GetObjectType gives 0 for a handle that no longer exists. The canvas must take the font out
    // of the DC before it is deleted, and the next line shows the DC's own font back in place at
    // once, not only at the next drawing call.
    EXPECT_EQ(GetObjectType(old), 0u) << "the old font is still alive";
    EXPECT_EQ(GetCurrentObject(foreign.dc, OBJ_FONT), foreign.font);
    // The changed font gets a new handle, selected only when text next needs it.
    canvas.TextWidth("x");
    EXPECT_EQ(GetCurrentObject(foreign.dc, OBJ_FONT), canvas.Font()->Handle());
    canvas.Brush()->SetColor(clLime);
    EXPECT_EQ(GetCurrentObject(foreign.dc, OBJ_BRUSH), foreign.brush);
    // The pen is changed last and nothing is drawn after it, so detaching has to cope with objects
    // in a half-selected state.
    canvas.Pen()->SetWidth(2);
    canvas.SetHandle(nullptr);
    foreign.ExpectAsItWas();
}

TEST_F(CanvasTest, FillRectAndRectangleOnABitmap) {
    TBitmap bitmap;
    FillBitmap(bitmap, 6, 5, 0xFFFFFFFF);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Brush()->SetColor(0x00332211); // red 0x11, green 0x22, blue 0x33
    // The rectangle covers pixels (1,1) and (2,1) only. The expected top byte is 0 although the
    // bitmap began with 0xFF there: GDI fills do not keep alpha.
    canvas->FillRect(Rect(1, 1, 3, 2));
    EXPECT_EQ(PixelAt(bitmap, 1, 1), 0x00112233u);
    EXPECT_EQ(PixelAt(bitmap, 2, 1), 0x00112233u);
    EXPECT_EQ(PixelAt(bitmap, 3, 1), 0xFFFFFFFFu); // right edge excluded
    EXPECT_EQ(PixelAt(bitmap, 1, 2), 0xFFFFFFFFu); // bottom edge excluded

    canvas->Pen()->SetColor(clRed);
    canvas->Brush()->SetColor(clBlue);
    // Right and bottom are excluded here too, so on a 6 × 5 bitmap the outline's last pixel is
    // (5,4).
    canvas->Rectangle(0, 0, 6, 5);
    EXPECT_EQ(PixelAt(bitmap, 0, 0), 0x00FF0000u); // outline
    EXPECT_EQ(PixelAt(bitmap, 5, 4), 0x00FF0000u);
    EXPECT_EQ(PixelAt(bitmap, 2, 2), 0x000000FFu); // fill
}

TEST_F(CanvasTest, PixelsAndLines) {
    TBitmap bitmap;
    FillBitmap(bitmap, 5, 3, 0xFF000000);
    TCanvas* canvas = bitmap.Canvas();
    canvas->SetPixels(4, 2, clRed);
    EXPECT_EQ(canvas->Pixels(4, 2), 0x000000FF); // a COLORREF: red in the low byte
    // A system colour has to be resolved before it is stored; reading it back gives the plain RGB
    // value.
    canvas->SetPixels(0, 0, clBtnFace);
    EXPECT_EQ(canvas->Pixels(0, 0), ColorToRGB(clBtnFace));
    canvas->Pen()->SetColor(clLime);
    canvas->MoveTo(0, 1);
    canvas->LineTo(4, 1);
    EXPECT_EQ(PixelAt(bitmap, 0, 1) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(PixelAt(bitmap, 3, 1) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(PixelAt(bitmap, 4, 1), 0xFF000000u); // LineTo leaves out the end point
}

TEST_F(CanvasTest, TextUsesTheFontColorAndTheBrushBackground) {
    TBitmap bitmap;
    FillBitmap(bitmap, 40, 20, 0xFFFFFFFF);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Font()->SetName("DejaVu Sans");
    canvas->Font()->SetHeight(-14);
    canvas->Font()->SetColor(clRed);
    const SIZE extent = canvas->TextExtent("W");
    EXPECT_GT(extent.cx, 0);
    EXPECT_GT(extent.cy, 0);
    canvas->Brush()->SetColor(clLime);
    canvas->TextOut(2, 2, "W");
    EXPECT_EQ(PixelAt(bitmap, 2, 2) & 0xFFFFFF, 0x00FF00u); // the cell's background
    EXPECT_EQ(PixelAt(bitmap, 1, 1), 0xFFFFFFFFu);
    bool red = false;
    for (int y = 2; y < 2 + extent.cy; ++y)
        for (int x = 2; x < 2 + extent.cx; ++x)
            red = red || (PixelAt(bitmap, x, y) & 0xFFFFFF) == 0xFF0000;
    EXPECT_TRUE(red) << "no pixel of the text in the font colour";

    canvas->Brush()->SetStyle(bsClear);
    canvas->TextOut(20, 2, "W");
    EXPECT_EQ(PixelAt(bitmap, 20, 2), 0xFFFFFFFFu); // no background with bsClear
}

TEST_F(CanvasTest, TextRectStaysInsideItsRectangle) {
    TBitmap bitmap;
    FillBitmap(bitmap, 30, 20, 0xFFFFFFFF);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Font()->SetName("DejaVu Sans");
    canvas->Font()->SetHeight(-16);
    canvas->Font()->SetColor(clBlack);
    canvas->Brush()->SetColor(clYellow);
    // The text starts at (2,2), above and left of the rectangle, and runs past its right and
    // bottom edges, so the clipping is tested on all four sides.
    canvas->TextRect(Rect(4, 4, 12, 10), 2, 2, "WWWW");
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            const bool inside = x >= 4 && x < 12 && y >= 4 && y < 10;
            if (!inside) {
                EXPECT_EQ(PixelAt(bitmap, x, y), 0xFFFFFFFFu) << x << "," << y;
            }
        }
    EXPECT_EQ(PixelAt(bitmap, 4, 4) & 0xFFFFFF, 0xFFFF00u); // opaque: the brush fills the rectangle
}

struct DrawCase {
    const char* name;
    // With afIgnored the source pixel is copied as it is, alpha byte included; the other formats
    // blend.
    TAlphaFormat alpha;
    std::uint32_t source;
    std::uint32_t expected;
};

class CanvasDrawTest : public CanvasTest, public ::testing::WithParamInterface<DrawCase> {};

// Over opaque blue: s' + div255(d * (255 - s'A)) per channel, with div255(t) = (t + 127) / 255.
INSTANTIATE_TEST_SUITE_P(AlphaFormats, CanvasDrawTest,
                         ::testing::Values(DrawCase{"Ignored", afIgnored, 0x80800000, 0x80800000},
                                           DrawCase{"Premultiplied", afPremultiplied, 0x80800000, 0xFF80007F},
                                           DrawCase{"Straight", afDefined, 0x80FF0000, 0xFF80007F},
                                           DrawCase{"Transparent", afPremultiplied, 0x00000000, 0xFF0000FF}),
                         [](const auto& info) { return std::string(info.param.name); });

// A 2 × 2 source at (1,1) covers up to (2,2), so the corners (0,0) and (3,3) must keep the
// background.
TEST_P(CanvasDrawTest, DrawsAtItsOwnSize) {
    const DrawCase& c = GetParam();
    TBitmap target;
    FillBitmap(target, 4, 4, 0xFF0000FF);
    TBitmap source;
    FillBitmap(source, 2, 2, c.source);
    // Worked for straight 0x80FF0000: red becomes (255 * 128 + 127) / 255 = 128, or 0x80. The blue
    // below keeps (255 * 127 + 127) / 255 = 127, or 0x7F, and alpha is 128 + 127 = 255, giving
    // 0xFF80007F.
    source.SetAlphaFormat(c.alpha);
    target.Canvas()->Draw(1, 1, &source);
    EXPECT_EQ(PixelAt(target, 1, 1), c.expected);
    EXPECT_EQ(PixelAt(target, 2, 2), c.expected);
    EXPECT_EQ(PixelAt(target, 0, 0), 0xFF0000FFu);
    EXPECT_EQ(PixelAt(target, 3, 3), 0xFF0000FFu);
    // Straight alpha has to be multiplied for blending, and that must not be done in the source's
    // own pixels.
    EXPECT_EQ(PixelAt(source, 0, 0), c.source) << "drawing changed the source";
}

TEST_F(CanvasTest, StretchDrawAndEmptyGraphics) {
    TBitmap target;
    FillBitmap(target, 5, 4, 0xFF000000);
    TBitmap source;
    FillBitmap(source, 1, 1, 0xFF123456);
    // One pixel is stretched to 3 × 2, and the whole target is checked so that a row or column too
    // many shows up.
    target.Canvas()->StretchDraw(Rect(1, 1, 4, 3), &source);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            const bool inside = x >= 1 && x < 4 && y >= 1 && y < 3;
            EXPECT_EQ(PixelAt(target, x, y), inside ? 0xFF123456u : 0xFF000000u) << x << "," << y;
        }
    // Graphics without an image draw nothing and raise no error.
    TBitmap empty;
    target.Canvas()->Draw(0, 0, &empty);
    TIcon emptyIcon;
    target.Canvas()->Draw(0, 0, &emptyIcon);
    EXPECT_EQ(PixelAt(target, 0, 0), 0xFF000000u);
}

TEST_F(CanvasTest, CopyRectCopiesFromAnotherCanvas) {
    TBitmap target;
    FillBitmap(target, 4, 4, 0xFF000000);
    TBitmap source;
    FillBitmap(source, 4, 4, 0xFF00FF00);
    // Marks one corner of the source. It lies at (1,1) within the copied part, so a wrong offset
    // would put it elsewhere or lose it.
    source.ScanLine(3)[3] = 0xFFFF0000;
    target.Canvas()->CopyRect(Rect(0, 0, 2, 2), source.Canvas(), Rect(2, 2, 4, 4));
    EXPECT_EQ(PixelAt(target, 0, 0), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(target, 1, 1), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(target, 2, 2), 0xFF000000u);
}

TEST_F(CanvasTest, IconsDrawBlended) {
    // Straight red at half alpha: premultiplied 0x80800000, over opaque blue 0xFF80007F.
    const auto small = plush::test::PngFile(1, 1, {0xFF00FF00});
    const auto large = plush::test::PngFile(2, 2, {0x80FF0000, 0x80FF0000, 0x80FF0000, 0x00000000});
    TIcon icon;
    // The small image comes first in the file, so choosing the first entry instead of the largest
    // would give a width of 1.
    icon.LoadFromBytes(plush::test::IcoFile({small, large}, {1, 2}));
    EXPECT_EQ(icon.Width(), 2); // the largest image
    EXPECT_EQ(icon.Height(), 2);
    TBitmap target;
    FillBitmap(target, 3, 3, 0xFF0000FF);
    target.Canvas()->Draw(1, 1, &icon);
    EXPECT_EQ(PixelAt(target, 1, 1), 0xFF80007Fu);
    EXPECT_EQ(PixelAt(target, 2, 1), 0xFF80007Fu);
    EXPECT_EQ(PixelAt(target, 2, 2), 0xFF0000FFu); // transparent pixel
    EXPECT_EQ(PixelAt(target, 0, 0), 0xFF0000FFu);
    // The size comes from the loaded image and cannot be set.
    EXPECT_THROW(icon.SetWidth(4), EInvalidGraphic);
}

TEST_F(CanvasTest, DrawingOnAForeignDcLeavesItsObjects) {
    ForeignDC foreign;
    TBitmap picture;
    FillBitmap(picture, 2, 2, 0xFF445566);
    TCanvas canvas;
    canvas.SetHandle(foreign.dc);
    canvas.Draw(3, 3, &picture);
    canvas.SetHandle(nullptr);
    foreign.ExpectAsItWas();
    // Read after detaching, straight from the DC. GetPixel returns a COLORREF, so the bitmap's
    // 0x445566 is compared through RGB().
    EXPECT_EQ(GetPixel(foreign.dc, 3, 3), RGB(0x44, 0x55, 0x66));
}

} // namespace
