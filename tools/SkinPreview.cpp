// Previews: frames blended over clBtnFace the way the face painter blends them, then
// the left band, the stretched middle and the button laid out as on a control.
#include "tools/SkinPreview.h"

#include <algorithm>

#include "tools/SkinArt.h"

namespace plush::tools {
namespace {

// Builds two contact sheets from the drawn skins. Premultiplied strip frames are first made opaque
// by BlendFrame, so that Face and Enlarge can copy pixels without further blending. PreviewStrips
// enlarges whole strips directly, while PreviewFaces composes controls and a list at natural size
// and enlarges the finished sheet. Positions and sizes are worked out by hand, so a change to a
// skin's dimensions must be carried into the layout sums here.
constexpr raster::Pixel kBtnFace = raster::MakePixel(240, 240, 240, 255);
constexpr raster::Pixel kBackground = raster::MakePixel(200, 200, 200, 255);
// A frame is 27 rows, so the 81-row edit strip holds three and the 108-row button strip four. The
// 14-column margin leaves 6 of the edit skin's 20 columns to stretch.
constexpr int kFrame = 27, kMarginX = 14, kMarginY = 6;

// The source is already multiplied by its alpha, so only the destination is scaled; adding 127
// rounds the division. For s 100, sa 128 and d 240 the result is 100 + 120 = 220. The minimum
// stops a source brighter than its alpha from wrapping round.
std::uint8_t OverChannel(std::uint8_t s, std::uint8_t d, std::uint8_t sa) {
    return static_cast<std::uint8_t>(std::min(255, s + (d * (255 - sa) + 127) / 255));
}
raster::Pixel Over(raster::Pixel s, raster::Pixel d) {
    const std::uint8_t a = raster::PixelA(s);
    return raster::MakePixel(OverChannel(raster::PixelB(s), raster::PixelB(d), a),
                             OverChannel(raster::PixelG(s), raster::PixelG(d), a),
                             OverChannel(raster::PixelR(s), raster::PixelR(d), a), 255);
}

// Blends rows top .. top+height of `src` over the form's colour at (x, y) of `dst`.
void BlendFrame(raster::Surface& dst, int x, int y, const raster::Surface& src, int top, int height) {
    // The backdrop is always kBtnFace, so whatever dst held is replaced, not blended with.
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < src.Width(); ++c)
            dst.Set(x + c, y + r, Over(src.At(c, top + r), kBtnFace));
}

// Integer division repeats each source pixel as a hard-edged block: at scale 8, output columns 0
// to 7 all read source column 0.
void Enlarge(raster::Surface& dst, int x, int y, const raster::Surface& src, int scale) {
    for (int r = 0; r < src.Height() * scale; ++r)
        for (int c = 0; c < src.Width() * scale; ++c)
            dst.Set(x + c, y + r, src.At(c / scale, r / scale));
}

// A closed face `width` wide: the edit frame's first columns, its remaining columns
// stretched, the button frame at the right; the editable style shows its field colour
// between the margins.
raster::Surface Face(const raster::Surface& edit, int editTop, const raster::Surface& button, int buttonTop,
                     int width, raster::Pixel field, bool editable) {
    // Both frames sit side by side in one opaque buffer, the button starting at column
    // edit.Width(), so the stretching below copies finished colours.
    raster::Surface buffer(edit.Width() + button.Width(), kFrame);
    BlendFrame(buffer, 0, 0, edit, editTop, kFrame);
    BlendFrame(buffer, edit.Width(), 0, button, buttonTop, kFrame);
    raster::Surface face(width, kFrame);
    // At width 121 with the 24-wide button, 83 middle columns are filled from 6 source columns.
    const int middle = width - kMarginX - button.Width(), source = edit.Width() - kMarginX;
    for (int y = 0; y < kFrame; ++y) {
        for (int x = 0; x < kMarginX; ++x)
            face.Set(x, y, buffer.At(x, y));
        // Maps each output column's centre to the nearest source column; subtracting 1 sends an
        // exact tie to the lower one. With 83 from 6, i = 0 reads column 14 and i = 82 reads
        // column 19, so the button's columns are never touched.
        for (int i = 0; i < middle; ++i)
            face.Set(kMarginX + i, y, buffer.At(kMarginX + ((2 * i + 1) * source - 1) / (2 * middle), y));
        for (int x = 0; x < button.Width(); ++x)
            face.Set(width - button.Width() + x, y, buffer.At(edit.Width() + x, y));
    }
    // Painted after the stretch, the field replaces rows 6 to 20 of the middle only, leaving the
    // frame's edge visible above and below.
    if (editable)
        for (int y = kMarginY; y < kFrame - kMarginY; ++y)
            for (int x = kMarginX; x < kMarginX + middle; ++x)
                face.Set(x, y, field);
    return face;
}

void Fill(raster::Surface& s, raster::Pixel p) {
    std::fill(s.Data(), s.Data() + static_cast<std::ptrdiff_t>(s.Width()) * s.Height(), p);
}

// A dropped list 101 wide with seven rows of 20 in the two list colours and row 3
// highlighted: the item skin's 3-column caps and its middle stretched between them.
void DrawList(raster::Surface& out, int left, int top) {
    const raster::Surface item = DrawItemSkin();
    constexpr int kWidth = 101, kRows = 7, kRowHeight = 20, kCap = 3;
    const raster::Pixel even = raster::MakePixel(244, 236, 223, 255),
                        odd = raster::MakePixel(255, 255, 255, 255);
    const raster::Pixel border = raster::MakePixel(100, 100, 100, 255);
    // Fills the full 101 x 142 block; the rows drawn next cover all but a 1-pixel frame.
    for (int y = 0; y < kRows * kRowHeight + 2; ++y)
        for (int x = 0; x < kWidth; ++x)
            out.Set(left + x, top + y, border);
    const int inner = kWidth - 2, middle = inner - 2 * kCap, source = item.Width() - 2 * kCap;
    for (int row = 0; row < kRows; ++row) {
        for (int y = 0; y < kRowHeight; ++y) {
            for (int x = 0; x < inner; ++x) {
                raster::Pixel p = row % 2 == 0 ? even : odd;
                if (row == 3) {
                    // The caps copy one to one and the middle uses the same centre mapping as
                    // Face. With inner 99, x = 98 reads item column 16, while x = 3 to 95 spread
                    // over columns 3 to 13.
                    int sx = x < kCap            ? x
                             : x >= inner - kCap ? item.Width() - (inner - x)
                                                 : kCap + ((2 * (x - kCap) + 1) * source - 1) / (2 * middle);
                    p = item.At(sx, y);
                }
                out.Set(left + 1 + x, top + 1 + row * kRowHeight + y, p);
            }
        }
    }
}

} // namespace

