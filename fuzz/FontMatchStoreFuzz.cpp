// The file of font answers kept between starts, as bytes: a damaged or hostile file answers
// nothing or a part of itself, never more, and what it answers writes back to a file that
// reads as the same answers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/text/FontMatchStore.h"

namespace {

bool Same(const plush::text::MatchAnswers& a, const plush::text::MatchAnswers& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first || i->second.has_value() != j->second.has_value()) return false;
        if (i->second && (i->second->path != j->second->path || i->second->index != j->second->index ||
                          i->second->family != j->second->family))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    constexpr std::string_view kStamp = "version=0";
    const plush::text::MatchAnswers answers = plush::text::ParseMatchStore(text, kStamp);
    for (const auto& [key, face] : answers) {
        const auto& [name, weight, italic, charset] = key;
        (void)name, (void)italic, (void)charset;
        if (weight < 100 || weight > 900) std::abort();
        if (face && (face->path.empty() || face->path[0] != '/' || face->index < 0)) std::abort();
    }
    if (!Same(plush::text::ParseMatchStore(plush::text::FormatMatchStore(answers, kStamp), kStamp), answers))
        std::abort();
    return 0;
}
