// Key translation: the key's meaning under the active layout first (SDL_Keycode), its place
// on the keyboard (SDL_Scancode) for letters and digits the layout names otherwise.
#include "platform/display/sdl/SdlKeys.h"

#include <SDL.h>

#include <array>

#include "platform/display/Display.h"
#include "platform/display/VirtualKeys.h"

namespace plush::display {
namespace {

// Turns SDL's key codes and modifier bits into VK_* codes and kMod* bits. VirtualKeyFromSdl asks
// FromKeycode first and falls back to FromScancode only when that gives 0, so the layout's meaning
// wins over the key's position. FromKeycode works out letters, digits and F1 to F12 by arithmetic
// and looks the rest up in kKeys. Zero means "no key" throughout, so a table entry must not map to
// 0. No state is kept between calls.
struct KeyPair {
    SDL_Keycode sdl;
    int vk;
};

// Scanned from the top and the first match wins, so a second entry for the same SDL code would
// have no effect. Several SDL codes may share one virtual key: both Shift keys give VK_SHIFT.
constexpr std::array kKeys{
    KeyPair{SDLK_BACKSPACE, VK_BACK},
    KeyPair{SDLK_TAB, VK_TAB},
    KeyPair{SDLK_RETURN, VK_RETURN},
    KeyPair{SDLK_KP_ENTER, VK_RETURN},
    KeyPair{SDLK_ESCAPE, VK_ESCAPE},
    KeyPair{SDLK_SPACE, VK_SPACE},
    KeyPair{SDLK_PAGEUP, VK_PRIOR},
    KeyPair{SDLK_PAGEDOWN, VK_NEXT},
    KeyPair{SDLK_END, VK_END},
    KeyPair{SDLK_HOME, VK_HOME},
    KeyPair{SDLK_LEFT, VK_LEFT},
    KeyPair{SDLK_UP, VK_UP},
    KeyPair{SDLK_RIGHT, VK_RIGHT},
    KeyPair{SDLK_DOWN, VK_DOWN},
    KeyPair{SDLK_INSERT, VK_INSERT},
    KeyPair{SDLK_DELETE, VK_DELETE},
    KeyPair{SDLK_LSHIFT, VK_SHIFT},
    KeyPair{SDLK_RSHIFT, VK_SHIFT},
    KeyPair{SDLK_LCTRL, VK_CONTROL},
    KeyPair{SDLK_RCTRL, VK_CONTROL},
    KeyPair{SDLK_LALT, VK_MENU},
    KeyPair{SDLK_RALT, VK_MENU},
    KeyPair{SDLK_PAUSE, VK_PAUSE},
    KeyPair{SDLK_CAPSLOCK, VK_CAPITAL},
    KeyPair{SDLK_PRINTSCREEN, VK_SNAPSHOT},
    KeyPair{SDLK_LGUI, VK_LWIN},
    KeyPair{SDLK_RGUI, VK_RWIN},
    KeyPair{SDLK_APPLICATION, VK_APPS},
    KeyPair{SDLK_NUMLOCKCLEAR, VK_NUMLOCK},
    KeyPair{SDLK_SCROLLLOCK, VK_SCROLL},
    KeyPair{SDLK_KP_MULTIPLY, VK_MULTIPLY},
    KeyPair{SDLK_KP_PLUS, VK_ADD},
    KeyPair{SDLK_KP_MINUS, VK_SUBTRACT},
    KeyPair{SDLK_KP_PERIOD, VK_DECIMAL},
    KeyPair{SDLK_KP_DIVIDE, VK_DIVIDE},
    KeyPair{SDLK_KP_0, VK_NUMPAD0},
    KeyPair{SDLK_KP_1, VK_NUMPAD1},
    KeyPair{SDLK_KP_2, VK_NUMPAD2},
    KeyPair{SDLK_KP_3, VK_NUMPAD3},
    KeyPair{SDLK_KP_4, VK_NUMPAD4},
    KeyPair{SDLK_KP_5, VK_NUMPAD5},
    KeyPair{SDLK_KP_6, VK_NUMPAD6},
    KeyPair{SDLK_KP_7, VK_NUMPAD7},
    KeyPair{SDLK_KP_8, VK_NUMPAD8},
    KeyPair{SDLK_KP_9, VK_NUMPAD9},
    KeyPair{SDLK_SEMICOLON, VK_OEM_1},
    KeyPair{SDLK_EQUALS, VK_OEM_PLUS},
    KeyPair{SDLK_COMMA, VK_OEM_COMMA},
    KeyPair{SDLK_MINUS, VK_OEM_MINUS},
    KeyPair{SDLK_PERIOD, VK_OEM_PERIOD},
    KeyPair{SDLK_SLASH, VK_OEM_2},
    KeyPair{SDLK_BACKQUOTE, VK_OEM_3},
    KeyPair{SDLK_LEFTBRACKET, VK_OEM_4},
    KeyPair{SDLK_BACKSLASH, VK_OEM_5},
    KeyPair{SDLK_RIGHTBRACKET, VK_OEM_6},
    KeyPair{SDLK_QUOTE, VK_OEM_7},
};

int FromKeycode(SDL_Keycode key) {
    // SDL's letter keycodes are lowercase ASCII, virtual-key codes uppercase: SDLK_c is 2 past
    // SDLK_a and gives 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    // F13 does not follow F12 directly in SDL's numbering, so the range must stop here.
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + (key - SDLK_F1);
    for (const KeyPair& pair : kKeys) {
        if (pair.sdl == key) return pair.vk;
    }
    return 0;
}

int FromScancode(int scancode) {
    // Under a Cyrillic layout the key in the Q position has a keycode outside a to z; its scancode
    // still gives 'Q'.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 'A' + (scancode - SDL_SCANCODE_A);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + (scancode - SDL_SCANCODE_1);
    // SDL's scancodes run 1 to 9 and then 0, so zero cannot join the range above.
    if (scancode == SDL_SCANCODE_0) return '0';
    return 0;
}

} // namespace

int VirtualKeyFromSdl(std::int32_t keycode, int scancode) {
    const int vk = FromKeycode(keycode);
    return vk ? vk : FromScancode(scancode);
}

unsigned ModifiersFromSdl(unsigned sdlModifiers) {
    unsigned modifiers = 0;
    // Each KMOD_ mask used here holds the left and the right key's bit, so either one is enough.
    // Other bits, such as Caps Lock, are dropped.
    if (sdlModifiers & KMOD_SHIFT) modifiers |= kModShift;
    if (sdlModifiers & KMOD_CTRL) modifiers |= kModCtrl;
    if (sdlModifiers & KMOD_ALT) modifiers |= kModAlt;
    return modifiers;
}

} // namespace plush::display
