// Format: the class library's printf-like formatting. Arguments travel as
// TVarRec values; the variadic front-end wraps each one.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// One formatting argument: an integer, a float, a string or a pointer.
class TVarRec {
  public:
    template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char>) TVarRec(I v) {
        if constexpr (std::is_signed_v<I>) {
            m_kind = Kind::Signed;
            m_signed = static_cast<std::int64_t>(v);
        } else {
            m_kind = Kind::Unsigned;
            m_unsigned = static_cast<std::uint64_t>(v);
        }
    }
    TVarRec(bool) = delete; // the library formats no booleans; say which text is meant
    TVarRec(char c) : m_kind(Kind::String), m_string(1, c) {}
    TVarRec(double v) : m_kind(Kind::Float), m_float(v) {}
    TVarRec(float v) : m_kind(Kind::Float), m_float(static_cast<double>(v)) {}
    TVarRec(long double v) : m_kind(Kind::Float), m_float(static_cast<double>(v)) {}
    TVarRec(const char* s) : m_kind(Kind::String), m_string(s ? s : "") {}
    TVarRec(std::string_view s) : m_kind(Kind::String), m_string(s) {}
    TVarRec(const std::string& s) : m_kind(Kind::String), m_string(s) {}
    TVarRec(const void* p) : m_kind(Kind::Pointer), m_pointer(p) {}
    TVarRec(void* p) : m_kind(Kind::Pointer), m_pointer(p) {}

    bool IsInteger() const { return IsSigned() || IsUnsigned(); }
    bool IsSigned() const { return m_kind == Kind::Signed; }
    bool IsUnsigned() const { return m_kind == Kind::Unsigned; }
    bool IsFloat() const { return m_kind == Kind::Float; }
    bool IsString() const { return m_kind == Kind::String; }
    bool IsPointer() const { return m_kind == Kind::Pointer; }

    std::int64_t AsSigned() const;
    std::uint64_t AsUnsigned() const;
    double AsFloat() const { return m_float; }
    const std::string& AsString() const { return m_string; }
    const void* AsPointer() const { return m_pointer; }

  private:
    enum class Kind { Signed, Unsigned, Float, String, Pointer };
    Kind m_kind = Kind::Signed;
    std::int64_t m_signed = 0;
    std::uint64_t m_unsigned = 0;
    double m_float = 0;
    std::string m_string;
    const void* m_pointer = nullptr;
};

// Formats with the library's directives: %[index:][-][width][.precision]type, width and
// precision may be '*' (taken from the next integer argument); types d u x s f g e n p and %%.
// Raises EConvertError for a malformed directive or a missing or mismatched argument.
std::string FormatArgs(std::string_view fmt, std::span<const TVarRec> args);

template <class... Args> std::string Format(std::string_view fmt, const Args&... args) {
    const TVarRec recs[] = {TVarRec(args)..., TVarRec(0)}; // the extra entry keeps the array non-empty
    return FormatArgs(fmt, std::span<const TVarRec>(recs, sizeof...(Args)));
}
