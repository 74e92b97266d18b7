/*
 * Moves items between a character's backpack and its equipment, jewellery and quiver slots.
 * slot_item and set_slot_item map click slot numbers: kQuiverSlot goes to the quiver, 14 to 18 go
 * to jewellery, and any other number goes to the equipment array. An equipment slot number is also
 * the item class it takes, which is compared with items[].item_class. wear_item works out the
 * effective attributes again after every change it makes.
 */
#include "economy/equipping.h"

#include "economy/economy_tables.h"
#include "economy/items.h"
#include "world/character_items.h"
#include "world/character_values.h"

namespace orveld {
namespace {

/// The first backpack item of `item_class` the character can use; 0 none.
uint16_t first_usable_in_backpack(CharacterRecord& character, uint8_t item_class) {
  // By index: a packed record's arrays may lie at odd addresses.
  for (int i = 0; i < kBackpackSlots; ++i) {
    // A zero from checked_item_number marks an empty or rejected slot, which is skipped.
    const uint16_t number = checked_item_number(character.backpack[i]);
    if (number == 0) continue;
    const ItemRecord& item = items[number];
    // Only a result of exactly 1 from can_use_item counts as usable.
    if (item.item_class == item_class && can_use_item(character, item) == 1) return number;
  }
  return 0;
}

bool is_jewellery_slot(int slot) {
  return slot >= kFirstJewellerySlot && slot < kFirstJewellerySlot + kJewellerySlots;
}

/// The class a jewellery slot takes: the necklace, two bracelets, two rings.
uint8_t jewellery_class(int slot) {
  // Slot 14 gives index 0, the necklace; 15 and 16 give 1 and 2, the bracelets; 17 and 18 give the
  // rings.
  const int index = slot - kFirstJewellerySlot;
  if (index == 0) return ITEM_NECKLACE;
  return index <= 2 ? ITEM_BRACELET : ITEM_RING;
}

uint16_t slot_item(const CharacterRecord& character, int slot) {
  if (slot == kQuiverSlot) return character.quiver;
  if (is_jewellery_slot(slot)) return character.jewellery[slot - kFirstJewellerySlot];
  // Any other number indexes equipment directly, so callers must already have checked that it is
  // an equipment slot, as wear_item does.
  return character.equipment[slot];
}

void set_slot_item(CharacterRecord& character, int slot, uint16_t item) {
  if (slot == kQuiverSlot) {
    character.quiver = item;
  } else if (is_jewellery_slot(slot)) {
    character.jewellery[slot - kFirstJewellerySlot] = item;
  } else {
    character.equipment[slot] = item;
  }
}

SlotFit fit_class(CharacterRecord& character, uint8_t slot_class, uint16_t item) {
  const uint16_t number = checked_item_number(item);
  // An empty or invalid number and an item of another class both give WRONG_SLOT; UNUSABLE means
  // the class matched but the character cannot use the item.
  if (number == 0 || items[number].item_class != slot_class) return SlotFit::WRONG_SLOT;
  return can_use_item(character, items[number]) == 1 ? SlotFit::FITS : SlotFit::UNUSABLE;
}

}  // namespace

void remove_item_from_backpack(CharacterRecord& character, uint16_t item) {
  for (int i = 0; i < kBackpackSlots; ++i) {
    if (character.backpack[i] != item) continue;
    // Later slots each move one place left, so slots stay packed. Removing slot 3 moves 4 to 3, 5
    // to 4, and so on, and only the first match is taken out.
    for (int j = i; j < kBackpackSlots - 1; ++j) character.backpack[j] = character.backpack[j + 1];
    character.backpack[kBackpackSlots - 1] = 0;
    return;
  }
}

int equip_first_usable_item(CharacterRecord& character, int slot) {
  if (slot < 0 || slot >= kEquipmentSlots) return 0;
  // An occupied slot counts as success, and the backpack is not touched.
  if (character.equipment[slot] != 0) return 1;
  const uint16_t item = first_usable_in_backpack(character, static_cast<uint8_t>(slot));
  if (item == 0) return 0;
  character.equipment[slot] = item;
  // The item is taken out of the backpack after it is placed, so the same number is not held in
  // both places.
  remove_item_from_backpack(character, item);
  return 1;
}

void fill_empty_quiver(CharacterRecord& character) {
  if (character.quiver != 0) return;
  const uint16_t arrows = first_usable_in_backpack(character, ITEM_ARROWS);
  if (arrows == 0) return;
  character.quiver = arrows;
  remove_item_from_backpack(character, arrows);
}

uint8_t choose_weapon_slot(const CharacterRecord& character) {
  // Shooting (1) needs both arrows in the quiver and a bow. Without them the result is the axe
  // slot (0) if an axe is held, and 2 otherwise.
  if (character.quiver != 0 && character.equipment[ITEM_BOW] != 0) return 1;
  return character.equipment[ITEM_AXE] != 0 ? 0 : 2;
}

SlotFit fit_equipment_slot(CharacterRecord& character, int slot, uint16_t item) {
  // Creatures are rejected before any slot check, so they get WRONG_SLOT even for the quiver.
  if ((character.kind & CREATURE) != 0) return SlotFit::WRONG_SLOT;
  if (slot == kQuiverSlot) return fit_class(character, ITEM_ARROWS, item);
  if (slot < 0 || slot >= kEquipmentSlots) return SlotFit::WRONG_SLOT;
  return fit_class(character, static_cast<uint8_t>(slot), item);
}

SlotFit fit_jewellery_slot(CharacterRecord& character, int slot, uint16_t item) {
  if (!is_jewellery_slot(slot)) return SlotFit::WRONG_SLOT;
  return fit_class(character, jewellery_class(slot), item);
}

int wear_item(CharacterRecord& character, int slot, uint16_t item) {
  const bool known =
      slot == kQuiverSlot || is_jewellery_slot(slot) || (slot >= 0 && slot < kEquipmentSlots);
  if (!known) return 0;
  const uint16_t old_item = slot_item(character, slot);
  // The old item must fit into the backpack first; if it does not, the function returns 0 before
  // the slot changes, so no item is dropped.
  if (old_item != 0 && insert_item_into_backpack(character, old_item) == 0) return 0;
  set_slot_item(character, slot, item);
  compute_effective_attributes(character);
  return 1;
}

}  // namespace orveld
