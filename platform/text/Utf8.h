// UTF-8 for text runs: decoding turns every ill-formed sequence into U+FFFD, and
// encoding does the same with a code point that has no UTF-8 form.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plush::text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at `pos` and moves `pos` past it. An ill-formed
// sequence (stray continuation byte, overlong form, surrogate, value above
// U+10FFFF, truncated sequence) yields U+FFFD and consumes its maximal valid
// prefix, at least one byte, so decoding always makes progress.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of a code point; a surrogate or a value above U+10FFFF
// appends U+FFFD instead.
void AppendUtf8(std::string& out, char32_t cp);
std::string EncodeUtf8(char32_t cp);

// The number of code points DecodeUtf8 finds in `text`.
std::size_t CountCodePoints(std::string_view text);

} // namespace plush::text
