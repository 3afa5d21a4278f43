// Key names of input scripts mapped to virtual-key codes.
#include "platform/display/VirtualKeys.h"

#include <array>
#include <cctype>

namespace plush::display {
namespace {

// Looks up the virtual-key code for a key name from a script. VirtualKeyFromName tries a single
// letter or digit, then F1 to F12, then the table, and gives 0 when none fits, which ParseKey
// reports as an unknown key or modifier.
struct NamedKey {
    std::string_view name;
    int key;
};

constexpr std::array kNamedKeys{
    NamedKey{"Down", VK_DOWN},     NamedKey{"Up", VK_UP},         NamedKey{"Left", VK_LEFT},
    NamedKey{"Right", VK_RIGHT},   NamedKey{"Escape", VK_ESCAPE}, NamedKey{"Esc", VK_ESCAPE},
    NamedKey{"Return", VK_RETURN}, NamedKey{"Enter", VK_RETURN},  NamedKey{"Tab", VK_TAB},
    NamedKey{"Space", VK_SPACE},   NamedKey{"Home", VK_HOME},     NamedKey{"End", VK_END},
    NamedKey{"PageUp", VK_PRIOR},  NamedKey{"PageDown", VK_NEXT}, NamedKey{"Backspace", VK_BACK},
    NamedKey{"Delete", VK_DELETE}, NamedKey{"Insert", VK_INSERT}, NamedKey{"Shift", VK_SHIFT},
    NamedKey{"Ctrl", VK_CONTROL},  NamedKey{"Alt", VK_MENU},      NamedKey{"Menu", VK_APPS},
};

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// "F1".."F12", or 0.
int FunctionKey(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || (name[0] != 'F' && name[0] != 'f')) return 0;
    int number = 0;
    for (char c : name.substr(1)) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + (c - '0');
    }
    // Refuses "F0" and zero-padded names such as "F01"; the length limit above keeps the number
    // below 100.
    if (name[1] == '0' || number < 1 || number > 12) return 0;
    // F1 to F12 have consecutive codes, so "F12" gives VK_F1 + 11.
    return VK_F1 + number - 1;
}

} // namespace

int VirtualKeyFromName(std::string_view name) {
    if (name.size() == 1) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
        return 0;
    }
    if (const int f = FunctionKey(name)) return f;
    for (const NamedKey& named : kNamedKeys) {
        if (EqualNoCase(named.name, name)) return named.key;
    }
    return 0;
}

} // namespace plush::display
