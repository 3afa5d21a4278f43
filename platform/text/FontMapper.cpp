// fontconfig matching of font requests, and the DejaVu Sans fallback.
#include "platform/text/FontMapper.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "platform/text/FontMatchStore.h"

namespace plush::text {
namespace {

constexpr std::uint8_t kSymbolCharset = 2;
constexpr const char* kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";

// Loaded once; fontconfig's matcher may be called from any thread on it.
FcConfig* ProcessConfig() {
    static FcConfig* config = FcInitLoadConfigAndFonts();
    return config;
}

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

PatternPtr BuildPattern(const FontRequest& request) {
    PatternPtr pattern(FcPatternCreate());
    if (!pattern) {
        return nullptr;
    }
    if (!request.face.empty()) {
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(request.face.c_str()));
    }
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(NormalisedWeight(request.weight)));
    FcPatternAddInteger(pattern.get(), FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    if (const char* language = LanguageForCharset(request.charset)) {
        FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language));
    }
    if (request.charset == kSymbolCharset) {
        FcPatternAddBool(pattern.get(), FC_SYMBOL, FcTrue);
    }
    return pattern;
}

std::optional<MappedFace> FaceFromMatch(FcPattern* match) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch || file == nullptr) {
        return std::nullopt;
    }
    MappedFace face;
    face.path = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match, FC_INDEX, 0, &face.index);
    FcChar8* family = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family != nullptr) {
        face.family = reinterpret_cast<const char*>(family);
    }
    return face;
}

bool SameFamily(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Whether one of the match's family names (a face may have several) is `family`.
bool HasFamily(FcPattern* match, std::string_view family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (name != nullptr && SameFamily(reinterpret_cast<const char*>(name), family)) {
            return true;
        }
    }
    return false;
}

// fontconfig's match; with `required`, only a face of that family counts.
std::optional<MappedFace> MatchPattern(const FontRequest& request, std::string_view required = {}) {
    FcConfig* config = ProcessConfig();
    if (config == nullptr) {
        return std::nullopt;
    }
    PatternPtr pattern = BuildPattern(request);
    if (!pattern) {
        return std::nullopt;
    }
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(config, pattern.get(), &result));
    if (!match || result != FcResultMatch || (!required.empty() && !HasFamily(match.get(), required))) {
        return std::nullopt;
    }
    return FaceFromMatch(match.get());
}

} // namespace

// The classic interface faces are narrower than DejaVu Sans, which would cut
// captions laid out for them. DejaVu Sans Condensed keeps the fallback's cell
// (so heights and centring stay as they are) with glyphs of those faces' widths;
// Liberation Sans, with Arial's widths, serves where it is missing.
const std::vector<std::string>& StandInFaces(std::string_view face) {
    static const std::vector<std::string> kStandIns{"DejaVu Sans Condensed", "Liberation Sans"};
    static const std::vector<std::string> kNone;
    for (const char* classic : {"MS Sans Serif", "Microsoft Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2",
                                "Tahoma", "Segoe UI", "Segoe UI Variable"})
        if (SameFamily(face, classic)) return kStandIns;
    return kNone;
}

int NormalisedWeight(int weight) {
    return weight <= 0 ? 400 : std::clamp(weight, 100, 900);
}

const char* LanguageForCharset(std::uint8_t charset) {
    switch (charset) {
    case 128:
        return "ja"; // SHIFTJIS
    case 129:
        return "ko"; // HANGUL
    case 134:
        return "zh-cn"; // GB2312
    case 136:
        return "zh-tw"; // CHINESEBIG5
    case 161:
        return "el"; // GREEK
    case 162:
        return "tr"; // TURKISH
    case 177:
        return "he"; // HEBREW
    case 178:
        return "ar"; // ARABIC
    case 186:
        return "lt"; // BALTIC
    case 204:
        return "ru"; // RUSSIAN
    case 222:
        return "th"; // THAI
    case 238:
        return "pl"; // EASTEUROPE
    default:
        return nullptr; // ANSI, DEFAULT, SYMBOL (asked for as a symbol font) and the rest
    }
}

