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

    // Nothing is read yet: each theme of the chain is read when a look-up first reaches it.
    IconTheme(std::vector<std::string> baseDirs, const std::string& themeName);

    // The first of the names that a theme of the chain has, as a premultiplied
    // size × size surface: a PNG made for the size as it is, else the nearest
    // larger one shrunk with a filter. Nothing when no theme has any of them.
    std::optional<raster::Surface> Find(const std::vector<std::string>& names, int size) const;

    // The themes looked in, in order (those that have an index.theme); reads them all.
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
        std::vector<std::string> folders; // base/name for each base folder that has the theme
    };

    // The chain's theme at `position`, read when first asked for; null past the chain's end.
    const Theme* ThemeAt(std::size_t position) const;
    std::optional<Theme> Load(const std::string& name, std::vector<std::string>& inherits) const;
    std::optional<raster::Surface> FindIn(const Theme& theme, const std::string& name, int size) const;
    static std::optional<std::string> FileIn(const Theme& theme, const std::string& dir,
                                             const std::string& name);

    std::vector<std::string> m_baseDirs;
    // The chain so far, and what is still to be read: depth first along Inherits, each
    // theme once, hicolor after all others.
    mutable std::vector<Theme> m_chain;
    mutable std::vector<std::string> m_pending;
    mutable std::vector<std::string> m_seen;
    mutable bool m_hicolorRead = false;
};

// A decoded PNG scaled to size × size and premultiplied; nothing when the file is unusable.
std::optional<raster::Surface> LoadIconFile(const std::string& path, int size);

} // namespace plush::shell
