// SDL's key codes and modifier state in the platform's terms (VK_* codes, kMod* bits).
#pragma once

#include <cstdint>

namespace plush::display {

// The virtual-key code of an SDL key (SDL_Keycode, SDL_Scancode); 0 for keys with none.
int VirtualKeyFromSdl(std::int32_t keycode, int scancode);
// kModShift | kModCtrl | kModAlt from an SDL_Keymod.
unsigned ModifiersFromSdl(unsigned sdlModifiers);

} // namespace plush::display
