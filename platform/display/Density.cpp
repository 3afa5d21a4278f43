// Reading a screen scale.
#include "platform/display/Density.h"

#include <algorithm>

namespace plush::display {

std::optional<int> DpiOfScale(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() || whole.size() > 3 || !digits(whole) || !digits(fraction) ||
        (point != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    // Quarters of a unit: the fraction must be .0, .25, .5 or .75 with any trailing zeros.
    std::string_view f = fraction;
    while (!f.empty() && f.back() == '0')
        f.remove_suffix(1);
    int quarter = -1;
    if (f.empty())
        quarter = 0;
    else if (f == "25")
        quarter = 1;
    else if (f == "5")
        quarter = 2;
    else if (f == "75")
        quarter = 3;
    int units = 0;
    for (char c : whole)
        units = units * 10 + (c - '0');
    const int quarters = units * 4 + quarter;
    if (quarter < 0 || quarters < 4 || quarters > 12) return std::nullopt;
    return 24 * quarters;
}

} // namespace plush::display
