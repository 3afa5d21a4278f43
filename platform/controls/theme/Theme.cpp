// The theme table and the shared drawing helpers of the standard look.
#include "platform/controls/theme/Theme.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"

namespace plush::controls {

namespace {

struct Entry {
    ThemeColorRole color;
    int sysIndex; // a COLOR_* index, or -1 for a colour of the look itself
    COLORREF own;
};

// The version-6 look: flat light faces, grey hairline borders, blue when hot or focused.
constexpr std::array kTable = {
    Entry{ThemeColorRole::Window, COLOR_WINDOW, 0},
    Entry{ThemeColorRole::WindowText, COLOR_WINDOWTEXT, 0},
    Entry{ThemeColorRole::Face, COLOR_3DFACE, 0},
    Entry{ThemeColorRole::FaceText, COLOR_BTNTEXT, 0},
    Entry{ThemeColorRole::GrayText, COLOR_GRAYTEXT, 0},
    Entry{ThemeColorRole::Highlight, COLOR_HIGHLIGHT, 0},
    Entry{ThemeColorRole::HighlightText, COLOR_HIGHLIGHTTEXT, 0},
    Entry{ThemeColorRole::FieldBorder, -1, RGB(122, 122, 122)},
    Entry{ThemeColorRole::FieldBorderHot, -1, RGB(23, 23, 23)},
    Entry{ThemeColorRole::FieldBorderFocused, -1, RGB(0, 120, 215)},
    Entry{ThemeColorRole::FieldBorderDisabled, -1, RGB(204, 204, 204)},
    Entry{ThemeColorRole::ListBorder, COLOR_WINDOWFRAME, 0},
    Entry{ThemeColorRole::CheckBorder, -1, RGB(51, 51, 51)},
    Entry{ThemeColorRole::CheckBorderHot, -1, RGB(0, 120, 215)},
    Entry{ThemeColorRole::CheckBorderPressed, -1, RGB(0, 84, 153)},
    Entry{ThemeColorRole::CheckBorderDisabled, -1, RGB(204, 204, 204)},
    Entry{ThemeColorRole::CheckFill, COLOR_WINDOW, 0},
    Entry{ThemeColorRole::CheckFillHot, COLOR_WINDOW, 0},
    Entry{ThemeColorRole::CheckFillPressed, -1, RGB(204, 228, 247)},
    Entry{ThemeColorRole::CheckFillDisabled, COLOR_WINDOW, 0},
    Entry{ThemeColorRole::CheckMark, -1, RGB(33, 33, 33)},
    Entry{ThemeColorRole::CheckMarkDisabled, -1, RGB(204, 204, 204)},
    Entry{ThemeColorRole::ButtonFace, -1, RGB(225, 225, 225)},
    Entry{ThemeColorRole::ButtonFaceHot, -1, RGB(229, 241, 251)},
    Entry{ThemeColorRole::ButtonFacePressed, -1, RGB(204, 228, 247)},
    Entry{ThemeColorRole::ButtonFaceDisabled, -1, RGB(204, 204, 204)},
    Entry{ThemeColorRole::ButtonBorder, -1, RGB(173, 173, 173)},
    Entry{ThemeColorRole::ButtonBorderHot, -1, RGB(0, 120, 215)},
    Entry{ThemeColorRole::ButtonBorderPressed, -1, RGB(0, 84, 153)},
    Entry{ThemeColorRole::ButtonBorderDisabled, -1, RGB(191, 191, 191)},
    Entry{ThemeColorRole::ButtonBorderDefault, -1, RGB(0, 120, 215)},
    Entry{ThemeColorRole::ScrollTrack, -1, RGB(240, 240, 240)},
    Entry{ThemeColorRole::ScrollThumb, -1, RGB(205, 205, 205)},
    Entry{ThemeColorRole::ScrollThumbHot, -1, RGB(166, 166, 166)},
    Entry{ThemeColorRole::ScrollThumbPressed, -1, RGB(96, 96, 96)},
    Entry{ThemeColorRole::ScrollArrow, -1, RGB(96, 96, 96)},
    Entry{ThemeColorRole::ScrollArrowHot, -1, RGB(0, 0, 0)},
    Entry{ThemeColorRole::ScrollArrowPressed, -1, RGB(255, 255, 255)},
    Entry{ThemeColorRole::ScrollArrowDisabled, -1, RGB(191, 191, 191)},
    Entry{ThemeColorRole::ScrollArrowBackHot, -1, RGB(218, 218, 218)},
    Entry{ThemeColorRole::ScrollArrowBackPressed, -1, RGB(96, 96, 96)},
    Entry{ThemeColorRole::DialogBackground, COLOR_WINDOW, 0},
    Entry{ThemeColorRole::DialogFooter, COLOR_3DFACE, 0},
    Entry{ThemeColorRole::ErrorBadge, -1, RGB(218, 38, 38)},
    Entry{ThemeColorRole::WarningBadge, -1, RGB(255, 185, 0)},
    Entry{ThemeColorRole::InformationBadge, -1, RGB(0, 120, 215)},
    Entry{ThemeColorRole::BadgeSymbol, -1, RGB(255, 255, 255)},
    Entry{ThemeColorRole::WarningSymbol, -1, RGB(0, 0, 0)},
};

constexpr bool TableIsInOrder() {
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (static_cast<std::size_t>(kTable[i].color) != i) return false;
    return true;
}
static_assert(TableIsInOrder(), "the theme table lists every colour once, in declaration order");

HBRUSH DcBrush() {
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

} // namespace

COLORREF ThemeColor(ThemeColorRole color) {
    auto i = static_cast<std::size_t>(color);
    if (i >= kTable.size()) return 0;
    const Entry& e = kTable[i];
    return e.sysIndex >= 0 ? gdi::SysColor(e.sysIndex) : e.own;
}

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    COLORREF old = SetDCBrushColor(dc, color);
    if (old == static_cast<COLORREF>(CLR_INVALID)) return;
    FillRect(dc, &rect, DcBrush());
    SetDCBrushColor(dc, old);
}

int ScaledLength(int at96, UINT dpi) {
    if (dpi == 0 || dpi > 100000) dpi = 96;
    return MulDiv(at96, static_cast<int>(dpi), 96);
}

int ScaledStroke(int at96, UINT dpi) {
    if (dpi == 0 || dpi > 100000) dpi = 96;
    if (at96 <= 0) return 0;
    return std::max(1, static_cast<int>(static_cast<long long>(at96) * dpi / 96));
}

void DrawFlatBorder(HDC dc, const RECT& r, COLORREF color, int width) {
    if (r.right <= r.left || r.bottom <= r.top || width <= 0) return;
    int w = std::min(
        {width, static_cast<int>(r.right - r.left + 1) / 2, static_cast<int>(r.bottom - r.top + 1) / 2});
    FillSolid(dc, {r.left, r.top, r.right, r.top + w}, color);
    FillSolid(dc, {r.left, r.bottom - w, r.right, r.bottom}, color);
    FillSolid(dc, {r.left, r.top + w, r.left + w, r.bottom - w}, color);
    FillSolid(dc, {r.right - w, r.top + w, r.right, r.bottom - w}, color);
}

void DrawFocusRectangle(HDC dc, const RECT& rect) {
    DrawFocusRect(dc, &rect);
}

namespace {

ThemeColorRole Pick(GlyphState s, ThemeColorRole normal, ThemeColorRole hot, ThemeColorRole pressed,
                    ThemeColorRole disabled) {
    switch (s) {
    case GlyphState::Hot:
        return hot;
    case GlyphState::Pressed:
        return pressed;
    case GlyphState::Disabled:
        return disabled;
    default:
        return normal;
    }
}

// The check mark: a tick three pixels thick over columns 3 to 9 of the 13-pixel box, its
// top edge a V through the column centres (3.5, 5), (5.5, 7) and (9.5, 3). At any density
// each device column takes the V's height at its own centre, so the arms climb a pixel a
// column as they do at 96 dpi, whatever the size.
constexpr int kTickLeft = 3, kTickRight = 10, kTickThickness = 3;

double TickTopAt(double u) {
    return u <= 5.5 ? 5.0 + (u - 3.5) : 7.0 - (u - 5.5);
}

void DrawTick(HDC dc, POINT o, COLORREF color, UINT dpi) {
    const double scale = dpi / 96.0;
    const int thickness = ScaledLength(kTickThickness, dpi);
    for (int x = ScaledLength(kTickLeft, dpi); x < ScaledLength(kTickRight, dpi); ++x) {
        double u = (x + 0.5) / scale; // the column's centre in 96-dpi box pixels
        int top = static_cast<int>(std::floor(TickTopAt(u) * scale + 0.5));
        FillSolid(dc, {o.x + x, o.y + top, o.x + x + 1, o.y + top + thickness}, color);
    }
}

} // namespace

int CheckBoxSize(UINT dpi) {
    return ScaledLength(ThemeMetrics::kCheckBoxSize, dpi);
}

void DrawCheckBoxGlyph(HDC dc, POINT o, CheckMark mark, GlyphState state, UINT dpi) {
    const int n = CheckBoxSize(dpi), stroke = ScaledStroke(1, dpi), inset = ScaledLength(3, dpi);
    RECT box{o.x, o.y, o.x + n, o.y + n};
    COLORREF border =
        ThemeColor(Pick(state, ThemeColorRole::CheckBorder, ThemeColorRole::CheckBorderHot,
                        ThemeColorRole::CheckBorderPressed, ThemeColorRole::CheckBorderDisabled));
    COLORREF fill = ThemeColor(Pick(state, ThemeColorRole::CheckFill, ThemeColorRole::CheckFillHot,
                                    ThemeColorRole::CheckFillPressed, ThemeColorRole::CheckFillDisabled));
    COLORREF ink = ThemeColor(state == GlyphState::Disabled ? ThemeColorRole::CheckMarkDisabled
                                                            : ThemeColorRole::CheckMark);
    DrawFlatBorder(dc, box, border, stroke);
    FillSolid(dc, {box.left + stroke, box.top + stroke, box.right - stroke, box.bottom - stroke}, fill);
    if (mark == CheckMark::Checked) DrawTick(dc, o, ink, dpi);
    if (mark == CheckMark::Indeterminate)
        FillSolid(dc, {o.x + inset, o.y + inset, o.x + n - inset, o.y + n - inset}, ink);
}

void DrawPushButtonFace(HDC dc, const RECT& r, GlyphState state, ButtonEmphasis emphasis, UINT dpi) {
    COLORREF face = ThemeColor(Pick(state, ThemeColorRole::ButtonFace, ThemeColorRole::ButtonFaceHot,
                                    ThemeColorRole::ButtonFacePressed, ThemeColorRole::ButtonFaceDisabled));
    ThemeColorRole borderKind =
        Pick(state, ThemeColorRole::ButtonBorder, ThemeColorRole::ButtonBorderHot,
             ThemeColorRole::ButtonBorderPressed, ThemeColorRole::ButtonBorderDisabled);
    bool isDefault = emphasis == ButtonEmphasis::Default && state == GlyphState::Normal;
    if (isDefault) borderKind = ThemeColorRole::ButtonBorderDefault;
    const int stroke = ScaledStroke(1, dpi);
    FillSolid(dc, {r.left + stroke, r.top + stroke, r.right - stroke, r.bottom - stroke}, face);
    // The default button's frame is two strokes deep.
    DrawFlatBorder(dc, r, ThemeColor(borderKind), isDefault ? 2 * stroke : stroke);
}

COLORREF CaptionColor(GlyphState state) {
    return ThemeColor(state == GlyphState::Disabled ? ThemeColorRole::GrayText : ThemeColorRole::FaceText);
}

namespace {

// A filled triangle, one pixel row (or column) per step, each step one pixel narrower on both
// sides: a base of 7 at 96 dpi ends in a one-pixel point four steps deep; an even base
// ends in two pixels. Centred in the rectangle.
void DrawArrowGlyph(HDC dc, const RECT& r, ArrowDirection d, COLORREF color, UINT dpi) {
    const int base = ArrowGlyphBase(dpi);
    const int depth = (base + 1) / 2;
    bool vertical = d == ArrowDirection::Up || d == ArrowDirection::Down;
    int cx = (r.left + r.right - (vertical ? base : depth)) / 2;
    int cy = (r.top + r.bottom - (vertical ? depth : base)) / 2;
    for (int step = 0; step < depth; ++step) {
        int width = base - 2 * (depth - 1 - step);    // the point is step 0
        int lo = (base - width) / 2, hi = lo + width; // span within the base
        switch (d) {
        case ArrowDirection::Up:
            FillSolid(dc, {cx + lo, cy + step, cx + hi, cy + step + 1}, color);
            break;
        case ArrowDirection::Down:
            FillSolid(dc, {cx + lo, cy + depth - 1 - step, cx + hi, cy + depth - step}, color);
            break;
        case ArrowDirection::Left:
            FillSolid(dc, {cx + step, cy + lo, cx + step + 1, cy + hi}, color);
            break;
        case ArrowDirection::Right:
            FillSolid(dc, {cx + depth - 1 - step, cy + lo, cx + depth - step, cy + hi}, color);
            break;
        }
    }
}

} // namespace

int ArrowGlyphBase(UINT dpi) {
    return ScaledLength(ThemeMetrics::kScrollArrowGlyph, dpi);
}

void DrawScrollArrowButton(HDC dc, const RECT& r, ArrowDirection d, GlyphState state, UINT dpi) {
    ThemeColorRole back = state == GlyphState::Hot       ? ThemeColorRole::ScrollArrowBackHot
                          : state == GlyphState::Pressed ? ThemeColorRole::ScrollArrowBackPressed
                                                         : ThemeColorRole::ScrollTrack;
    FillSolid(dc, r, ThemeColor(back));
    DrawArrowGlyph(dc, r, d,
                   ThemeColor(Pick(state, ThemeColorRole::ScrollArrow, ThemeColorRole::ScrollArrowHot,
                                   ThemeColorRole::ScrollArrowPressed, ThemeColorRole::ScrollArrowDisabled)),
                   dpi);
}

void DrawScrollTrack(HDC dc, const RECT& r) {
    FillSolid(dc, r, ThemeColor(ThemeColorRole::ScrollTrack));
}

void DrawScrollThumb(HDC dc, const RECT& r, ScrollAxis axis, GlyphState state, UINT dpi) {
    DrawScrollTrack(dc, r);
    if (state == GlyphState::Disabled) return;
    // The thumb keeps a margin of track, a stroke wide, on both sides across the bar.
    const int m = ScaledStroke(1, dpi);
    RECT t = axis == ScrollAxis::Vertical ? RECT{r.left + m, r.top, r.right - m, r.bottom}
                                          : RECT{r.left, r.top + m, r.right, r.bottom - m};
    FillSolid(dc, t,
              ThemeColor(Pick(state, ThemeColorRole::ScrollThumb, ThemeColorRole::ScrollThumbHot,
                              ThemeColorRole::ScrollThumbPressed, ThemeColorRole::ScrollThumb)));
}

} // namespace plush::controls
