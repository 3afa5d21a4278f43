// Format: directive parsing and the integer, string and pointer conversions.
#include "platform/vcl/core/Format.h"

#include <algorithm>
#include <cstdio>

#include "platform/vcl/core/Consts.h"
#include "platform/vcl/core/FloatFormat.h"
#include "platform/vcl/core/StrUtils.h"
#include "platform/vcl/core/SysUtils.h"

// Turns a format string and typed arguments into text in one pass from left to right. Run copies
// plain characters and, for each directive, has ParseDirective read the options, Convert fetch and
// render the argument, and Pad fill the result to its width. One cursor in the string and one in
// the arguments link these steps, so options given as '*' must be read before the value they apply
// to. A malformed directive or an unsuitable argument raises EConvertError, and no partial text is
// returned.
std::int64_t TVarRec::AsSigned() const {
    return IsUnsigned() ? static_cast<std::int64_t>(m_unsigned) : m_signed;
}

std::uint64_t TVarRec::AsUnsigned() const {
    if (IsUnsigned()) return m_unsigned;
    const std::int64_t v = m_signed;
    // A negative 32-bit value reads as its 32-bit pattern, as the library's integers are 32 bits wide.
    if (v < 0 && v >= INT32_MIN) return static_cast<std::uint32_t>(static_cast<std::int32_t>(v));
    // Values below the 32-bit range keep their 64-bit two's complement pattern.
    return static_cast<std::uint64_t>(v);
}

namespace {

struct Directive {
    bool leftAlign = false;
    // -1 stands for "not given", here and in precision.
    int width = -1;
    int precision = -1;
    char type = 0;
};

// Only views the format and the arguments, so both must outlive it. The cursors are not reset, so
// one object serves one Run.
class Formatter {
  public:
    Formatter(std::string_view fmt, std::span<const TVarRec> args) : m_fmt(fmt), m_args(args) {}

    std::string Run() {
        std::string out;
        while (m_pos < m_fmt.size()) {
            const char c = m_fmt[m_pos++];
            if (c != '%') {
                out += c;
                continue;
            }
            // A doubled percent sign takes no argument. A single one at the very end goes on to
            // ParseDirective, which raises the error.
            if (m_pos < m_fmt.size() && m_fmt[m_pos] == '%') {
                out += '%';
                ++m_pos;
                continue;
            }
            Directive d = ParseDirective();
            out += Pad(Convert(d), d);
        }
        return out;
    }

  private:
    [[noreturn]] void Fail() const { throw EConvertError(SInvalidFormat, std::string(m_fmt)); }

    const TVarRec& NextArg() {
        // An index such as "9:" may have moved the cursor past the end; it is checked here, when
        // an argument is really needed.
        if (m_next >= m_args.size()) Fail();
        return m_args[m_next++];
    }

    // Digits, or '*' for the next integer argument; -1 when neither is there.
    int ReadNumber() {
        if (m_pos < m_fmt.size() && m_fmt[m_pos] == '*') {
            ++m_pos;
            const TVarRec& a = NextArg();
            if (!a.IsInteger()) Fail();
            // Negative arguments become -1, which means no width but is refused as a precision.
            return static_cast<int>(std::clamp<std::int64_t>(a.AsSigned(), -1, 1 << 20));
        }
        if (m_pos >= m_fmt.size() || m_fmt[m_pos] < '0' || m_fmt[m_pos] > '9') return -1;
        long v = 0;
        while (m_pos < m_fmt.size() && m_fmt[m_pos] >= '0' && m_fmt[m_pos] <= '9') {
            v = v * 10 + (m_fmt[m_pos++] - '0');
            if (v > (1 << 20)) Fail(); // no sane width or precision is this large
        }
        return static_cast<int>(v);
    }