raster::Surface PreviewStrips(int scale) {
    const raster::Surface strips[] = {DrawEditSkin(EditSkin::A), DrawEditSkin(EditSkin::B), DrawButtonSkin()};
    const raster::Surface item = DrawItemSkin();
    // The four skins take 81 columns and the five 2-column gaps 10 more; the height is that of the
    // button strip, the tallest.
    raster::Surface out((20 + 20 + 24 + 17 + 5 * 2) * scale, 108 * scale);
    Fill(out, kBackground);
    int x = 2 * scale;
    for (const raster::Surface& strip : strips) {
        raster::Surface blended(strip.Width(), strip.Height());
        BlendFrame(blended, 0, 0, strip, 0, strip.Height());
        Enlarge(out, x, 0, blended, scale);
        x += (strip.Width() + 2) * scale;
    }
    // The item skin is opaque, so it needs no blending first.
    Enlarge(out, x, 0, item, scale);
    return out;
}

raster::Surface PreviewFaces(int scale) {
    const raster::Surface editA = DrawEditSkin(EditSkin::A), editB = DrawEditSkin(EditSkin::B);
    const raster::Surface button = DrawButtonSkin();
    const raster::Pixel nearWhite = raster::MakePixel(252, 250, 248, 255),
                        white = raster::MakePixel(255, 255, 255, 255);
    // normal, active edit with a hot button, dropped down, disabled
    const int editRows[] = {0, kFrame, kFrame, 2 * kFrame},
              buttonRows[] = {0, kFrame, 2 * kFrame, 3 * kFrame};
    // Across: margin 10, face 121, gap 10, face 145, margin 10, making 296. Down: four 33-row
    // bands, then 150 rows that hold the 142-row list with a little space round it.
    raster::Surface faces(121 + 145 + 30, 4 * (kFrame + 6) + 150);
    Fill(faces, kBtnFace);
    DrawList(faces, 22, 4 * (kFrame + 6) + 2);
    // The edit skin has no dropped-down frame, so states 1 and 2 share its active one while the
    // button changes.
    for (int state = 0; state < 4; ++state) {
        const int y = 3 + state * (kFrame + 6);
        const raster::Surface a = Face(editA, editRows[state], button, buttonRows[state], 121, white, false);
        const raster::Surface b =
            Face(editB, editRows[state], button, buttonRows[state], 145, nearWhite, true);
        for (int r = 0; r < kFrame; ++r) {
            for (int c = 0; c < a.Width(); ++c)
                faces.Set(10 + c, y + r, a.At(c, r));
            for (int c = 0; c < b.Width(); ++c)
                faces.Set(141 + c, y + r, b.At(c, r));
        }
    }
    // Enlarging last keeps the stretch sampled at the control's real size.
    raster::Surface out(faces.Width() * scale, faces.Height() * scale);
    Enlarge(out, 0, 0, faces, scale);
    return out;
}

} // namespace plush::tools
