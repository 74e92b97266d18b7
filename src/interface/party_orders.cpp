/*
 * Carries out the party's orders from the side-panel buttons: attack, draw or sheathe, and choose
 * weapon. Each order clicks and puts a held item back. It then acts on the selection, or on the
 * party for attack, and finally shows its button pressed. Choosing a weapon also redraws the sheet
 * or the strip that shows it.
 */
#include "interface/party_orders.h"

#include <algorithm>

#include "interface/held_item.h"
#include "interface/panel_buttons.h"
#include "interface/panels.h"
#include "interface/side_panel.h"
#include "services/input_capture.h"
#include "services/sound_effects.h"
#include "world/party_orders.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

inline constexpr int32_t kWeaponButton = 0;
inline constexpr int32_t kWeaponsDrawnButton = 1;
inline constexpr int32_t kAttackButton = 4;
inline constexpr uint8_t kPictureWeaponsDrawn = 10;
inline constexpr uint8_t kPictureWeaponsSheathed = 15;
inline constexpr uint8_t kPictureAttack = 7;

// The click, and the held item back where it came from before the order
// looks at anyone's slots.
void begin_order() {
  play_sound_effect(SOUND_CLICK, 0, 0, 0);
  return_held_item(1);
}

}  // namespace

void order_party_attack() {
  play_sound_effect(SOUND_CLICK, 0, 0, 0);
  // The draw button's stored picture becomes "drawn" directly, since attacking draws weapons,
  // before the attack button is pressed.
  panel_button_states[kWeaponsDrawnButton] = kPictureWeaponsDrawn;
  return_held_item(1);
  press_panel_button(kAttackButton, kPictureAttack);
  order_members_to_attack();
}

void toggle_weapons_drawn() {
  begin_order();
  // With an empty selection there is only the click and the return of the held item; no button is
  // pressed.
  if (selection_length() == 0) return;
  draw_or_sheathe_selection();
  // The picture follows the first entry's state after the change.
  const bool drawn = (characters[selection[0]].flags & ARMED) != 0;
  press_panel_button(kWeaponsDrawnButton, drawn ? kPictureWeaponsDrawn : kPictureWeaponsSheathed);
}

void select_active_weapon(int32_t slot) {
  begin_order();
  // For example, with three selected and no Shift only 1 is concerned; with none selected, 0.
  const int32_t concerned = shift_held ? selection_length() : std::min(selection_length(), 1);
  for (int32_t k = 0; k < concerned; ++k) {
    // Dead members keep their weapon.
    if (is_alive(characters[selection[k]])) choose_active_weapon(selection[k], slot);
  }
  // An open sheet is redrawn with its strip; otherwise only a shown strip is redrawn.
  if (open_panel == PANEL_CHARACTER) {
    draw_panel(panel_drawing_number(PANEL_CHARACTER));
    draw_inventory_strip(selected_character, 0);
  } else if (strip_character != 0) {
    draw_inventory_strip(strip_character, 0);
  }
  // The weapon button is pressed with the picture it already holds.
  press_panel_button(kWeaponButton, panel_button_states[kWeaponButton]);
}

}  // namespace orveld
