// Icons from the installed freedesktop icon themes: a theme's index.theme and
// its folders, its inherited themes and hicolor last, PNG files only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/raster/Surface.h"

namespace plush::shell {

class IconTheme {
  public:
    // ~/.icons, each of $XDG_DATA_DIRS (default /usr/local/share:/usr/share) + /icons, /usr/share/pixmaps.
    static std::vector<std::string> DefaultBaseDirs();
    // The theme the shell takes its icons from when nothing else is asked for.
    static constexpr const char* kDefaultTheme = "Adwaita";

    IconTheme(std::vector<std::string> baseDirs, const std::string& themeName);

    // The first of the names that a theme of the chain has, as a premultiplied
    // size × size surface: a PNG made for the size as it is, else the nearest
    // larger one shrunk with a filter. Nothing when no theme has any of them.
    std::optional<raster::Surface> Find(const std::vector<std::string>& names, int size) const;

    // The themes looked in, in order (those that have an index.theme).
    std::vector<std::string> Chain() const;

  private:
    struct Directory {
        std::string path; // relative to the theme's folder
        int size = 0;
        int minSize = 0;
        int maxSize = 0;
        int threshold = 2;
        int scale = 1;
        enum class Type { Fixed, Scalable, Threshold } type = Type::Threshold;

        bool Matches(int wanted) const;
    };
    struct Theme {
        std::string name;
        std::vector<Directory> directories;
    };

    std::optional<Theme> Load(const std::string& name, std::vector<std::string>& inherits) const;
    std::optional<raster::Surface> FindIn(const Theme& theme, const std::string& name, int size) const;
    std::optional<std::string> FileIn(const std::string& theme, const std::string& dir,
                                      const std::string& name) const;

    std::vector<std::string> m_baseDirs;
    std::vector<Theme> m_chain;
};

// A decoded PNG scaled to size × size and premultiplied; nothing when the file is unusable.
std::optional<raster::Surface> LoadIconFile(const std::string& path, int size);

} // namespace plush::shell
