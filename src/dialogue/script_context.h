#pragma once
// Who and where the numbered dialogue functions act on: the hero, the
// character talked to and the village of the current map. Each is looked up
// within its table, so that a function finds none rather than a stray record.

#include <cstdint>

#include "economy/village_record.h"
#include "world/character_record.h"

namespace orveld {

/// The hero's record; null when the hero lies outside the table.
CharacterRecord* hero_record();
/// The interlocutor's record; null when there is none.
CharacterRecord* interlocutor_record();
/// The village of the current map; null outside a village.
VillageRecord* current_village_record();

/// 1 when there is a record and the test holds for it.
template <typename Test>
int32_t holds_for(const CharacterRecord* c, Test test) {
  return c != nullptr && test(*c);
}

/// The first backpack slot of the hero holding an item of this class and
/// kind; -1 when none does (or there is no hero).
int32_t find_hero_backpack_item(uint8_t item_class, uint8_t kind);

/// A skill computed in a wider type, kept within its 16-bit field.
int16_t saturate_to_skill(int64_t value);

/// Adds to the hero's money, saturating; 1 (0 without a hero).
int32_t add_hero_money(int64_t amount);

}  // namespace orveld
