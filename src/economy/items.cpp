#include "economy/items.h"

#include <algorithm>

#include "common/saturate.h"
#include "economy/economy_tables.h"
#include "economy/item_kinds.h"
#include "world/character_values.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

bool is_equipment(const ItemRecord& item) {
  return kind_table_of(item.item_class) == KindTable::EQUIPMENT;
}

bool is_jewel(const ItemRecord& item) {
  return kind_table_of(item.item_class) == KindTable::JEWELS;
}

/// The item's property when the player can see it: null without one, for a
/// row beyond the table, or while the item is unidentified.
const MagicProperty* known_property(const ItemRecord& item) {
  if ((item.flags & ITEM_UNIDENTIFIED) != 0) return nullptr;
  return find_magic_property(item.magic_property);
}

/// A price with the known property's price added; never below 1 then.
int32_t with_property_price(int32_t price, const ItemRecord& item) {
  const MagicProperty* property = known_property(item);
  if (property == nullptr) return price;
  return std::max(1, price + property->price_add);
}

/// A bundle of arrows: the per-arrow value times the count, wrapping like the
/// game's 32-bit arithmetic.
int32_t for_each_arrow(int32_t per_arrow, const ItemRecord& arrows) {
  return static_cast<int32_t>(static_cast<int64_t>(per_arrow) * arrows.count);
}

/// Whether the character reaches a requirement; a minimum of 0 asks nothing.
bool meets(CharacterRecord& character, int code, int minimum) {
  return minimum == 0 || get_requirement_value(character, code) >= minimum;
}

}  // namespace

KindTable kind_table_of(uint8_t item_class) {
  switch (item_class) {
    case ITEM_AXE:
    case ITEM_BOW:
    case ITEM_BLADE:
    case ITEM_BODY_ARMOUR:
    case ITEM_HELMET:
    case ITEM_SHIELD:
    case ITEM_ARROWS: return KindTable::EQUIPMENT;
    case ITEM_NECKLACE:
    case ITEM_BRACELET:
    case ITEM_RING: return KindTable::JEWELS;
    case ITEM_ALCHEMY: return KindTable::POTIONS;
    case ITEM_CLASS_10:
    case ITEM_SPECIAL: return KindTable::SPECIAL_ITEMS;
    default: return KindTable::NONE;
  }
}

int32_t KindRow::icon() const {
  if (equipment != nullptr) return equipment->icon;
  return plain != nullptr ? plain->icon : -1;
}

int32_t KindRow::ground_picture() const {
  if (equipment != nullptr) return equipment->ground_picture;
  return plain != nullptr ? plain->ground_picture : -1;
}

KindRow find_kind_row(KindTable table, int kind) {
  switch (table) {
    case KindTable::EQUIPMENT: return {find_equipment_kind(kind), nullptr};
    case KindTable::JEWELS: return {nullptr, find_jewel_kind(kind)};
    case KindTable::POTIONS: return {nullptr, find_potion_kind(kind)};
    case KindTable::SPECIAL_ITEMS: return {nullptr, find_special_item_kind(kind)};
    case KindTable::NONE: break;
  }
  return {};
}

KindRow find_kind_row(const ItemRecord& item) {
  return find_kind_row(kind_table_of(item.item_class), item.kind);
}

ItemRecord* allocate_item() {
  for (int32_t number = 1; number < kItemCount; ++number) {
    ItemRecord& item = items[number];
    if (!is_item_free(item)) continue;
    item.flags = 0;
    item.bane = -1;
    item.magic_property = -1;
    item.poison = 0;
    return &item;
  }
  return nullptr;
}

uint16_t item_number(const ItemRecord& item) {
  return static_cast<uint16_t>(&item - items.data());
}

void free_item(ItemRecord& item) { item.item_class = ITEM_FREE; }

int32_t get_item_weight(const ItemRecord& item) {
  const KindRow row = find_kind_row(item);
  if (const EquipmentKind* kind = row.equipment) {
    if (item.item_class == ITEM_ARROWS) return for_each_arrow(kind->weight, item);
    return kind->weight;
  }
  if (item.item_class == ITEM_CLASS_10) return 0;
  return row.plain ? row.plain->weight : 0;
}

