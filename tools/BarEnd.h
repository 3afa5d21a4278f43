// One end of the rounded bar that the combo's face is made of: the edit frames draw its
// left end, the button frames its right end. At 1× frames are 27 rows: rows 0 and 26
// stay clear, the outline runs along rows 2 and 24, the face fills rows 3 to 23. Denser
// frames place these rows with ArtScale::Px and draw the curve at their own resolution.
#pragma once

#include "platform/raster/Surface.h"
#include "tools/ArtColor.h"
#include "tools/ArtScale.h"

namespace plush::tools {

constexpr int kFrameHeight = 27;
constexpr int kOutlineTop = 2;
constexpr int kOutlineBottom = 24;
constexpr int kUpperFirst = 3, kUpperLast = 12; // the gloss
constexpr int kLowerFirst = 13, kLowerLast = 23;
constexpr float kEndRadius = 8; // the curve stays within the end's first (last) 9 columns

enum class BarSide { Left, Right };
enum class ShadowSize { Normal, Wide };

// A tint inside the outline that fades into the face: `nearTop` under the top edge,
// `inCurve` along the curved end.
struct InnerTint {
    Color nearTop, inCurve;
    float reach = 0; // pixels; 0 for none
};

struct BarLook {
    Color outlineTop, outlineBottom;
    Color upperFrom, upperTo;
    Color lowerFrom, lowerTo;
    ShadowSize shadow = ShadowSize::Normal;
    InnerTint tint = {};
};

// Paints one frame of `width` device columns and scale.Px(kFrameHeight) rows with its top
// at row `top` of `target`.
void DrawBarEnd(raster::Surface& target, int top, int width, BarSide side, const BarLook& look,
                ArtScale scale = {});

} // namespace plush::tools
