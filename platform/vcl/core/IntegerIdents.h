// Identifier names for integer-valued properties (colour names, charset names). A
// graphics unit registers a pair of conversion hooks under the value type's name; the
// form reader and writer use them for properties published with PublishIdentInteger.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

using TIdentToInt = std::function<bool(std::string_view Ident, std::int64_t& Value)>;
using TIntToIdent = std::function<bool(std::int64_t Value, std::string& Ident)>;

// Registering again under the same name replaces the hooks.
void RegisterIntegerConsts(const std::string& TypeName, TIdentToInt IdentToInt, TIntToIdent IntToIdent);
void UnRegisterIntegerConsts(const std::string& TypeName);
bool IdentToInteger(std::string_view TypeName, std::string_view Ident, std::int64_t& Value);
bool IntegerToIdent(std::string_view TypeName, std::int64_t Value, std::string& Ident);
