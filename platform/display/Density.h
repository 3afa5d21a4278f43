// Screen densities as a person writes them: a scale of the plain 96 pixels per inch.
#pragma once

#include <optional>
#include <string_view>

namespace plush::display {

// "1" to "3" in quarter steps, as plain decimals ("1.5", "2", "2.25", "1.50"): the pixels per
// inch, 96 × F, which the quarter steps keep whole. Anything else has none.
std::optional<int> DpiOfScale(std::string_view text);

// How a refused scale is described: "a scale from 1 to 3 in steps of 0.25".
inline constexpr std::string_view kScaleBounds = "a scale from 1 to 3 in steps of 0.25";

} // namespace plush::display
