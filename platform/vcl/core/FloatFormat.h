// Float conversions of Format: fixed (%f), scientific (%e), general (%g) and with
// thousands separators (%n), in the library's spelling (E+003, INF, NAN).
#pragma once

#include <string>

namespace plush::vcl {

// precision < 0 picks the directive's default (2 for f and n, 15 for e and g).
std::string FormatFloatDirective(double value, char type, int precision);

} // namespace plush::vcl
