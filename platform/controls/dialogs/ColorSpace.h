// Conversions between RGB and the colour dialog's hue/saturation/luminance
// scale (hue 0…239, saturation and luminance 0…240), and the checks that the
// dialog's typed fields pass their text through.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/win32/Types.h"

namespace plush::controls {

inline constexpr int kHueMax = 239; // hue wraps: 240 would be 0 again
inline constexpr int kSatMax = 240;
inline constexpr int kLumMax = 240;
inline constexpr int kGreyHue = 160; // the hue a grey shows, as it has none of its own

struct Hsl {
    int hue = 0;
    int sat = 0;
    int lum = 0;
    friend bool operator==(const Hsl&, const Hsl&) = default;
};

// The nearest values on the dialog's scale; a grey gets kGreyHue and saturation 0.
Hsl RgbToHsl(COLORREF rgb);
// Each channel rounded to the nearest; values outside their range are clamped first.
COLORREF HslToRgb(Hsl hsl);
// The same with a hue between the whole ones (a column of a spectrum drawn finer than one a hue).
COLORREF HslToRgb(double hue, int sat, int lum);

// What a field's text means after an edit: a value to take, a text still being
// typed that changes nothing yet (empty, "#12"), or a text to refuse.
enum class FieldVerdict { Accept, Pending, Refuse };

struct FieldCheck {
    FieldVerdict verdict = FieldVerdict::Refuse;
    int value = 0; // the number, or the RGB value of an HTML colour; only with Accept
};

// A number field: up to three decimal digits, no sign, at most `max`; empty is pending.
FieldCheck CheckNumberText(std::string_view text, int max);
// An HTML colour: "#RRGGBB" (the '#' may be left out, hex digits in either
// case, spaces round it ignored); a shorter run of hex digits is pending.
FieldCheck CheckHtmlText(std::string_view text);
// "#RRGGBB" in upper case.
std::string HtmlText(COLORREF rgb);

} // namespace plush::controls
