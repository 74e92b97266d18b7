#pragma once
// The hand: the item held on the mouse cursor, where it came from, and the
// item lying in the character sheet's hand slot. One hand for the whole game.

#include <array>
#include <cstdint>

#include "world/character_record.h"

namespace orveld {

/// What the hand holds (`cursor_mode`); the cursor painter also uses these
/// numbers as cursor shapes.
enum CursorMode : int32_t {
  CURSOR_ARMOUR = 0,        // an armour piece is held (classes 3, 4, 5)
  CURSOR_ATTACK = 1,        // shape only
  CURSOR_BOW = 2,           // a bow or arrows are held (classes 1, 12)
  CURSOR_FORBIDDEN = 3,     // shape only
  CURSOR_NORMAL = 4,        // the hand is empty
  CURSOR_TALK = 5,          // shape only
  CURSOR_SHOOT_OBJECT = 6,  // shape only
  CURSOR_PICK_UP = 7,       // shape over a pile; as a hand state, what a shovel leaves
  CURSOR_POTION = 8,        // a potion or ingredient is held (class 9)
  CURSOR_OTHER_ITEM = 9,    // any other item is held
  CURSOR_WEAPON = 10,       // a melee weapon is held (classes 0, 2)
};

extern int32_t cursor_mode;
/// The item on the cursor, meaningful while cursor_mode is neither 4 nor 7.
extern uint16_t held_item;
/// The character (index) the held item was taken from, and which list:
/// 6 equipment, 32 backpack, 5 jewellery, 1 the quiver.
extern int32_t held_item_source;
extern int32_t held_item_source_len;
/// The lists as `take_item_from_list` copied them, to put the item back.
extern std::array<uint16_t, kEquipmentSlots> undo_equipment;
extern std::array<uint16_t, kBackpackSlots> undo_backpack;
extern std::array<uint16_t, kJewellerySlots> undo_accessories;
/// The item lying in the character sheet's hand slot (0 none).
extern uint16_t hand_slot_item;

/// 1 when the hand holds an item (neither empty nor in the shovel mode).
inline bool hand_holds_item() {
  return cursor_mode != CURSOR_NORMAL && cursor_mode != CURSOR_PICK_UP;
}

/// The shovel mode holds no item (the held-item state still describes an
/// earlier move): it becomes an empty hand, so that no slot operation reads
/// that stale state.
inline void leave_shovel_mode() {
  if (cursor_mode == CURSOR_PICK_UP) cursor_mode = CURSOR_NORMAL;
}

/// cursor_mode from the class of the item about to be held: melee weapons
/// 10, bows and arrows 2, armour 0, potions and ingredients 8, the rest 9.
void set_cursor_mode_for_item(uint16_t item);

void reset_hand();

}  // namespace orveld
