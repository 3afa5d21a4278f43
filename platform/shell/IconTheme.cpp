// The icon theme lookup: exact sizes first, then the nearest larger PNG, theme
// by theme along the inheritance chain.
#include "platform/shell/IconTheme.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include <sys/stat.h>

#include "platform/raster/Codecs.h"
#include "platform/raster/Kernels.h"

namespace plush::shell {

namespace {

namespace fs = std::filesystem;

// Carriage returns count as blanks, so an index file with CRLF line ends reads the same.
std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// Empty items are dropped: "a, ,b" gives two items, and an empty value gives an empty list.
std::vector<std::string> SplitList(const std::string& s, char separator) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos <= s.size()) {
        size_t end = s.find(separator, pos);
        if (end == std::string::npos) end = s.size();
        std::string item = Trim(s.substr(pos, end - pos));
        if (!item.empty()) out.push_back(std::move(item));
        pos = end + 1;
    }
    return out;
}

using IniSections = std::map<std::string, std::map<std::string, std::string>>;

// A file that cannot be opened gives no sections. A section that appears twice is merged, and a
// repeated key keeps its last value.
IniSections ReadIni(const fs::path& file) {
    IniSections sections;
    std::ifstream in(file);
    std::string line, section;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        // Only the first '=' splits, so a value may contain more of them.
        const size_t eq = line.find('=');
        if (eq != std::string::npos) sections[section][Trim(line.substr(0, eq))] = Trim(line.substr(eq + 1));
    }
    return sections;
}

// Accepts 1 to 99999 and gives the fallback for a missing, zero, negative, overflowing or
// non-numeric value. Text after the digits is ignored: "48px" is 48. The upper limit also keeps
// size + threshold in Matches well inside an int.
int ToInt(const std::map<std::string, std::string>& keys, const char* key, int fallback) {
    const auto it = keys.find(key);
    if (it == keys.end()) return fallback;
    char* end = nullptr;
    const long v = std::strtol(it->second.c_str(), &end, 10);
    return end != it->second.c_str() && v > 0 && v < 100000 ? static_cast<int>(v) : fallback;
}