    Directive ParseDirective() {
        Directive d;
        // An argument index "N:" moves the argument pointer; the following directives go on from N+1.
        size_t digitsEnd = m_pos;
        // Digits after the percent sign are an index in "%2:d" but a width in "%2d", so the scan
        // looks ahead for the colon without moving m_pos.
        while (digitsEnd < m_fmt.size() && m_fmt[digitsEnd] >= '0' && m_fmt[digitsEnd] <= '9')
            ++digitsEnd;
        if (digitsEnd > m_pos && digitsEnd < m_fmt.size() && m_fmt[digitsEnd] == ':') {
            m_next = static_cast<size_t>(ReadNumber());
            ++m_pos;
        }
        if (m_pos < m_fmt.size() && m_fmt[m_pos] == '-') {
            d.leftAlign = true;
            ++m_pos;
        }
        // Width, precision and value take their arguments in that order: "%*.*f" with 8, 2 and
        // 3.14159 gives 3.14 after four spaces.
        d.width = ReadNumber();
        if (m_pos < m_fmt.size() && m_fmt[m_pos] == '.') {
            ++m_pos;
            d.precision = ReadNumber();
            if (d.precision < 0) Fail();
        }
        if (m_pos >= m_fmt.size()) Fail();
        // Lowering the letter makes %D and %d the same directive.
        d.type = AsciiLower(m_fmt[m_pos++]);
        return d;
    }

    // The precision means a minimum number of digits for d, u and x and a maximum length for s.
    // The float conversions interpret it themselves, and p ignores it.
    std::string Convert(const Directive& d) {
        const TVarRec& a = NextArg();
        switch (d.type) {
        case 'd':
            if (!a.IsInteger()) Fail();
            // Unsigned arguments skip AsSigned, which would show values above the signed 64-bit
            // maximum as negative.
            return a.IsUnsigned() ? ZeroPad(std::to_string(a.AsUnsigned()), d.precision)
                                  : Signed(a.AsSigned(), d.precision);
        case 'u':
            if (!a.IsInteger()) Fail();
            return ZeroPad(std::to_string(a.AsUnsigned()), d.precision);
        case 'x':
            if (!a.IsInteger()) Fail();
            return IntToHex(a.AsUnsigned(), d.precision);
        case 's':
            if (!a.IsString()) Fail();
            return d.precision >= 0 ? a.AsString().substr(0, static_cast<size_t>(d.precision)) : a.AsString();
        case 'p':
            if (!a.IsPointer()) Fail();
            return IntToHex(reinterpret_cast<std::uintptr_t>(a.AsPointer()),
                            2 * static_cast<int>(sizeof(void*)));
        case 'f':
        case 'e':
        case 'g':
        case 'n':
            if (!a.IsFloat()) Fail();
            return plush::vcl::FormatFloatDirective(a.AsFloat(), d.type, d.precision);
        default:
            Fail();
        }
    }

    static std::string ZeroPad(std::string digits, int precision) {
        // The size is cast to int so that a precision of -1 compares as smaller and adds nothing.
        if (precision > static_cast<int>(digits.size()))
            digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
        return digits;
    }

    static std::string Signed(std::int64_t v, int precision) {
        if (v >= 0) return ZeroPad(std::to_string(v), precision);
        // The sign is cut from the text because negating the smallest 64-bit value would overflow.
        // The zeros then go after the sign: -5 with precision 3 gives -005.
        std::string digits = std::to_string(v).substr(1);
        return "-" + ZeroPad(digits, precision);
    }

    static std::string Pad(std::string s, const Directive& d) {
        // The width is a minimum; longer text is never cut.
        if (d.width > static_cast<int>(s.size())) {
            const size_t fill = static_cast<size_t>(d.width) - s.size();
            if (d.leftAlign)
                s.append(fill, ' ');
            else
                s.insert(0, fill, ' ');
        }
        return s;
    }

    std::string_view m_fmt;
    std::span<const TVarRec> m_args;
    size_t m_pos = 0;
    size_t m_next = 0;
};

} // namespace

std::string FormatArgs(std::string_view fmt, std::span<const TVarRec> args) {
    return Formatter(fmt, args).Run();
}
