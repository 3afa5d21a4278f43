// The table of form descriptions.
#include "platform/vcl/streaming/FormResources.h"

#include <map>

#include "platform/vcl/core/StrUtils.h"

namespace {

// Keeps one program-wide table of form descriptions under upper-cased names, created on first use
// so that registrations during static initialisation work in whatever order they run.
std::map<std::string, TFormResource, std::less<>>& Table() {
    static std::map<std::string, TFormResource, std::less<>> table;
    return table;
}

} // namespace

void RegisterFormResource(const std::string& ResourceName, std::string_view Text, const std::string& Source) {
    Table()[UpperCase(ResourceName)] = TFormResource{std::string(Text), Source, false};
}

void OverrideFormResource(const std::string& ResourceName, const std::string& Path) {
    Table()[UpperCase(ResourceName)] = TFormResource{{}, Path, true};
}

void UnRegisterFormResource(const std::string& ResourceName) {
    Table().erase(UpperCase(ResourceName));
}

// The pointer leads into the map: changes to other names leave it valid, registering this name
// again alters what it shows, and unregistering the name ends it.
const TFormResource* FindFormResource(std::string_view ResourceName) {
    auto it = Table().find(UpperCase(ResourceName));
    return it == Table().end() ? nullptr : &it->second;
}
