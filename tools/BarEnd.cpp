// The bar end, painted per pixel in layers: shadow, face, outline. The geometry is laid
// out in device pixels for the scale; the 1× numbers below are where it comes from.
#include "tools/BarEnd.h"

#include "tools/RoundRect.h"

namespace plush::tools {
namespace {

// Far enough past the open side that nothing there curves within the frame.
constexpr float kOpenSide = 48;
// Black at most 0x26 over what lies behind.
constexpr float kShadowAlpha = 37.6f / 255.f;

// The frame's rows and shapes in device pixels.
struct BarGeometry {
    int height; // the frame
    int line;   // the outline's width
    int upperFirst, upperLast, lowerFirst, lowerLast;
    RoundRect outline, inner;
};

BarGeometry Geometry(int width, BarSide side, ArtScale s) {
    BarGeometry g{};
    g.height = s.Px(kFrameHeight);
    g.line = s.Px(1);
    g.upperFirst = s.Px(kUpperFirst);
    g.upperLast = s.Px(kLowerFirst) - 1;
    g.lowerFirst = s.Px(kLowerFirst);
    g.lowerLast = s.Px(kLowerLast + 1) - 1;
    const float top = static_cast<float>(s.Px(kOutlineTop)),
                bottom = static_cast<float>(s.Px(kOutlineBottom + 1));
    const float w = static_cast<float>(width), edge = static_cast<float>(s.Px(1));
    if (side == BarSide::Left)
        g.outline = {edge, top, s.Soft(kOpenSide), bottom, s.Soft(kEndRadius)};
    else
        g.outline = {w - s.Soft(kOpenSide), top, w - edge, bottom, s.Soft(kEndRadius)};
    g.inner = g.outline.Inset(static_cast<float>(g.line));
    return g;
}

// The shadow lies a little low; the wide one reaches a row higher and a column further out.
float ShadowAlpha(const BarGeometry& g, ShadowSize size, ArtScale s, int x, int y) {
    if (y < g.line || y >= g.height - g.line) return 0;
    const bool wide = size == ShadowSize::Wide;
    const RoundRect shadow =
        g.outline.Offset(0, s.Soft(wide ? 0.25f : 0.6f)).Inset(s.Soft(wide ? -0.9f : 0.f));
    const float d = shadow.Distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    return kShadowAlpha * (1 - Smoothstep(0, s.Soft(wide ? 1.7f : 1.2f), d));
}

Color FaceColor(const BarLook& look, const BarGeometry& g, int y) {
    if (y <= g.upperLast) return RowGradient(look.upperFrom, look.upperTo, g.upperFirst, g.upperLast, y);
    return RowGradient(look.lowerFrom, look.lowerTo, g.lowerFirst, g.lowerLast, y);
}

// The tint is measured from the top edge and the curved end only, so the long straight
// part of every row stays one colour and the bottom edge carries none.
Color TintedFace(const BarLook& look, const BarGeometry& g, BarSide side, ArtScale s, int x, int y) {
    const Color face = FaceColor(look, g, y);
    const InnerTint& tint = look.tint;
    if (tint.reach <= 0) return face;
    const RoundRect& inner = g.inner;
    const RoundRect openBelow{inner.left, inner.top, inner.right, inner.bottom + 100, inner.radius};
    const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
    const float depth = -openBelow.Distance(cx, cy);
    const float curveStart = side == BarSide::Left ? inner.left + inner.radius : inner.right - inner.radius;
    const float intoCurve = side == BarSide::Left ? curveStart - cx : cx - curveStart;
    const Color color = Lerp(tint.nearTop, tint.inCurve, Clamp01(intoCurve / (inner.radius - s.Soft(1))));
    // The 1× row just inside the outline (all device rows of it) shows the tint's own colour.
    return Lerp(color, face, Smoothstep(s.Soft(1) - 0.5f, s.Soft(tint.reach), depth));
}

Color OutlineColor(const BarLook& look, ArtScale s, int y) {
    return Lerp(look.outlineTop, look.outlineBottom, Smoothstep(9, 17, s.Centre1x(y)));
}

} // namespace

void DrawBarEnd(raster::Surface& target, int top, int width, BarSide side, const BarLook& look,
                ArtScale scale) {
    const BarGeometry g = Geometry(width, side, scale);
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float outer = g.outline.Coverage(x, y);
            const float face = g.inner.Coverage(x, y);
            // The face, the outline ring and the shadow outside it share the pixel by area.
            Paint p;
            p.Add({0, 0, 0}, ShadowAlpha(g, look.shadow, scale, x, y) * (1 - outer));
            p.Add(TintedFace(look, g, side, scale, x, y), face);
            p.Add(OutlineColor(look, scale, y), outer - face);
            target.Set(x, top + y, ToPremultiplied(p));
        }
    }
}

} // namespace plush::tools
