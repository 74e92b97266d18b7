/*
 * Holds the pictures of the seven side-panel buttons and the flag for a panel hiding the world.
 * press_panel_button marks one button pressed and sets the redraw request. reset_panel_buttons
 * rebuilds the buttons from the fixed pictures, plus the weapon and draw buttons of the shown
 * character. Both values are zeroed and digested through the state registry entry.
 */
#include "interface/panel_buttons.h"

#include "common/state_registry.h"
#include "interface/side_panel.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {

int32_t panel_hides_world = 0;
std::array<uint8_t, kPanelButtons> panel_button_states{};

namespace {

bool is_character_index(int32_t character) { return character >= 0 && character < kCharacterCount; }

// The character whose weapon and draw buttons the side panel shows; none
// when even the hero lies outside the table.
int32_t shown_character() {
  // The sheet's character comes first while the sheet is open, then the first selected character,
  // then the hero.
  if (open_panel == PANEL_CHARACTER && is_character_index(selected_character_index()))
    return selected_character_index();
  if (selection_length() > 0) return selection[0];
  return is_character_index(hero) ? hero : kNoCharacter;
}

// The buttons' pictures when released.
constexpr uint8_t kPictureAxeActive = 8;
constexpr uint8_t kPictureBowActive = 9;
constexpr uint8_t kPictureBladeActive = 16;
constexpr uint8_t kPictureWeaponsDrawn = 10;
constexpr uint8_t kPictureWeaponsSheathed = 15;
// Entries 0 and 1 are placeholders that reset_panel_buttons always overwrites.
constexpr std::array<uint8_t, kPanelButtons> kFixedPictures = {0, 0, 14, 11, 7, 12, 13};

}  // namespace

int32_t selected_character_index() {
  // selected_character counts from 1: 0 gives -1, which is kNoCharacter, and 3 gives index 2.
  const int32_t index = selected_character - 1;
  return is_character_index(index) ? index : kNoCharacter;
}

void press_panel_button(int32_t button, uint8_t picture) {
  if (button < 0 || button >= kPanelButtons) return;
  // For example, picture 7 is stored as 0x87.
  panel_button_states[button] = static_cast<uint8_t>(picture | kButtonPressed);
  redraw_flags |= REDRAW_PANEL_BUTTONS;
  draw_panel_buttons();
}

void reset_panel_buttons() {
  // The request is cleared because the buttons are drawn released right below.
  redraw_flags &= static_cast<uint8_t>(~REDRAW_PANEL_BUTTONS);
  panel_button_states = kFixedPictures;
  const int32_t shown = shown_character();
  // With no character to show, slot 2 gives the blade picture and the draw button shows sheathed.
  const uint8_t weapon_slot = shown == kNoCharacter ? 2 : characters[shown].weapon_slot;
  const bool armed = shown != kNoCharacter && (characters[shown].flags & ARMED) != 0;
  // Slot 0 shows the axe, slot 1 the bow, and any other slot the blade.
  panel_button_states[0] = weapon_slot == 0   ? kPictureAxeActive
                           : weapon_slot == 1 ? kPictureBowActive
                                              : kPictureBladeActive;
  panel_button_states[1] = armed ? kPictureWeaponsDrawn : kPictureWeaponsSheathed;
  draw_panel_buttons();
}

void reset_panel_buttons_state() {
  panel_hides_world = 0;
  // Every button becomes picture 0, fixed pictures included, unlike reset_panel_buttons.
  panel_button_states.fill(0);
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(panel_hides_world, panel_button_states);
}

// Registers the reset and the digest of both values under "panel_buttons".
const StateEntry kState{"panel_buttons", reset_panel_buttons_state, digest_state};

}  // namespace

}  // namespace orveld
