#include "interface/keyboard_commands.h"

#include "common/state_registry.h"
#include "economy/hand.h"
#include "interface/held_item.h"
#include "interface/panel_buttons.h"
#include "interface/panel_toggles.h"
#include "interface/panels.h"
#include "interface/party_orders.h"
#include "interface/side_panel.h"
#include "interface/strip_bookkeeping.h"
#include "interface/trade_screen.h"
#include "interface/view_scrolling.h"
#include "services/input_capture.h"
#include "services/sound_effects.h"
#include "world/character_values.h"
#include "world/party_members.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {

int32_t game_speed = 0;

namespace {

// The active weapon slots the number keys choose.
constexpr int32_t kAxeSlot = 0;
constexpr int32_t kBowSlot = 1;
constexpr int32_t kBladeSlot = 2;

// The side panel's map button and the picture it shows pressed.
constexpr int32_t kMapButton = 2;
constexpr uint8_t kMapButtonPressed = 14;

// The first selected character as a number (index + 1), 0 when nobody is
// selected.
int32_t first_selected_number() { return selection_length() > 0 ? selection[0] + 1 : 0; }

void hide_inventory_strip() { strip_character = remembered_strip_character = 0; }

// One selected character hands on to the next party member that is not dead
// after it, and past the party's last member to the hero.
int32_t next_party_member(int32_t from) {
  const CharacterRange party = party_members();
  for (int32_t c = from + 1; c < party.end; ++c)
    if (c >= party.first && !is_dead(characters[c])) return c;
  return hero;
}

// Tab: with several selected the selection empties, with none the hero is
// selected, and one hands on to the next member. The sheet or the strip
// then follows the new first entry.
void select_next_member() {
  strip_scroll = 0;
  hand_slot_item = 0;
  // The trade screen keeps its member, and nothing below draws it again:
  // an item given back into its goods is shown there at once.
  return_held_item(open_panel == PANEL_TRADE ? 1 : 0);
  const int32_t selected = selection_length();
  if (selected >= 2) {
    selection.fill(kNoCharacter);
  } else if (selected == 0) {
    selection[0] = hero;
  } else {
    selection[0] = next_party_member(selection[0]);
  }
  draw_panel(kWholeSidePanel);
  if (open_panel == PANEL_CHARACTER) {
    selected_character = first_selected_number();
    if (selected_character == 0) {
      // The sheet closes, and its strip must not stay behind showing nobody.
      open_panel = PANEL_NONE;
      hide_inventory_strip();
      return;
    }
    draw_panel(panel_drawing_number(PANEL_CHARACTER));
    draw_inventory_strip(selected_character, 0);
    reset_panel_buttons();
  } else if (strip_character != 0 && open_panel != PANEL_TRADE) {
    // An open trade keeps its member: its goods are on the screen.
    selected_character = first_selected_number();
    if (selected_character == 0) {
      hide_inventory_strip();
    } else {
      draw_inventory_strip(selected_character, 0);
    }
  }
}

// Shift+A: every living party member, the hero first, as far as the
// selection has room.
void select_living_members() {
  selection.fill(kNoCharacter);
  const CharacterRange party = party_members();
  int32_t filled = 0;
  for (int32_t c = party.first; c < party.end && filled < kSelectionSize; ++c)
    if (is_alive(characters[c])) selection[filled++] = c;
  draw_panel(kWholeSidePanel);
}

// T: an open panel over the live world, or on its backdrop again. Over the
// world nothing is drawn here: the world shows under the panel from the next
// frame on.
void toggle_panel_backdrop() {
  panel_hides_world = 1 - panel_hides_world;
  if (panel_hides_world == 0 || open_panel == PANEL_NONE) return;
  if (open_panel == PANEL_TRADE) {
    draw_trade_screen(0);
    return;
  }
  draw_panel(panel_drawing_number(open_panel));
  if (open_panel == PANEL_CHARACTER) draw_inventory_strip(selected_character, 0);
}

// Backquote, over no panel: the first selected character's strip shows, or
// goes when it is already shown.
void toggle_inventory_strip() {
  if (open_panel != PANEL_NONE) return;
  selected_character = first_selected_number();
  if (selected_character == 0 || strip_character == selected_character) {
    hide_inventory_strip();
    return;
  }
  strip_scroll = 0;
  hand_slot_item = 0;
  draw_inventory_strip(selected_character, 0);
}

}  // namespace

void toggle_travel_map() {
  if (open_panel != PANEL_NONE && open_panel != PANEL_MAP) return;
  play_sound_effect(SOUND_CLICK, 0, 0, 0);
  return_held_item(1);
  press_panel_button(kMapButton, kMapButtonPressed);
  if (open_panel == PANEL_MAP) {
    open_panel = PANEL_NONE;
    restore_inventory_strip();
  } else {
    draw_panel(panel_drawing_number(PANEL_MAP));
  }
}

void handle_game_key(int32_t key) {
  switch (key) {
    case KEY_NEXT_MEMBER:
      select_next_member();
      break;
    case KEY_DRAW_WEAPONS:
      toggle_weapons_drawn();
      break;
    case KEY_WEAPON_1:
      select_active_weapon(kBladeSlot);
      break;
    case KEY_WEAPON_2:
      select_active_weapon(kAxeSlot);
      break;
    case KEY_WEAPON_3:
      select_active_weapon(kBowSlot);
      break;
    case KEY_ATTACK:
      if (shift_held) {
        select_living_members();
      } else {
        order_party_attack();
      }
      break;
    case KEY_DEBUG_MODE:
      // Our own chord, Ctrl+Shift+D: hard to press by chance.
      if (ctrl_held && shift_held) debug_mode = !debug_mode;
      break;
    case KEY_GATHER:
      order_party_gather();
      break;
    case KEY_SHEET:
      toggle_character_panel();
      break;
    case KEY_MAP:
      toggle_travel_map();
      break;
    case KEY_JOURNAL:
      toggle_journal_panel();
      break;
    case KEY_FOLLOW:
      if (ctrl_held) followed_character = followed_character != kNoCharacter ? kNoCharacter : hero;
      break;
    case KEY_TOGGLE_BACKDROP:
      toggle_panel_backdrop();
      break;
    case KEY_SPEED_UP:
      if (game_speed < kMaxGameSpeed) ++game_speed;
      break;
    case KEY_SPEED_DOWN:
      if (game_speed > 0) --game_speed;
      break;
    case KEY_STRIP:
      toggle_inventory_strip();
      break;
    default:
      break;
  }
}

void reset_keyboard_commands() { game_speed = 0; }

namespace {

void digest_state(StateDigest& d) { d.add(game_speed); }

const StateEntry kState{"keyboard_commands", reset_keyboard_commands, digest_state};

}  // namespace

}  // namespace orveld