// Plain stat calls: a look-up probes many paths, most of them missing.
bool IsFile(const std::string& p) {
    struct stat info {};
    return ::stat(p.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsFolder(const std::string& p) {
    struct stat info {};
    return ::stat(p.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

// The order is a priority: Load takes the first index.theme it meets and FileIn the first picture,
// so the home folder goes before the system's.
std::vector<std::string> IconTheme::DefaultBaseDirs() {
    std::vector<std::string> dirs;
    if (const char* home = std::getenv("HOME"); home && *home) dirs.push_back(std::string(home) + "/.icons");
    const char* data = std::getenv("XDG_DATA_DIRS");
    for (const std::string& d : SplitList(data && *data ? data : "/usr/local/share:/usr/share", ':'))
        dirs.push_back(d + "/icons");
    dirs.push_back("/usr/share/pixmaps");
    return dirs;
}

IconTheme::IconTheme(std::vector<std::string> baseDirs, const std::string& themeName)
    : m_baseDirs(std::move(baseDirs)), m_pending{themeName} {}

// Extends the chain until it reaches `position` or nothing is left to read. The pointer leads into
// the m_chain vector, so a later call that loads a theme can invalidate it; use it before asking
// for the next one.
const IconTheme::Theme* IconTheme::ThemeAt(std::size_t position) const {
    while (position >= m_chain.size()) {
        if (m_pending.empty()) {
            if (m_hicolorRead) return nullptr;
            // Set before loading, so a missing hicolor is not tried again on each look-up that
            // runs past the chain's end.
            m_hicolorRead = true;
            std::vector<std::string> none;
            if (auto hicolor = Load("hicolor", none)) m_chain.push_back(std::move(*hicolor));
            continue;
        }
        const std::string name = m_pending.front();
        m_pending.erase(m_pending.begin());
        // Skipping names already seen ends inheritance cycles. Hicolor is passed over here even
        // when a theme inherits it, so that it stays behind all the others.
        if (name == "hicolor" || std::find(m_seen.begin(), m_seen.end(), name) != m_seen.end()) continue;
        m_seen.push_back(name);
        std::vector<std::string> inherits;
        if (auto theme = Load(name, inherits)) m_chain.push_back(std::move(*theme));
        // Parents go to the front of the queue. If A inherits B and C, and B inherits D, the order
        // is A, B, D, C.
        m_pending.insert(m_pending.begin(), inherits.begin(), inherits.end());
    }
    return &m_chain[position];
}

std::vector<std::string> IconTheme::Chain() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; const Theme* t = ThemeAt(i); ++i)
        names.push_back(t->name);
    return names;
}

// The first base folder holding the theme's index.theme describes it.
std::optional<IconTheme::Theme> IconTheme::Load(const std::string& name,
                                                std::vector<std::string>& inherits) const {
    // The name becomes one component of a path, so one with a slash, or "..", would lead out of
    // the base folder.
    if (name.empty() || name.find('/') != std::string::npos || name == "..") return std::nullopt;
    for (const std::string& base : m_baseDirs) {
        const fs::path index = fs::path(base) / name / "index.theme";
        if (!IsFile(index.string())) continue;
        IniSections ini = ReadIni(index);
        // Indexing creates missing sections as empty ones, so an index without this section gives
        // a theme with no parents and no directories. The reference stays good while ini[d] adds
        // sections below, because a std::map does not move its elements.
        auto& head = ini["Icon Theme"];
        inherits = SplitList(head["Inherits"], ',');
        Theme theme{name, {}, {}};
        // A theme's icons may be spread over every base folder that has a folder of its name.
        for (const std::string& other : m_baseDirs) {
            std::string folder = other;
            folder.append("/").append(name);
            if (IsFolder(folder)) theme.folders.push_back(folder.append("/"));
        }
        std::vector<std::string> dirs = SplitList(head["Directories"], ',');
        for (const std::string& d : SplitList(head["ScaledDirectories"], ','))
            dirs.push_back(d);
        for (const std::string& d : dirs) {
            const auto& keys = ini[d];
            Directory dir;
            dir.path = d;
            dir.size = ToInt(keys, "Size", 0);
            if (dir.size == 0) continue; // a folder without a size is not to be used
            // Without limits of its own a directory gets its nominal size for both, so a Scalable
            // one of size 48 matches 48 alone.
            dir.minSize = ToInt(keys, "MinSize", dir.size);
            dir.maxSize = ToInt(keys, "MaxSize", dir.size);
            dir.threshold = ToInt(keys, "Threshold", 2);
            dir.scale = ToInt(keys, "Scale", 1);
            // A missing or unknown type counts as Threshold.
            const std::string type = keys.count("Type") ? keys.at("Type") : "Threshold";
            dir.type = type == "Fixed"      ? Directory::Type::Fixed
                       : type == "Scalable" ? Directory::Type::Scalable
                                            : Directory::Type::Threshold;
            theme.directories.push_back(std::move(dir));
        }
        return theme;
    }
    return std::nullopt;
}

// A Threshold directory of size 48 with threshold 2 matches 46 to 50. The picture found may thus
// differ from the wanted size, and LoadIconFile then scales it.
bool IconTheme::Directory::Matches(int wanted) const {
    // Directories for scaled displays are kept in the list but never matched; FindIn leaves them
    // out of its second pass as well.
    if (scale != 1) return false;
    switch (type) {
    case Type::Fixed:
        return size == wanted;
    case Type::Scalable:
        return minSize <= wanted && wanted <= maxSize;
    default:
        return size - threshold <= wanted && wanted <= size + threshold;
    }
}

std::optional<std::string> IconTheme::FileIn(const Theme& theme, const std::string& dir,
                                             const std::string& name) {
    for (const std::string& folder : theme.folders) {
        std::string file = folder;
        file.append(dir).append("/").append(name).append(".png");
        if (IsFile(file)) return file;
    }
    return std::nullopt;
}

// Goes through the directories that match the size, then through the larger ones. A file that
// fails to load does not end the search; the next directory is tried.
std::optional<raster::Surface> IconTheme::FindIn(const Theme& theme, const std::string& name,
                                                 int size) const {
    for (const Directory& d : theme.directories)
        if (d.Matches(size))
            if (auto file = FileIn(theme, d.path, name))
                if (auto icon = LoadIconFile(*file, size)) return icon;
    // The nearest larger picture, shrunk: smaller ones would only blur when grown.
    std::vector<const Directory*> larger;
    // For a wanted size of 32 and Fixed directories of 24, 48 and 256, this tries 48, then 256,
    // and never 24. Scalable directories take part in the first pass only.
    for (const Directory& d : theme.directories)
        if (d.scale == 1 && d.type != Directory::Type::Scalable && d.size > size) larger.push_back(&d);
    // The stable sort keeps the order of the index file among directories of equal size.
    std::stable_sort(larger.begin(), larger.end(), [](auto* a, auto* b) { return a->size < b->size; });
    for (const Directory* d : larger)
        if (auto file = FileIn(theme, d->path, name))
            if (auto icon = LoadIconFile(*file, size)) return icon;
    return std::nullopt;
}

// Themes are the outer loop and names the inner one, so a later name found in an earlier theme
// wins over the first name found in an inherited theme.
std::optional<raster::Surface> IconTheme::Find(const std::vector<std::string>& names, int size) const {
    if (size <= 0) return std::nullopt;
    for (std::size_t i = 0; const Theme* theme = ThemeAt(i); ++i)
        for (const std::string& name : names)
            if (auto icon = FindIn(*theme, name, size)) return icon;
    return std::nullopt;
}

std::optional<raster::Surface> LoadIconFile(const std::string& path, int size) {
    // An icon larger than this is no icon; it is not worth decoding.
    constexpr std::uintmax_t kMaxFileBytes = 8u << 20;
    std::error_code error;
    // The error code form does not throw, so a missing file simply gives nothing. The limit is 8 ×
    // 1,048,576 = 8,388,608 bytes.
    const std::uintmax_t bytes = fs::file_size(path, error);
    if (error || bytes > kMaxFileBytes || size <= 0) return std::nullopt;
    raster::Surface image;
    try {
        image = raster::DecodePng(raster::ReadFileBytes(path));
    } catch (const raster::ImageError&) {
        return std::nullopt;
    }
    if (image.IsEmpty()) return std::nullopt;
    // This has to come before the stretch: the filter mixes neighbouring pixels, and without
    // premultiplied colours the hidden colour of transparent pixels would bleed into the edges.
    raster::Premultiply(image);
    // Both sides must fit. A 48 × 32 picture asked for at 48 is stretched to 48 × 48.
    if (image.Width() == size && image.Height() == size) return image;
    raster::Surface scaled(size, size);
    raster::Stretch(scaled, {0, 0, size, size}, image, {0, 0, image.Width(), image.Height()},
                    raster::StretchMode::Bilinear, scaled.Bounds());
    return scaled;
}

} // namespace plush::shell
