#pragma once
// The painter of the load and save screens.

#include <cstdint>

namespace orveld {

/// Save-screen picture slots: the load screen's background and the save screen's.
inline constexpr int32_t IMAGE_LOAD_BACKGROUND = 510;
inline constexpr int32_t IMAGE_SAVE_BACKGROUND = 511;

/// Queues the background of the load screen (saving 0) or the save screen
/// (saving 1) and the ten slot names, the slot save_slot in the bright font:
/// on the save screen that slot shows `new_name`, the name it would get.
void draw_save_load_screen(int32_t saving, const char* new_name);

}  // namespace orveld
