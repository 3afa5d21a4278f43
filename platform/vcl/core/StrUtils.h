// The class library's string routines: comparison ignoring case, integer text,
// identifiers. Case is folded for ASCII letters; other UTF-8 bytes compare as they are.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

char AsciiLower(char c);
std::string LowerCase(std::string_view s);
std::string UpperCase(std::string_view s);
std::string Trim(std::string_view s);
bool SameText(std::string_view a, std::string_view b);
// <0, 0, >0. CompareText ignores case; CompareStr orders by the letters first and puts a
// lower-case letter before its upper-case form, as the platform's collation does.
int CompareText(std::string_view a, std::string_view b);
int CompareStr(std::string_view a, std::string_view b);

std::string IntToStr(std::int64_t v);
std::string IntToHex(std::uint64_t v, int digits);
// Decimal with an optional sign, or hexadecimal after '$' or "0x"; surrounding blanks allowed.
std::optional<std::int64_t> TryStrToInt(std::string_view s);
std::int64_t StrToInt(std::string_view s); // raises EConvertError
bool IsValidIdent(std::string_view s);