namespace {

std::optional<MappedFace> MatchUncached(const FontRequest& request) {
    for (const std::string& standIn : StandInFaces(request.face)) {
        FontRequest asked = request;
        asked.face = standIn;
        if (auto face = MatchPattern(asked, standIn)) {
            return face;
        }
    }
    return MatchPattern(request);
}

} // namespace

// fontconfig's answer depends only on what the pattern asks (not on the height, underline
// or strike-out), and a match costs a walk over every installed font, so each request is
// matched once and its answer kept for the process; with a file named, also between runs.
struct MatchCache {
    using Key = MatchKey;
    // Forms name few faces; a flood of names only costs the matches again.
    static constexpr std::size_t kMaxAnswers = 1024;

    std::mutex mutex;
    std::map<Key, std::optional<MappedFace>> answers;
    std::size_t matched = 0;
    std::string storeFile;
    bool storeRead = false;
    MatchAnswers stored;
};

MatchCache& Matches() {
    static MatchCache cache;
    return cache;
}

namespace {

std::string ReadWhole(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // Larger than any file of answers we write: not ours, and not read.
    constexpr std::streamoff kMaxBytes = 1 << 20;
    in.seekg(0, std::ios::end);
    if (!in || in.tellg() > kMaxBytes) return {};
    in.seekg(0);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Written whole beside the file and renamed over it, so a reader never sees half a file.
void WriteWhole(const std::string& file, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
    const std::string partial = file + "." + std::to_string(getpid());
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            std::filesystem::remove(partial, error);
            return;
        }
    }
    std::filesystem::rename(partial, file, error);
    if (error) std::filesystem::remove(partial, error);
}

} // namespace

void KeepFontMatchesIn(const std::string& file) {
    MatchCache& cache = Matches();
    std::lock_guard lock(cache.mutex);
    cache.storeFile = file;
    cache.storeRead = false;
    cache.stored.clear();
    cache.answers.clear(); // asked again, from the file first
}

std::optional<MappedFace> MatchInstalledFont(const FontRequest& request) {
    MatchCache& cache = Matches();
    const MatchCache::Key key{request.face, NormalisedWeight(request.weight), request.italic,
                              request.charset};
    std::lock_guard lock(cache.mutex);
    if (const auto found = cache.answers.find(key); found != cache.answers.end()) {
        return found->second;
    }
    if (cache.answers.size() >= MatchCache::kMaxAnswers) {
        cache.answers.clear();
    }
    if (!cache.storeFile.empty()) {
        if (!cache.storeRead) {
            cache.stored = ParseMatchStore(ReadWhole(cache.storeFile), FontconfigStamp());
            cache.storeRead = true;
        }
        if (const auto found = cache.stored.find(key); found != cache.stored.end()) {
            return cache.answers.emplace(key, found->second).first->second;
        }
    }
    ++cache.matched;
    const std::optional<MappedFace>& answer =
        cache.answers.emplace(key, MatchUncached(request)).first->second;
    if (!cache.storeFile.empty() && cache.stored.size() < MatchCache::kMaxAnswers) {
        cache.stored[key] = answer;
        // Stamped after fontconfig ran: loading it may have brought its own caches up to date.
        WriteWhole(cache.storeFile, FormatMatchStore(cache.stored, FontconfigStamp()));
    }
    return answer;
}

std::size_t MatchedRequestCount() {
    MatchCache& cache = Matches();
    std::lock_guard lock(cache.mutex);
    return cache.matched;
}

MappedFace FallbackFace(const FontRequest& request) {
    const bool bold = NormalisedWeight(request.weight) >= 600;
    const char* styled = bold ? (request.italic ? "DejaVuSans-BoldOblique.ttf" : "DejaVuSans-Bold.ttf")
                              : (request.italic ? "DejaVuSans-Oblique.ttf" : "DejaVuSans.ttf");
    MappedFace face;
    face.family = "DejaVu Sans";
    face.path = std::string(kDejaVuDir) + styled;
    std::error_code error;
    if (!std::filesystem::exists(face.path, error)) {
        face.path = std::string(kDejaVuDir) + "DejaVuSans.ttf";
    }
    return face;
}

} // namespace plush::text
