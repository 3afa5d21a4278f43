// The bar end, painted per pixel in layers: shadow, face, outline.
#include "tools/BarEnd.h"

#include "tools/RoundRect.h"

namespace plush::tools {
namespace {

// Far enough past the open side that nothing there curves within the frame.
constexpr float kOpenSide = 48;
// Black at most 0x26 over what lies behind.
constexpr float kShadowAlpha = 37.6f / 255.f;

RoundRect OutlineShape(int width, BarSide side) {
    if (side == BarSide::Left) return {1, kOutlineTop, kOpenSide, kOutlineBottom + 1, kEndRadius};
    return {static_cast<float>(width) - kOpenSide, kOutlineTop, static_cast<float>(width) - 1,
            kOutlineBottom + 1, kEndRadius};
}

// The shadow lies a little low; the wide one reaches a row higher and a column further out.
float ShadowAlpha(const RoundRect& outline, ShadowSize size, int x, int y) {
    if (y <= 0 || y >= kFrameHeight - 1) return 0;
    const bool wide = size == ShadowSize::Wide;
    const RoundRect shadow = outline.Offset(0, wide ? 0.25f : 0.6f).Inset(wide ? -0.9f : 0.f);
    const float d = shadow.Distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    return kShadowAlpha * (1 - Smoothstep(0, wide ? 1.7f : 1.2f, d));
}

Color FaceColor(const BarLook& look, int y) {
    if (y <= kUpperLast) return RowGradient(look.upperFrom, look.upperTo, kUpperFirst, kUpperLast, y);
    return RowGradient(look.lowerFrom, look.lowerTo, kLowerFirst, kLowerLast, y);
}

// The tint is measured from the top edge and the curved end only, so the long straight
// part of every row stays one colour and the bottom edge carries none.
Color TintedFace(const BarLook& look, const RoundRect& inner, BarSide side, int x, int y) {
    const Color face = FaceColor(look, y);
    const InnerTint& tint = look.tint;
    if (tint.reach <= 0) return face;
    const RoundRect openBelow{inner.left, inner.top, inner.right, inner.bottom + 100, inner.radius};
    const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
    const float depth = -openBelow.Distance(cx, cy);
    const float curveStart = side == BarSide::Left ? inner.left + inner.radius : inner.right - inner.radius;
    const float intoCurve = side == BarSide::Left ? curveStart - cx : cx - curveStart;
    const Color color = Lerp(tint.nearTop, tint.inCurve, Clamp01(intoCurve / (inner.radius - 1)));
    // The row just inside the outline shows the tint's own colour.
    return Lerp(color, face, Smoothstep(0.5f, tint.reach, depth));
}

Color OutlineColor(const BarLook& look, int y) {
    return Lerp(look.outlineTop, look.outlineBottom, Smoothstep(9, 17, static_cast<float>(y)));
}

} // namespace

void DrawBarEnd(raster::Surface& target, int top, int width, BarSide side, const BarLook& look) {
    const RoundRect outline = OutlineShape(width, side);
    const RoundRect inner = outline.Inset(1);
    for (int y = 0; y < kFrameHeight; ++y) {
        for (int x = 0; x < width; ++x) {
            const float outer = outline.Coverage(x, y);
            const float face = inner.Coverage(x, y);
            // The face, the outline ring and the shadow outside it share the pixel by area.
            Paint p;
            p.Add({0, 0, 0}, ShadowAlpha(outline, look.shadow, x, y) * (1 - outer));
            p.Add(TintedFace(look, inner, side, x, y), face);
            p.Add(OutlineColor(look, y), outer - face);
            target.Set(x, top + y, ToPremultiplied(p));
        }
    }
}

} // namespace plush::tools
