/*
 * Holds the side-panel commands that change the selection, gather the party or toggle the journal
 * and the character sheet. Each toggle does nothing while another panel is open. Otherwise it
 * clicks and shows its button pressed, then either closes its own panel and restores the strip, or
 * sets the panel up and draws it.
 */
#include "interface/panel_toggles.h"

#include "economy/hand.h"
#include "interface/held_item.h"
#include "interface/panel_buttons.h"
#include "interface/panels.h"
#include "interface/side_panel.h"
#include "interface/strip_bookkeeping.h"
#include "services/input_capture.h"
#include "services/sound_effects.h"
#include "world/party_members.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

constexpr int32_t kGatherButton = 3;
constexpr int32_t kJournalButton = 5;
constexpr int32_t kSheetButton = 6;
constexpr uint8_t kPictureGather = 11;
constexpr uint8_t kPictureJournal = 12;
constexpr uint8_t kPictureSheet = 13;

void play_click() { play_sound_effect(SOUND_CLICK, 0, 0, 0); }

}  // namespace

void select_character(int32_t character) {
  // Numbers outside the character table are ignored.
  if (character < 0 || character >= kCharacterCount) return;
  if (!shift_held) {
    // Without Shift the whole selection is cleared to kNoCharacter before the character is put
    // first.
    selection.fill(kNoCharacter);
    selection[0] = character;
  } else if (const int32_t length = selection_length(); length < kSelectionSize) {
    selection[length] = character;
  }
  // The buttons are refreshed only when this character leads the selection, because the first
  // entry is the one they show.
  if (selection[0] == character) reset_panel_buttons();
}

void order_party_gather() {
  play_click();
  // The held item goes back before any member's orders change.
  return_held_item(1);
  press_panel_button(kGatherButton, kPictureGather);
  // The party's records follow the hero's: everyone after him comes along.
  const CharacterRange party = party_members();
  for (int32_t i = party.first + 1; i < party.end; ++i) {
    CharacterRecord& member = characters[i];
    if (!is_alive(member)) continue;
    // Any earlier orders of the member are replaced by follow plus think.
    member.orders = ORDER_FOLLOW | ORDER_THINK;
    member.path[1] = DIR_NONE;
  }
}

void toggle_journal_panel() {
  // With another panel open there is not even a click.
  if (open_panel != PANEL_NONE && open_panel != PANEL_JOURNAL) return;
  play_click();
  press_panel_button(kJournalButton, kPictureJournal);
  if (open_panel == PANEL_JOURNAL) {
    open_panel = PANEL_NONE;
    restore_inventory_strip();
    return;
  }
  // The journal always opens at its first entry.
  journal_scroll = 0;
  draw_panel(panel_drawing_number(PANEL_JOURNAL));
}

void toggle_character_panel() {
  if (open_panel != PANEL_NONE && open_panel != PANEL_CHARACTER) return;
  // Unlike the journal, the sheet puts a held item back before opening or closing.
  return_held_item(1);
  play_click();
  press_panel_button(kSheetButton, kPictureSheet);
  if (open_panel == PANEL_CHARACTER) {
    open_panel = PANEL_NONE;
    restore_inventory_strip();
    return;
  }
  if (selection_length() == 0) {
    // Nobody to show: no sheet, and no strip either.
    selected_character = 0;
    strip_character = remembered_strip_character = 0;
    return;
  }
  // The sheet shows the first selected character by its number, its index plus 1: index 4 gives 5.
  selected_character = selection[0] + 1;
  strip_scroll = 0;
  hand_slot_item = 0;
  // The sheet panel is drawn first, and its strip after it.
  draw_panel(panel_drawing_number(PANEL_CHARACTER));
  draw_inventory_strip(selected_character, 0);
}

}  // namespace orveld
