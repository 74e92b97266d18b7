#pragma once
// What the mouse commands point at (the pointer's cell, the member behind a
// portrait, the strip slot under the pointer, the shown character) and the
// moves both buttons make with them: a walk order, an item taken from a
// backpack into the hand, the end of the shovel mode.

#include <cstdint>

#include "world/geometry.h"

namespace orveld {

/// The cell of the world under the pointer.
Cell pointer_cell();

/// The party member (an index) whose portrait stands at `position`, counted
/// from the party group's first member; kNoCharacter when none stands there.
int32_t portrait_member(int32_t position);

/// `selected_character` as an index; kNoCharacter when none is shown.
int32_t shown_character();

/// The backpack slot shown by the strip slot under the pointer; -1 when the
/// strip has no slots (a slot width that is not positive).
int32_t strip_slot_under_pointer();

/// The shovel leaves the hand in the pick-up mode with no item held, while
/// the held-item state still tells of an earlier move: the hand becomes
/// plainly empty, so that nothing reads that stale state.
void end_shovel_mode();

/// Sends a character to `cell`: its destination, `orders` in place of its
/// old ones, its path cut after the next step, and the pick-up on arrival
/// set or cleared.
void give_walk_order(int32_t character, Cell cell, uint8_t orders, bool pick_up_on_arrival);

/// Takes a character's backpack item into the hand, with the copy that puts
/// it back; the hand's mode follows the item.
void take_backpack_item_into_hand(int32_t character, uint16_t item);

}  // namespace orveld
