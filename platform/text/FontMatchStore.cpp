// The file of fontconfig's answers: a header line, the stamp, then one answer a line, its
// fields separated by tabs.
#include "platform/text/FontMatchStore.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <charconv>
#include <cstdlib>
#include <vector>

namespace plush::text {
namespace {

constexpr std::string_view kHeader = "plush-font-matches 1";

// Size and modification time of a file or folder, "-" when there is none.
std::string FileStamp(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return "-";
    return std::to_string(info.st_size) + "," + std::to_string(info.st_mtim.tv_sec) + "." +
           std::to_string(info.st_mtim.tv_nsec);
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// $XDG_<kind>_HOME, or $HOME/<fallback>; empty when neither is an absolute path.
std::string UserFolder(const char* variable, const char* fallback) {
    if (const char* xdg = std::getenv(variable); xdg && xdg[0] == '/') return xdg;
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::string(home) + "/" + fallback;
    return {};
}

std::vector<std::string_view> Split(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(separator, start);
        fields.push_back(
            line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

template <class Int> bool ParseInt(std::string_view text, Int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool Storable(std::string_view text) {
    return text.find_first_of("\t\n\r") == std::string_view::npos;
}

} // namespace

std::string FontconfigStamp() {
    std::string stamp = "version=" + std::to_string(FcGetVersion());
    for (const char* name : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "FC_LANG", "LC_ALL",
                             "LC_CTYPE", "LANG", "LANGUAGE"})
        stamp += std::string(" ") + name + "=" + Env(name);
    const std::string config = UserFolder("XDG_CONFIG_HOME", ".config");
    const std::string cache = UserFolder("XDG_CACHE_HOME", ".cache");
    const std::string data = UserFolder("XDG_DATA_HOME", ".local/share");
    const std::string home = Env("HOME");
    std::vector<std::string> paths{"/etc/fonts/fonts.conf", "/etc/fonts/conf.d", "/etc/fonts/local.conf",
                                   "/var/cache/fontconfig", "/usr/share/fonts",  "/usr/local/share/fonts"};
    if (!config.empty())
        paths.insert(paths.end(), {config + "/fontconfig/fonts.conf", config + "/fontconfig/conf.d"});
    if (!cache.empty()) paths.push_back(cache + "/fontconfig");
    if (!data.empty()) paths.push_back(data + "/fonts");
    if (!home.empty())
        paths.insert(paths.end(), {home + "/.fonts", home + "/.fonts.conf", home + "/.fontconfig"});
    for (const std::string& path : paths)
        stamp += " " + path + "=" + FileStamp(path);
    // The stamp is one line of the file.
    for (char& c : stamp)
        if (c == '\n' || c == '\r') c = ' ';
    return stamp;
}

MatchAnswers ParseMatchStore(std::string_view text, std::string_view stamp) {
    MatchAnswers answers;
    const std::vector<std::string_view> lines = Split(text, '\n');
    if (lines.size() < 2 || lines[0] != kHeader || lines[1] != stamp) return {};
    for (std::size_t i = 2; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        // face, weight, italic, charset, found, then for a face: path, index, family, stamp
        const std::vector<std::string_view> f = Split(lines[i], '\t');
        int weight = 0, italic = 0, charset = 0, found = 0;
        if (f.size() < 5 || !ParseInt(f[1], weight) || !ParseInt(f[2], italic) || !ParseInt(f[3], charset) ||
            !ParseInt(f[4], found) || weight < 100 || weight > 900 || italic < 0 || italic > 1 ||
            charset < 0 || charset > 255 || found < 0 || found > 1 ||
            lines[i].find('\r') != std::string_view::npos)
            return {}; // a damaged file answers nothing (a carriage return is never written)
        MatchKey key{std::string(f[0]), weight, italic == 1, static_cast<std::uint8_t>(charset)};
        if (found == 0) {
            if (f.size() != 5) return {};
            answers[key] = std::nullopt;
            continue;
        }
        MappedFace face;
        if (f.size() != 9 || !ParseInt(f[6], face.index) || face.index < 0 || f[5].empty() || f[5][0] != '/')
            return {};
        face.path = std::string(f[5]);
        face.family = std::string(f[7]);
        // The font file changed or is gone (a stored "-" is no file either): ask fontconfig again.
        const std::string file = FileStamp(face.path);
        if (file == "-" || file != f[8]) continue;
        answers[key] = std::move(face);
    }
    return answers;
}

std::string FormatMatchStore(const MatchAnswers& answers, std::string_view stamp) {
    std::string text = std::string(kHeader) + "\n" + std::string(stamp) + "\n";
    for (const auto& [key, face] : answers) {
        const auto& [name, weight, italic, charset] = key;
        if (!Storable(name)) continue;
        std::string line = name + "\t" + std::to_string(weight) + "\t" + (italic ? "1" : "0") + "\t" +
                           std::to_string(charset) + "\t";
        if (!face) {
            text += line + "0\n";
            continue;
        }
        const std::string file = FileStamp(face->path);
        if (file == "-" || !Storable(face->path) || !Storable(face->family) || face->path.empty() ||
            face->path[0] != '/')
            continue;
        text += line;
        text += "1\t";
        text += face->path;
        text += "\t";
        text += std::to_string(face->index);
        text += "\t";
        text += face->family;
        text += "\t";
        text += file;
        text += "\n";
    }
    return text;
}

std::string DefaultFontMatchFile() {
    const std::string cache = UserFolder("XDG_CACHE_HOME", ".cache");
    return cache.empty() ? std::string() : cache + "/plush/font-matches";
}

} // namespace plush::text
