// TFontCharset: a font's character set request, with the platform's charset
// names (DEFAULT_CHARSET, RUSSIAN_CHARSET …) for the form reader and writer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/vcl/core/PropertyInfo.h"

using TFontCharset = std::uint8_t;

bool CharsetToIdent(std::int64_t Charset, std::string& Ident);
bool IdentToCharset(std::string_view Ident, std::int64_t& Charset);

// Makes the charset names known under "TFontCharset"; PublishCharset does it.
void RegisterCharsetIdents();

template <class T, class G, class S>
TPropInfo PublishCharset(std::string name, G get, S set, std::optional<TFontCharset> def) {
    RegisterCharsetIdents();
    std::optional<std::int64_t> d;
    if (def) d = *def;
    return PublishIdentInteger<T>(std::move(name), "TFontCharset", get, set, d);
}
