// Float conversions of Format. A value is first taken to 17 significant decimal
// digits and then rounded half away from zero, as the library rounds (2.25 → "2.3").
#include "platform/vcl/core/FloatFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace plush::vcl {

namespace {

// value = ±0.d1d2d3... × 10^(exponent+1), i.e. d1.d2d3... × 10^exponent.
struct Decimal {
    // Stays false for -0.0, which therefore prints without a sign.
    bool negative = false;
    std::string digits; // no leading zeros unless the value is zero
    // The power of ten of the first digit: 1234.5 has digits starting 12345 and exponent 3.
    int exponent = 0;
};

// The value must be finite: the text of an infinity or NaN has no 'e' to find, so
// FormatFloatDirective answers those first.
Decimal ToDecimal(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.16e", std::fabs(value));
    Decimal d;
    d.negative = std::signbit(value) && value != 0;
    for (const char* p = buf; *p && *p != 'e'; ++p)
        if (*p != '.') d.digits += *p;
    d.exponent = std::atoi(std::strchr(buf, 'e') + 1);
    return d;
}

// Keeps `keep` leading digits, rounding half away from zero; may carry into a new digit.
void RoundTo(Decimal& d, int keep) {
    // The value is below a tenth of the last place wanted and can only round to zero: 0.001 to one
    // place has exponent -3 and gives keep = -1.
    if (keep < 0) {
        d.digits.assign(1, '0');
        d.exponent = 0;
        return;
    }
    if (keep >= static_cast<int>(d.digits.size())) return;
    // keep may be 0 here: for 0.07 to one place the first digit, 7, decides, and the carry below
    // turns the empty digits into 1 with exponent -1, which is 0.1.
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (d.digits[static_cast<size_t>(i)] == '9') {
                d.digits[static_cast<size_t>(i)] = '0';
            } else {
                ++d.digits[static_cast<size_t>(i)];
                break;
            }
        }
        // The carry ran past the first digit. For 9.96 to one place, 99 becomes 00, then 100 with
        // exponent 1, and prints as 10.0.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    if (d.digits.empty()) {
        d.digits.assign(1, '0');
        d.exponent = 0;
    }
}

// Positions outside the digits read as zero. That supplies the zeros after the 17th digit and,
// through negative positions, those between the point and the first digit of a small value.
char DigitAt(const Decimal& d, int i) {
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0';
}

bool IsZero(const Decimal& d) {
    return d.digits.find_first_not_of('0') == std::string::npos;
}

std::string Fixed(double value, int places) {
    Decimal d = ToDecimal(value);
    // There are exponent + 1 digits before the point, so 1234.5 with 2 places keeps 3 + 1 + 2 = 6.
    RoundTo(d, d.exponent + 1 + places);
    // Checked after rounding, so -0.001 with 2 places gives 0.00 and not -0.00.
    std::string s = d.negative && !IsZero(d) ? "-" : "";
    // Digit i of d has the weight 10^(exponent - i).
    if (d.exponent < 0) s += '0';
    for (int i = 0; i <= d.exponent; ++i)
        s += DigitAt(d, i);
    if (places > 0) {
        s += '.';
        for (int k = 1; k <= places; ++k)
            s += DigitAt(d, d.exponent + k);
    }
    return s;
}

std::string Exponent(int exponent) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "E%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return buf;
}

std::string StripZeros(std::string s) {
    // Without a point the trailing zeros belong to the integer, so 100 must stay 100.
    if (s.find('.') == std::string::npos) return s;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string Mantissa(const Decimal& d, int digits) {
    std::string s = d.negative ? "-" : "";
    s += DigitAt(d, 0);
    if (digits > 1) {
        s += '.';
        for (int i = 1; i < digits; ++i)
            s += DigitAt(d, i);
    }
    return s;
}

std::string Scientific(double value, int digits) {
    // The precision counts all significant digits, including the one before the point.
    digits = std::max(digits, 1);
    Decimal d = ToDecimal(value);
    RoundTo(d, digits);
    return Mantissa(d, digits) + Exponent(IsZero(d) ? 0 : d.exponent);
}

std::string General(double value, int precision) {
    if (value == 0) return "0";
    precision = std::clamp(precision, 1, 17);
    Decimal d = ToDecimal(value);
    RoundTo(d, precision);
    // Tested after rounding, because a carry can raise the exponent: 9999.9 with precision 4
    // becomes 1000 with exponent 4 and prints as 1E+004.
    if (d.exponent >= precision || d.exponent < -5)
        return StripZeros(Mantissa(d, precision)) + Exponent(d.exponent);
    return StripZeros(Fixed(value, std::max(precision - 1 - d.exponent, 0)));
}

std::string Thousands(const std::string& fixed) {
    const size_t start = fixed[0] == '-' ? 1 : 0;
    size_t end = fixed.find('.');
    if (end == std::string::npos) end = fixed.size();
    std::string r = fixed.substr(0, start);
    for (size_t i = start; i < end; ++i) {
        // A comma goes before a digit when a multiple of three digits is left up to the point, so
        // 1234567 becomes 1,234,567. The first test keeps 123456 from starting with a comma.
        if (i > start && (end - i) % 3 == 0) r += ',';
        r += fixed[i];
    }
    r += fixed.substr(end);
    return r;
}

} // namespace

std::string FormatFloatDirective(double value, char type, int precision) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    precision = std::min(precision, 4096);
    switch (type) {
    case 'f':
        return Fixed(value, precision < 0 ? 2 : precision);
    case 'n':
        return Thousands(Fixed(value, precision < 0 ? 2 : precision));
    case 'e':
        return Scientific(value, precision < 0 ? 15 : precision);
    default:
        return General(value, precision < 0 ? 15 : precision);
    }
}

} // namespace plush::vcl
