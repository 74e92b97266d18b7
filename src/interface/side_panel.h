#pragma once
// The side panel's inventory strip and portraits.

#include <cstdint>

namespace orveld {

/// The character whose inventory strip is shown, as a character number
/// (index + 1); 0 when no strip is shown.
extern int32_t strip_character;

/// Draws a character's inventory strip, with an arrow drawn pressed (0 none).
void draw_inventory_strip(int32_t character, int32_t pressed_arrow);

/// Queues one party member's portrait (by index), its selection frame and
/// health bar.
void draw_party_portrait(int32_t character);

void reset_side_panel();

}  // namespace orveld
