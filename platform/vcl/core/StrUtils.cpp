// String routines of the class library.
#include "platform/vcl/core/StrUtils.h"

#include <charconv>

#include "platform/vcl/core/Consts.h"
#include "platform/vcl/core/SysUtils.h"

// Folds, compares, trims and parses text byte by byte, independent of the locale. CompareText
// holds the ordering rule that SameText and CompareStr build on, and TryStrToInt holds the number
// syntax behind StrToInt, which only turns a refusal into an exception.
char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerCase(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        c = AsciiLower(c);
    return r;
}

std::string UpperCase(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    // Control characters are trimmed along with blanks. The unsigned cast keeps UTF-8 bytes from
    // 0x80 up, which would be negative in a signed char, from being trimmed too.
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ')
        --e;
    return std::string(s.substr(b, e - b));
}

int CompareText(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(AsciiLower(a[i]));
        const auto cb = static_cast<unsigned char>(AsciiLower(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    // When the common part matches, the shorter text comes first: "ab" before "abc".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int CompareStr(std::string_view a, std::string_view b) {
    if (int r = CompareText(a, b)) return r;
    // A zero from CompareText means equal lengths, so b[i] stays in range, and the first differing
    // pair is one letter in two cases: "a" against "A" gives -1.
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        const bool aLower = a[i] >= 'a' && a[i] <= 'z';
        return aLower ? -1 : 1;
    }
    return 0;
}

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareText(a, b) == 0;
}

std::string IntToStr(std::int64_t v) {
    return std::to_string(v);
}

std::string IntToHex(std::uint64_t v, int digits) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string r;
    // The loop runs at least once so that zero yields "0".
    do {
        r.insert(r.begin(), kHex[v & 15]);
        v >>= 4;
    } while (v);
    // A minimum width, never a cut: 255 with 4 digits gives "00FF", while longer values keep all
    // their digits.
    while (static_cast<int>(r.size()) < digits)
        r.insert(r.begin(), '0');
    return r;
}

std::optional<std::int64_t> TryStrToInt(std::string_view text) {
    std::string s = Trim(text);
    std::string_view v = s;
    bool negative = false;
    // The sign is taken before the prefix, so "-$10" reads as -16.
    if (!v.empty() && (v[0] == '-' || v[0] == '+')) {
        negative = v[0] == '-';
        v.remove_prefix(1);
    }
    int base = 10;
    if (!v.empty() && v[0] == '$') {
        base = 16;
        v.remove_prefix(1);
    } else if (v.size() > 1 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) {
        base = 16;
        v.remove_prefix(2);
    }
    // Refuses a lone sign or prefix, such as "-" or "$".
    if (v.empty()) return std::nullopt;
    std::uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), magnitude, base);
    // The whole text must be consumed: "12a" stops early and is refused, as is a magnitude beyond
    // 64 bits.
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    // Hexadecimal text may spell a negative 64-bit value ($FFFFFFFFFFFFFFFF); decimal may not overflow.
    if (base == 10 && magnitude > (negative ? 0x8000000000000000ull : 0x7FFFFFFFFFFFFFFFull))
        return std::nullopt;
    const auto value = static_cast<std::int64_t>(magnitude);
    // Negating while unsigned avoids signed overflow for the lowest value, whose magnitude 2^63
    // has no positive int64 form.
    return negative ? static_cast<std::int64_t>(0 - magnitude) : value;
}

std::int64_t StrToInt(std::string_view s) {
    if (auto v = TryStrToInt(s)) return *v;
    throw EConvertError(SInvalidInteger, std::string(s));
}

bool IsValidIdent(std::string_view s) {
    auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (s.empty() || !alpha(s[0])) return false;
    for (char c : s)
        if (!alpha(c) && !(c >= '0' && c <= '9')) return false;
    return true;
}