int32_t get_item_price(const ItemRecord& item) {
  const KindRow row = find_kind_row(item);
  if (const EquipmentKind* kind = row.equipment) {
    if (item.item_class == ITEM_ARROWS) return for_each_arrow(kind->price, item);
    return with_property_price(kind->price, item);
  }
  const PlainItemKind* kind = row.plain;
  if (kind == nullptr) return 0;
  if (is_jewel(item)) return with_property_price(kind->price, item);
  if (item.item_class == ITEM_ALCHEMY && kind->price < 0) {
    // Per unit of potency; the product is held in single precision.
    // A potency from a file may be anything: the multiplication wraps at 32
    // bits instead of overflowing.
    const float value = item.potency * static_cast<float>(-kind->price);
    return static_cast<int32_t>(static_cast<int64_t>(truncate_to_int(value)) * 8);
  }
  if (item.item_class == ITEM_ALCHEMY) return kind->price * 8;
  return kind->price;
}

int can_use_item(CharacterRecord& character, const ItemRecord& item) {
  if (debug_mode) return 1;
  compute_effective_attributes(character);
  if (is_equipment(item) || is_jewel(item)) {
    // The property's requirement counts even while the item is unidentified.
    const MagicProperty* property = find_magic_property(item.magic_property);
    if (property && !meets(character, property->requirement_code, property->requirement_min))
      return 0;
    if (is_jewel(item)) return 1;
    const EquipmentKind* kind = find_kind_row(item).equipment;
    if (kind == nullptr) return 0;  // no such kind: nothing to wear
    return meets(character, kind->requirement_code, kind->requirement_min) ? 1 : 0;
  }
  return item.item_class == ITEM_ALCHEMY || item.item_class == ITEM_CLASS_10 ||
                 item.item_class == ITEM_SPECIAL
             ? 1
             : 0;
}

std::array<uint16_t, kCarriedItemSlots> carried_items(const CharacterRecord& character) {
  std::array<uint16_t, kCarriedItemSlots> numbers{};
  size_t n = 0;
  // By index: a packed record's arrays may lie at odd addresses.
  for (int i = 0; i < kEquipmentSlots; ++i) numbers[n++] = character.equipment[i];
  numbers[n++] = character.quiver;
  for (int i = 0; i < kBackpackSlots; ++i) numbers[n++] = character.backpack[i];
  for (int i = 0; i < kJewellerySlots; ++i) numbers[n++] = character.jewellery[i];
  return numbers;
}

std::array<uint16_t, kBackpackSlots> backpack_items(const CharacterRecord& character) {
  std::array<uint16_t, kBackpackSlots> numbers{};
  // By index: a packed record's arrays may lie at odd addresses.
  for (int i = 0; i < kBackpackSlots; ++i) numbers[i] = character.backpack[i];
  return numbers;
}

std::array<uint16_t, kEquipmentSlots> equipment_items(const CharacterRecord& character) {
  std::array<uint16_t, kEquipmentSlots> numbers{};
  for (int i = 0; i < kEquipmentSlots; ++i) numbers[i] = character.equipment[i];
  return numbers;
}

void identify_character_items(CharacterRecord& character) {
  CharacterRecord& lore_keeper = characters[hero];
  auto identify = [&](uint16_t number) {
    if (checked_item_number(number) == 0) return;
    ItemRecord& item = items[number];
    if ((item.flags & ITEM_UNIDENTIFIED) == 0) return;
    item.flags &= static_cast<uint16_t>(~ITEM_UNIDENTIFIED);
    ++lore_keeper.lore_skill;
  };
  for (const uint16_t number : carried_items(character)) identify(number);
  if (lore_keeper.lore_skill > 100) lore_keeper.lore_skill = 100;
}

int get_enchantment_power_limit(int level) {
  if (level <= 3) return 3;
  if (level <= 6) return 6;
  if (level <= 9) return 8;
  return 10;
}

}  // namespace orveld
