#pragma once
// Small builders for tests that need items and the characters wearing them.

#include <cstdint>

#include "economy/economy_tables.h"
#include "economy/item_record.h"
#include "world/character_record.h"

namespace orveld::test {

/// Writes item record `number` with a class, a kind row and a magic property.
inline uint16_t make_item(uint16_t number, uint8_t item_class, uint8_t kind,
                          int8_t magic_property = -1, uint16_t flags = 0) {
  ItemRecord& item = items[number];
  item = {};
  item.item_class = item_class;
  item.kind = kind;
  item.magic_property = magic_property;
  item.bane = -1;
  item.flags = flags;
  return number;
}

/// A human of a class with base and effective attributes alike, level 1,
/// full health and no extra properties.
inline CharacterRecord make_human(uint8_t character_class, int16_t agility, int16_t charisma,
                                  int16_t strength, int16_t endurance) {
  CharacterRecord c{};
  c.kind = character_class;
  c.level = 1;
  c.hit_points = 1600;
  c.agility = c.agility_base = agility;
  c.charisma = c.charisma_base = charisma;
  c.strength = c.strength_base = strength;
  c.endurance = c.endurance_base = endurance;
  c.extra_property_1 = c.extra_property_2 = -1;
  return c;
}

}  // namespace orveld::test
