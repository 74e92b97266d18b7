#pragma once
// SDL key positions to the game's virtual-key codes.

#include <SDL.h>

#include <cstdint>

namespace platform {

/// The virtual-key code of the key at a scancode (by position, as the
/// system gives letter keys their Latin codes in every keyboard layout);
/// 0 for keys the game never receives: Alt and F10, which the system keeps
/// for its menu, and keys without a code.
uint32_t virtual_key_of(SDL_Scancode scancode);

}  // namespace platform
