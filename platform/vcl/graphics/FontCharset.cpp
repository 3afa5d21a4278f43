// TFontCharset: the table of charset names.
#include "platform/vcl/graphics/FontCharset.h"

#include <array>

#include "platform/vcl/core/IntegerIdents.h"
#include "platform/vcl/core/StrUtils.h"
#include "platform/win32/Gdi.h"

namespace {

// Translates between charset numbers and their identifiers by linear search over one constant
// table, and registers both directions with the integer identifier registry under "TFontCharset".
// Publishing a charset property triggers the registration, so the names are known before such a
// property is described.
struct CharsetName {
    std::int64_t value;
    const char* name;
};

// The class library writes Korean as HANGEUL_CHARSET; the platform's HANGUL_CHARSET
// spelling is read too (it comes after, so writing finds the first).
constexpr std::array<CharsetName, 20> kCharsets = {{
    {ANSI_CHARSET, "ANSI_CHARSET"},
    {DEFAULT_CHARSET, "DEFAULT_CHARSET"},
    {SYMBOL_CHARSET, "SYMBOL_CHARSET"},
    {77, "MAC_CHARSET"},
    {SHIFTJIS_CHARSET, "SHIFTJIS_CHARSET"},
    {HANGUL_CHARSET, "HANGEUL_CHARSET"},
    {JOHAB_CHARSET, "JOHAB_CHARSET"},
    {GB2312_CHARSET, "GB2312_CHARSET"},
    {CHINESEBIG5_CHARSET, "CHINESEBIG5_CHARSET"},
    {GREEK_CHARSET, "GREEK_CHARSET"},
    {TURKISH_CHARSET, "TURKISH_CHARSET"},
    {VIETNAMESE_CHARSET, "VIETNAMESE_CHARSET"},
    {HEBREW_CHARSET, "HEBREW_CHARSET"},
    {ARABIC_CHARSET, "ARABIC_CHARSET"},
    {BALTIC_CHARSET, "BALTIC_CHARSET"},
    {RUSSIAN_CHARSET, "RUSSIAN_CHARSET"},
    {THAI_CHARSET, "THAI_CHARSET"},
    {EASTEUROPE_CHARSET, "EASTEUROPE_CHARSET"},
    {OEM_CHARSET, "OEM_CHARSET"},
    {HANGUL_CHARSET, "HANGUL_CHARSET"},
}};

} // namespace

// The first row with the value wins, so row order decides which name is written when two rows
// share a number. Ident is left untouched when the number is unknown.
bool CharsetToIdent(std::int64_t Charset, std::string& Ident) {
    for (const CharsetName& c : kCharsets)
        if (c.value == Charset) {
            Ident = c.name;
            return true;
        }
    return false;
}

// Each spelling in the table is accepted, whatever its case. Charset is changed only on success,
// so a caller must check the result before using it.
bool IdentToCharset(std::string_view Ident, std::int64_t& Charset) {
    for (const CharsetName& c : kCharsets)
        if (SameText(c.name, Ident)) {
            Charset = c.value;
            return true;
        }
    return false;
}

void RegisterCharsetIdents() {
    // The initialiser of a local static runs once, even with several threads, so publishing many
    // charset properties registers the names a single time.
    static const bool registered = [] {
        RegisterIntegerConsts("TFontCharset", IdentToCharset, CharsetToIdent);
        return true;
    }();
    (void)registered;
}
