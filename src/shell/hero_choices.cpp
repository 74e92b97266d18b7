/*
 * Holds the hero-creation choices as constant tables and writes the chosen row into a
 * CharacterRecord. Each choose function clamps its button into its table's range, so an
 * out-of-range button takes the nearest row. set_default_hero applies the fighting style before
 * the people, because choose_people picks the weapon slot by comparing melee_skill with bow_skill.
 * write_preview_items writes only the class and kind of item records 1 to 11.
 */
#include "shell/hero_choices.h"

#include <algorithm>

#include "economy/economy_tables.h"

namespace orveld {

namespace {

struct PeopleChoice {
  uint8_t name;
  uint8_t body_set;
  int32_t palette;
  uint8_t melee_weapon_slot;           // with melee above bow; else the bow (1)
  int32_t equipment[kEquipmentSlots];  // preview item per slot, 0 none
};

// Rows by people button: button 1, for example, gives name 151, body set 2 and melee weapon slot
// 2.
constexpr PeopleChoice kPeoples[3] = {
    {124, 1, 0x4200, 0, {3, 4, 0, 1, 8, 11}},
    {151, 2, 0x4E00, 2, {0, 4, 5, 0, 7, 10}},
    {10, 0, 0x9400, 2, {0, 4, 5, 2, 6, 9}},
};

struct ClassChoice {
  uint8_t kind;
  int16_t agility, charisma, strength, endurance;
};

// Rows in class-button order; each row gives agility, charisma, strength and endurance in that
// order, so the chief has 3, 25, 7 and 7.
constexpr ClassChoice kClasses[4] = {
    {CLASS_MERCHANT, 3, 3, 10, 12},
    {CLASS_HUNTER, 15, 3, 3, 10},
    {CLASS_CHIEF, 3, 25, 7, 7},
    {CLASS_WARRIOR, 3, 3, 15, 10},
};

struct SkillChoice {
  int16_t trade, healing, lore;
};

// Rows by skill button, each giving trade, healing and lore: button 0 gives 10, 50 and 20.
constexpr SkillChoice kSecondSkills[3] = {{10, 50, 20}, {20, 50, 10}, {10, 100, 10}};

constexpr uint8_t kBowSlot = 1;

struct PreviewItem {
  uint8_t item_class;
  uint8_t kind;
};

// Items 1 to 11.
constexpr PreviewItem kPreviewItems[11] = {{3, 36}, {3, 34}, {0, 3},  {1, 6},  {2, 0}, {4, 52},
                                           {4, 43}, {4, 55}, {5, 37}, {5, 38}, {5, 61}};

void set_attributes(CharacterRecord& hero, const ClassChoice& c) {
  // The current value and the base value get the same number, so every attribute starts at its
  // base.
  hero.agility = hero.agility_base = c.agility;
  hero.charisma = hero.charisma_base = c.charisma;
  hero.strength = hero.strength_base = c.strength;
  hero.endurance = hero.endurance_base = c.endurance;
}

}  // namespace

void set_default_hero(CharacterRecord& hero) {
  choose_fighting_style(hero, true);
  choose_second_skill(hero, 0);
  // Row 3 is the warrior row, which matches the kind set below.
  set_attributes(hero, kClasses[3]);
  hero.experience = 0;
  hero.facing = 5;
  hero.row = hero.col = 0;
  hero.level = 10;
  hero.effect_timer = 0;
  hero.flags = ARMED;
  hero.kind = CLASS_WARRIOR;
  // The people come last. With melee 100 and bow 0, weapon_slot takes the people's melee slot,
  // replacing the slot that choose_fighting_style set.
  choose_people(hero, 0);
}

void write_preview_items() {
  // The table's index i fills item i+1, so item 0 is never written.
  for (int32_t i = 0; i < 11; ++i) {
    items[i + 1].item_class = kPreviewItems[i].item_class;
    items[i + 1].kind = kPreviewItems[i].kind;
  }
}

void choose_people(CharacterRecord& hero, int32_t people_button) {
  const PeopleChoice& p = kPeoples[std::clamp(people_button, 0, 2)];
  hero.name = p.name;
  hero.body_set = p.body_set;
  hero.palette = p.palette;
  // If the two skills are equal, the bow slot 1 is chosen.
  hero.weapon_slot = hero.melee_skill > hero.bow_skill ? p.melee_weapon_slot : kBowSlot;
  for (int32_t s = 0; s < kEquipmentSlots; ++s)
    hero.equipment[s] = static_cast<uint16_t>(p.equipment[s]);
}

void choose_class(CharacterRecord& hero, int32_t class_button) {
  const ClassChoice& c = kClasses[std::clamp(class_button, 0, 3)];
  // Changing the class discards any experience already spent or earned.
  hero.experience = 0;
  set_attributes(hero, c);
  hero.kind = c.kind;
}

void choose_fighting_style(CharacterRecord& hero, bool melee) {
  if (melee) {
    hero.melee_skill = 100;
    hero.bow_skill = 0;
    hero.building_skill = 1;
    hero.smithing_skill = 10;
    // Body set 1 gets slot 0 and any other body set gets slot 2, the same values as the melee
    // slots in kPeoples.
    hero.weapon_slot = hero.body_set == 1 ? 0 : 2;
  } else {
    hero.melee_skill = 0;
    hero.bow_skill = 100;
    hero.building_skill = 2;
    hero.smithing_skill = 5;
    hero.weapon_slot = kBowSlot;
  }
}

void choose_second_skill(CharacterRecord& hero, int32_t skill_button) {
  const SkillChoice& s = kSecondSkills[std::clamp(skill_button, 0, 2)];
  hero.trade_skill = s.trade;
  hero.healing_skill = s.healing;
  hero.lore_skill = s.lore;
}

}  // namespace orveld
