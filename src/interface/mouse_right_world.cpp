/*
 * Handles a right click on the play area. With nothing under the cursor, every selected character
 * walks to the pointed cell. A member of the hero's own group is talked to or has its selection
 * changed. Another character with a dialogue is talked to unless Shift is held or the hero is
 * armed. In any other case each selected character acts on the target by itself. talk_to hides the
 * strip, starts the conversation, and then redraws the side panel, serves the trade screen and
 * shows the dialogue panel as the opening lines asked.
 */
#include "dialogue/conversation.h"
#include "dialogue/dialogue_requests.h"
#include "economy/bow_readiness.h"
#include "graphics/world_view.h"
#include "interface/mouse_orders.h"
#include "interface/mouse_right_parts.h"
#include "interface/mouse_targets.h"
#include "interface/panel_buttons.h"
#include "interface/panel_toggles.h"
#include "interface/panels.h"
#include "interface/side_panel.h"
#include "interface/trade_screen.h"
#include "services/input_capture.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

// draw_panel's number for the dialogue: PANEL_DIALOGUE is 1, so this is 0.
constexpr int32_t kDialoguePanel = panel_drawing_number(PANEL_DIALOGUE);

// A member of the hero's own group: talked to with Ctrl, else selected (with
// Shift added or dropped); the strip then follows the selection.
void right_click_own_member(int32_t member) {
  // Ctrl only talks to a member that has a dialogue; without one the click falls through to the
  // selection below.
  if (ctrl_held && characters[static_cast<size_t>(member)].dialogue != kNoDialogue) {
    talk_to(member);
    return;
  }
  // Only Shift on a member already selected drops it; every other case goes through
  // select_character, which replaces the selection, or appends to it with Shift.
  if (shift_held && is_character_selected(member))
    deselect_character(member);
  else
    select_character(member);
  draw_panel(kWholeSidePanel);
  // A zero remembered strip means no strip was shown, so there is nothing to follow.
  if (remembered_strip_character == 0) return;
  if (is_character_selected(member)) {
    // selected_character holds a character number, not an index into `characters`.
    selected_character = character_number(member);
  } else if (selection_length() > 0) {
    selected_character = character_number(selection[0]);
  } else {
    // With the selection now empty the strip is hidden and forgotten.
    strip_character = remembered_strip_character = 0;
    return;
  }
  draw_inventory_strip(selected_character, 0);
}

// What one selected character does about the thing under the cursor.
void act_on_target(int32_t actor, Cell cell) {
  const CharacterRecord& c = characters[static_cast<size_t>(actor)];
  if (hovered_character != nullptr) {
    // The hovered character's number, narrowed to 16 bits for the attack order.
    const auto target = static_cast<int16_t>(character_number(character_index(*hovered_character)));
    // A character target is shot when the actor is ready to shoot, chased when it is armed, and
    // otherwise left alone.
    if (is_ready_to_shoot(c))
      order_attack(actor, target, kShootOrders);
    else if (c.flags & ARMED)
      order_attack(actor, target, kChaseOrders);
    return;
  }
  // With no character hovered, right_click_world only calls this when an object is under the
  // cursor. An actor that is ready to shoot but has no burning arrows does nothing.
  if (!is_ready_to_shoot(c)) {
    order_walk(actor, cell, kWalkOrders, true);
  } else if (has_burning_arrows(c)) {
    const auto object = static_cast<int32_t>(hovered_object - map_objects.data());
    // Objects are given as negative targets so they cannot clash with character numbers: object 0
    // becomes -1, object 5 becomes -6.
    order_attack(actor, static_cast<int16_t>(-(object + 1)), kShootOrders);
    order_destination(actor, cell);
  }
}

}  // namespace

void talk_to(int32_t character) {
  // The strip is hidden before the conversation starts.
  strip_character = 0;
  const int32_t offered = start_conversation(character);
  // The opening lines' actions may have changed the party.
  if (dialogue_requests & DIALOGUE_REQUEST_SIDE_PANEL) draw_panel(kWholeSidePanel);
  reset_dialogue_requests();
  serve_trade_screen_request();
  // The dialogue panel is drawn only when start_conversation returns 1; any other result leaves it
  // undrawn.
  if (offered == 1) draw_panel(kDialoguePanel);
}

void right_click_world() {
  const Cell cell = pointer_cell();
  const int32_t selected = selection_length();
  // Empty ground: every selected character walks there and nothing else happens.
  if (hovered_character == nullptr && hovered_object == nullptr) {
    for (int32_t n = 0; n < selected; ++n) order_walk(selection[n], cell, kWalkOrders, true);
    return;
  }
  if (hovered_character != nullptr) {
    const int32_t other = character_index(*hovered_character);
    // Membership is judged by the group of the hero's record, not by the selection.
    if (hovered_character->group == characters[static_cast<size_t>(hero)].group) {
      right_click_own_member(other);
      return;
    }
    // A stranger is talked to only if it has a dialogue, Shift is up and the hero is unarmed;
    // otherwise the selection acts on it below, so armed or shooting members attack.
    if (hovered_character->dialogue != kNoDialogue && !shift_held &&
        !(characters[static_cast<size_t>(hero)].flags & ARMED)) {
      talk_to(other);
      return;
    }
  }
  for (int32_t n = 0; n < selected; ++n) act_on_target(selection[n], cell);
}

}  // namespace orveld
