/*
 * Restores the remembered inventory strip and selects its character.
 */
#include "interface/strip_bookkeeping.h"

#include "interface/panel_buttons.h"
#include "interface/side_panel.h"
#include "world/selection.h"

namespace orveld {

void restore_inventory_strip() {
  strip_character = remembered_strip_character;
  // Zero means none: the strip stays cleared, the selection untouched.
  if (strip_character == 0) return;
  selected_character = strip_character;
  draw_inventory_strip(strip_character, 0);
}

}  // namespace orveld
