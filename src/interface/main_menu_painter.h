#pragma once
// The painter of the main menu's buttons.

#include <cstdint>

namespace orveld {

/// Menu picture slots: button b normal at 500 + 2b, highlighted at 501 + 2b.
inline constexpr int32_t IMAGE_MENU_BUTTON = 500;

/// Queues the menu's buttons, the highlighted one (a button number or -1)
/// in its highlighted picture. Without a game in progress Continue and Save
/// are left out. The menu background is queued by whoever enters the menu.
void draw_main_menu(int32_t highlight, int32_t game_in_progress);

}  // namespace orveld
