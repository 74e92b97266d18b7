#pragma once
// What the quests test and change in the hero: the blessing and the other
// extra enchantments, experience, health, charisma, the herbs and unknown
// items carried, and the ring the quest gives.

#include <cstdint>

namespace orveld {

/// The ring the quest gives: the best ring row of the jewel table.
inline constexpr uint8_t kQuestRingKind = 8;

int32_t script_set_hero_extra_enchantment_2();
int32_t script_has_hero_extra_enchantment_2();
int32_t script_has_hero_extra_enchantment_1();
/// Without the hare's tail the hero gets the tail's enchantment: 1; with it 0.
int32_t script_set_hero_extra_enchantment_1();
int32_t script_clear_hero_extra_enchantment_1();
int32_t script_is_hero_wounded();
int32_t script_has_hero_charisma_over_60();
int32_t script_has_hero_unidentified_item();
int32_t script_identify_hero_items();
/// A new ring into the hero's first empty backpack slot: 1; 0 when the
/// backpack is full or no item record is free.
int32_t script_give_ring();

/// Experience for the hero: 1.
int32_t add_hero_experience(int32_t amount);
template <int32_t Amount>
int32_t script_add_experience() { return add_hero_experience(Amount); }

/// The herbs of the alchemy table, by kind.
enum HerbKind : uint8_t { HERB_POISON_STING = 0, HERB_EARTH_NUT = 1, HERB_WHITE_ROOT = 2 };
/// 1 when the hero's backpack holds an alchemy item of this kind.
int32_t has_hero_herb(uint8_t kind);
template <uint8_t Kind>
int32_t script_has_hero_herb() { return has_hero_herb(Kind); }

}  // namespace orveld
