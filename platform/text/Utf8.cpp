// UTF-8 decoding with U+FFFD for ill-formed input.
#include "platform/text/Utf8.h"

namespace plush::text {
namespace {

// Decoding takes the sequence length and the first value bits from the lead byte, then folds in
// six bits for each continuation byte. The second byte is checked against a range chosen by the
// lead, the later ones only for the continuation pattern. Counting runs the same decoder, so it
// agrees with a decode loop on ill-formed text too. Encoding replaces what has no UTF-8 form
// first, then picks the byte count by the size of the value.
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The range the second byte must fall in, which rules out overlong forms,
// surrogates and values above U+10FFFF at the first continuation byte.
struct SecondByteRange {
    unsigned char low;
    unsigned char high;
};

SecondByteRange SecondRange(unsigned char lead) {
    switch (lead) {
    // Without the raised lower bound, E0 80 80 would decode to 0. In the same way the ED case
    // keeps ED A0 80 from giving the surrogate U+D800.
    case 0xE0:
        return {0xA0, 0xBF};
    case 0xED:
        return {0x80, 0x9F};
    case 0xF0:
        return {0x90, 0xBF};
    case 0xF4:
        return {0x80, 0x8F};
    default:
        return {0x80, 0xBF};
    }
}

} // namespace

// The caller must pass pos < text.size(), since the lead byte is read without a check.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    ++pos;
    if (lead < 0x80) {
        return lead;
    }
    int length = 0;
    char32_t value = 0;
    // C0 and C1 could only begin overlong forms, so they fall through to the replacement, as do
    // stray continuation bytes and F5 and above.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        return kReplacementCharacter;
    }
    const SecondByteRange second = SecondRange(lead);
    for (int i = 1; i < length; ++i) {
        if (pos >= text.size()) {
            return kReplacementCharacter;
        }
        const auto byte = static_cast<unsigned char>(text[pos]);
        const bool ok = i == 1 ? (byte >= second.low && byte <= second.high) : IsContinuation(byte);
        // The failing byte is not consumed and is decoded next as a lead: E2 82 41 gives U+FFFD,
        // then 'A'.
        if (!ok) {
            return kReplacementCharacter;
        }
        // For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (byte & 0x3F);
        ++pos;
    }
    return value;
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        DecodeUtf8(text, pos);
    }
    return count;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string EncodeUtf8(char32_t cp) {
    std::string out;
    AppendUtf8(out, cp);
    return out;
}

} // namespace plush::text
