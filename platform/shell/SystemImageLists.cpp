// Filling the system image lists: each kind's icon from the icon theme, or of
// our own drawing where no theme has one, read when it is first drawn.
#include "platform/shell/SystemImageLists.h"

#include <memory>
#include <optional>

#include "platform/controls/imagelist/ImageList.h"
#include "platform/gdi/Gdi.h"
#include "platform/shell/DrawnDriveIcons.h"
#include "platform/shell/IconTheme.h"

namespace plush::shell {

namespace {

struct ListState {
    HIMAGELIST small = nullptr;
    HIMAGELIST large = nullptr;
    bool withheld = false;
    std::optional<std::vector<std::string>> baseDirs;
    std::string themeName = IconTheme::kDefaultTheme;
    std::shared_ptr<const IconTheme> theme; // shared by both lists, read as they need it

    // The lists live until the image-list table goes at exit.
    void Drop() {
        if (small) ImageList_Destroy(small);
        if (large) ImageList_Destroy(large);
        small = large = nullptr;
        theme.reset();
    }
};

ListState& State() {
    static ListState state;
    return state;
}

// A list stands for every kind, but a window shows few of them: each icon is read from
// the theme, and the theme's files, when it is first drawn.
HIMAGELIST MakeList(const std::shared_ptr<const IconTheme>& theme, int size) {
    HIMAGELIST list = ImageList_Create(size, size, ILC_COLOR32, kDriveKindCount, 0);
    for (int k = 0; k < kDriveKindCount; ++k) {
        const auto kind = static_cast<DriveKind>(k);
        plush::controls::ImageListAddDeferred(list, [theme, kind, size] {
            std::optional<raster::Surface> icon = theme->Find(IconNames(kind), size);
            return icon ? std::move(*icon) : DrawnDriveIcon(kind, size);
        });
    }
    return list;
}

} // namespace

const std::vector<std::string>& IconNames(DriveKind kind) {
    static const std::vector<std::string> kFixed{"drive-harddisk"};
    static const std::vector<std::string> kRemovable{"drive-removable-media", "media-removable",
                                                     "drive-removable-media-usb"};
    static const std::vector<std::string> kOptical{"drive-optical", "media-optical"};
    static const std::vector<std::string> kNetwork{"network-server", "folder-remote", "network-workgroup"};
    switch (kind) {
    case DriveKind::Removable:
        return kRemovable;
    case DriveKind::Optical:
        return kOptical;
    case DriveKind::Network:
        return kNetwork;
    default:
        return kFixed;
    }
}

int SystemIconSize(bool small) {
    return MulDiv(small ? kSmallIconSize : kLargeIconSize, gdi::ScreenDpi(), 96);
}

HIMAGELIST SystemImageList(bool small) {
    ListState& s = State();
    if (s.withheld) return nullptr;
    if (!s.theme)
        s.theme =
            std::make_shared<IconTheme>(s.baseDirs ? *s.baseDirs : IconTheme::DefaultBaseDirs(), s.themeName);
    HIMAGELIST& list = small ? s.small : s.large;
    const int size = SystemIconSize(small);
    int width = 0, height = 0;
    if (list && (!ImageList_GetIconSize(list, &width, &height) || width != size || height != size)) {
        ImageList_Destroy(list);
        list = nullptr;
    }
    if (!list) list = MakeList(s.theme, size);
    return list;
}

void SetIconThemeSource(std::vector<std::string> baseDirs, std::string themeName) {
    ListState& s = State();
    s.Drop();
    s.baseDirs = std::move(baseDirs);
    s.themeName = std::move(themeName);
}

void WithholdSystemImageLists(bool withhold) {
    State().withheld = withhold;
}

} // namespace plush::shell
