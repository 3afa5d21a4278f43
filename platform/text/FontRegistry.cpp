// OpenFont: requests mapped to fonts, with equal requests sharing one font.
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <tuple>

#include "platform/text/Font.h"
#include "platform/text/FontMapper.h"
#include "platform/text/FreeTypeFont.h"

namespace plush::text {
namespace {

using RequestKey = std::tuple<std::string, int, int, bool, bool, bool, std::uint8_t, bool>;

RequestKey KeyOf(const FontRequest& r) {
    return {r.face, r.height, r.weight, r.italic, r.underline, r.strikeOut, r.charset, r.bilevel};
}

// Fonts stay open while anyone holds them; the most recently opened ones are
// also kept alive here, so a caller that creates and deletes the same font at
// every paint does not reopen the file each time.
class FontRegistry {
  public:
    static constexpr std::size_t kKeptAlive = 32;
    static constexpr std::size_t kPruneAbove = 256;

    std::shared_ptr<const Font> Open(const FontRequest& request) {
        std::lock_guard lock(m_mutex);
        const RequestKey key = KeyOf(request);
        if (auto found = m_fonts[key].lock()) {
            return found;
        }
        std::shared_ptr<const Font> font = Create(request);
        if (m_fonts.size() > kPruneAbove) {
            std::erase_if(m_fonts, [](const auto& entry) { return entry.second.expired(); });
        }
        m_fonts[key] = font;
        m_recent.push_back(font);
        if (m_recent.size() > kKeptAlive) {
            m_recent.pop_front();
        }
        return font;
    }

  private:
    static std::shared_ptr<const Font> Create(const FontRequest& request) {
        if (const auto mapped = MatchInstalledFont(request)) {
            try {
                return FreeTypeFont::Open(request, *mapped);
            } catch (const std::runtime_error&) {
                // fontconfig named a file FreeType cannot use; the fallback below can.
            }
        }
        return FreeTypeFont::Open(request, FallbackFace(request));
    }

    std::mutex m_mutex;
    std::map<RequestKey, std::weak_ptr<const Font>> m_fonts;
    std::deque<std::shared_ptr<const Font>> m_recent;
};

} // namespace

std::shared_ptr<const Font> OpenFont(const FontRequest& request) {
    static FontRegistry registry;
    return registry.Open(request);
}

} // namespace plush::text
