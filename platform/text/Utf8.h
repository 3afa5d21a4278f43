// UTF-8 decoding for text runs: every ill-formed sequence decodes as U+FFFD.
#pragma once

#include <cstddef>
#include <string_view>

namespace plush::text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at `pos` and moves `pos` past it. An ill-formed
// sequence (stray continuation byte, overlong form, surrogate, value above
// U+10FFFF, truncated sequence) yields U+FFFD and consumes its maximal valid
// prefix, at least one byte, so decoding always makes progress.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

// The number of code points DecodeUtf8 finds in `text`.
std::size_t CountCodePoints(std::string_view text);

} // namespace plush::text
