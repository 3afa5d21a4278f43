// The registered identifier hooks of integer types.
#include "platform/vcl/core/IntegerIdents.h"

#include <map>

namespace {

// Keeps one process-wide table from type names to pairs of conversion hooks, built on first use.
// Both conversions look the type up by its exact, case-sensitive name and return false if the type
// or the hook is absent; otherwise the hook's own answer is passed on.
struct Hooks {
    TIdentToInt identToInt;
    TIntToIdent intToIdent;
};

std::map<std::string, Hooks, std::less<>>& Table() {
    static std::map<std::string, Hooks, std::less<>> table;
    return table;
}

} // namespace

void RegisterIntegerConsts(const std::string& TypeName, TIdentToInt IdentToInt, TIntToIdent IntToIdent) {
    Table()[TypeName] = Hooks{std::move(IdentToInt), std::move(IntToIdent)};
}

void UnRegisterIntegerConsts(const std::string& TypeName) {
    Table().erase(TypeName);
}

bool IdentToInteger(std::string_view TypeName, std::string_view Ident, std::int64_t& Value) {
    auto it = Table().find(TypeName);
    // Calling an empty std::function would throw, so it is tested first.
    return it != Table().end() && it->second.identToInt && it->second.identToInt(Ident, Value);
}

bool IntegerToIdent(std::string_view TypeName, std::int64_t Value, std::string& Ident) {
    auto it = Table().find(TypeName);
    return it != Table().end() && it->second.intToIdent && it->second.intToIdent(Value, Ident);
}
