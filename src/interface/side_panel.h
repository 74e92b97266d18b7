#pragma once
// The side panel's inventory strip and portraits.

#include <cstdint>

#include "world/selection.h"  // strip_character

namespace orveld {

/// Draws the seven side-panel buttons as `panel_button_states` shows them.
void draw_panel_buttons();

/// Draws a character's inventory strip, with an arrow drawn pressed (0 none).
void draw_inventory_strip(int32_t character, int32_t pressed_arrow);

}  // namespace orveld
