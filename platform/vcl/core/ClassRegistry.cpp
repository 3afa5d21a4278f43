// The class registry and the design palette.
#include "platform/vcl/core/ClassRegistry.h"

#include <algorithm>

#include "platform/vcl/core/Consts.h"
#include "platform/vcl/core/MetaClass.h"
#include "platform/vcl/core/StrUtils.h"
#include "platform/vcl/core/SysUtils.h"

namespace {

// Keeps two process-wide lists, the registered classes and the palette entries. Each is a
// function-local static built on first use, so code that registers during static initialisation
// finds it ready. Registering, finding and fetching share one linear, case-insensitive lookup by
// name.
std::vector<TClass>& Registered() {
    static std::vector<TClass> classes;
    return classes;
}

std::vector<TPaletteEntry>& Palette() {
    static std::vector<TPaletteEntry> entries;
    return entries;
}

} // namespace

void RegisterClass(TClass AClass) {
    if (!AClass) return;
    if (TClass existing = GetClass(AClass->Name())) {
        if (existing == AClass) return;
        // A name that differs only in case counts as taken too.
        throw EFilerError(SDuplicateClass, AClass->Name());
    }
    Registered().push_back(AClass);
}

void RegisterClasses(std::initializer_list<TClass> Classes) {
    for (TClass c : Classes)
        RegisterClass(c);
}

void UnRegisterClass(TClass AClass) {
    auto& list = Registered();
    // A class that was not listed leaves the list as it was; palette entries stay in either case.
    list.erase(std::remove(list.begin(), list.end(), AClass), list.end());
}

TClass GetClass(std::string_view Name) {
    for (TClass c : Registered())
        if (SameText(c->Name(), Name)) return c;
    return nullptr;
}

TClass FindClass(std::string_view Name) {
    if (TClass c = GetClass(Name)) return c;
    throw EClassNotFound(SClassNotFound, std::string(Name));
}

void RegisterComponents(const std::string& Page, std::initializer_list<TClass> Classes) {
    for (TClass c : Classes) {
        RegisterClass(c);
        // Registering comes first, so a class refused for its name gets no entry.
        Palette().push_back({Page, c});
    }
}

const std::vector<TPaletteEntry>& PaletteEntries() {
    return Palette();
}
