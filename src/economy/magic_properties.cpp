// The magic properties. Rows 0 to 49 are five groups of ten rows with one
// added effect each and no requirement, the values and prices rising (and
// falling, for the cursed columns) along the group; loot and shops draw from
// these. Rows 50 to 73 come only with the items of the world file, and with
// the curse (row 19) and blessing (row 70) that scripts and special items lay
// on characters.

#include "economy/item_kinds.h"

namespace orveld {
namespace {

constexpr int kGroups = 5;
constexpr int kColumns = 10;

constexpr std::array<uint8_t, kGroups> kGroupEffect = {ATTR_DAMAGE, ATTR_STRENGTH, ATTR_AGILITY,
                                                       ATTR_ENDURANCE, ATTR_ARMOUR};

constexpr int16_t kGroupValue[kGroups][kColumns] = {
  {4, 12, -4, 20, 28, -12, 40, -20, 48, -40},
  {1, 2, -1, 3, 4, -3, 5, -4, 6, -5},
  {1, 2, -1, 3, 4, -3, 5, -4, 6, -5},
  {1, 2, -1, 3, 4, -3, 5, -4, 6, -5},
  {4, 12, -4, 20, 28, -12, 40, -20, 48, -40},
};

constexpr int16_t kGroupPriceAdd[kGroups][kColumns] = {
  {15, 45, -15, 75, 105, -45, 150, -75, 180, -150},
  {30, 60, -30, 90, 150, -90, 210, -150, 300, -300},
  {25, 50, -25, 75, 125, -75, 175, -125, 250, -250},
  {40, 80, -40, 120, 200, -120, 280, -200, 400, -400},
  {20, 60, -20, 100, 140, -60, 200, -100, 240, -200},
};

// Rows 50 to 73: price add, requirement code and minimum, up to three effects.
constexpr std::array<MagicProperty, 24> kSpecialRows = {{
  {930, ATTR_CHARISMA_1, 40, {{{ATTR_CHARISMA_1, EFFECT_ADD, 30}}}},  // 50
  {1350, ATTR_AGILITY, 45, {{{ATTR_AGILITY, EFFECT_ADD, 15}}}},  // 51
  {1900, ATTR_CHARISMA, 50, {{{ATTR_CHARISMA, EFFECT_ADD, 15}}}},  // 52
  {4900, ATTR_HEALTH, 90, {{{ATTR_HEALTH, EFFECT_ADD, 80}}}},  // 53
  {1500, ATTR_STRENGTH, 50, {{{ATTR_STRENGTH, EFFECT_ADD, 15}}}},  // 54
  {1600, ATTR_ENDURANCE, 50, {{{ATTR_ENDURANCE, EFFECT_ADD, 20}}}},  // 55
  {1100, ATTR_ENDURANCE, 65, {{{ATTR_ARMOUR, EFFECT_ADD, 20}}}},  // 56
  {900, ATTR_STRENGTH, 65, {{{ATTR_DAMAGE, EFFECT_ADD, 30}}}},  // 57
  {2200, ATTR_CHARISMA_1, 30, {{{ATTR_HIT_CHANCE, EFFECT_ADD, 20}}}},  // 58
  {3200, ATTR_AGILITY, 100, {{{ATTR_STRENGTH, EFFECT_ADD, 300}}}},  // 59
  {2900, ATTR_CHARISMA, 35, {{{ATTR_AGILITY, EFFECT_SET, 100}, {ATTR_ENDURANCE, EFFECT_ADD, -20}}}},  // 60
  {3700, ATTR_CHARISMA, 25, {{{ATTR_CHARISMA, EFFECT_SET, 40}, {ATTR_STRENGTH, EFFECT_SET, 30}, {ATTR_ENDURANCE, EFFECT_SET, 30}}}},  // 61
  {2500, ATTR_ENDURANCE, 25, {{{ATTR_AGILITY, EFFECT_SET, 30}, {ATTR_STRENGTH, EFFECT_SET, 30}, {ATTR_ENDURANCE, EFFECT_SET, 40}}}},  // 62
  {800, ATTR_CHARISMA, 40, {{{ATTR_AGILITY, EFFECT_ADD, 10}, {ATTR_CHARISMA, EFFECT_ADD, -10}, {ATTR_STRENGTH, EFFECT_ADD, 10}}}},  // 63
  {400, ATTR_CHARISMA, 50, {{{ATTR_AGILITY, EFFECT_ADD, -10}, {ATTR_CHARISMA, EFFECT_ADD, 10}, {ATTR_STRENGTH, EFFECT_ADD, -10}}}},  // 64
  {600, ATTR_STRENGTH, 40, {{{ATTR_AGILITY, EFFECT_ADD, 10}, {ATTR_STRENGTH, EFFECT_ADD, -10}, {ATTR_ENDURANCE, EFFECT_ADD, 10}}}},  // 65
  {700, ATTR_AGILITY, 40, {{{ATTR_CHARISMA_1, EFFECT_ADD, 20}, {ATTR_AGILITY, EFFECT_ADD, -10}, {ATTR_STRENGTH, EFFECT_ADD, 10}}}},  // 66
  {900, ATTR_ARMOUR, 70, {{{ATTR_ARMOUR, EFFECT_ADD, 30}, {ATTR_DAMAGE, EFFECT_ADD, -15}}}},  // 67
  {300, ATTR_STRENGTH, 30, {{{ATTR_AGILITY, EFFECT_ADD, 10}, {ATTR_STRENGTH, EFFECT_ADD, -10}}}},  // 68
  {450, ATTR_AGILITY, 30, {{{ATTR_AGILITY, EFFECT_ADD, -10}, {ATTR_STRENGTH, EFFECT_ADD, 10}}}},  // 69
  {1750, ATTR_ENDURANCE, 30, {{{ATTR_CHARISMA_1, EFFECT_ADD, 15}, {ATTR_CHARISMA, EFFECT_ADD, 10}}}},  // 70
  {200, ATTR_AGILITY, 40, {{{ATTR_AGILITY, EFFECT_ADD, -10}, {ATTR_STRENGTH, EFFECT_ADD, -10}, {ATTR_ARMOUR, EFFECT_ADD, 40}}}},  // 71
  {1000, ATTR_ARMOUR, 80, {{{ATTR_AGILITY, EFFECT_ADD, 10}, {ATTR_ARMOUR, EFFECT_ADD, -30}, {ATTR_DAMAGE, EFFECT_ADD, 50}}}},  // 72
  {3150, ATTR_ENDURANCE, 50, {{{ATTR_CHARISMA_1, EFFECT_ADD, 25}, {ATTR_ENDURANCE, EFFECT_ADD, 30}}}},  // 73
}};

constexpr std::array<MagicProperty, 74> build_magic_properties() {
  std::array<MagicProperty, 74> rows{};
  for (int g = 0; g < kGroups; ++g)
    for (int i = 0; i < kColumns; ++i)
      rows[g * kColumns + i] = {kGroupPriceAdd[g][i], ATTR_NONE, 0,
                                {{{kGroupEffect[g], EFFECT_ADD, kGroupValue[g][i]}}}};
  for (size_t r = 0; r < kSpecialRows.size(); ++r) rows[kGroups * kColumns + r] = kSpecialRows[r];
  return rows;
}

}  // namespace

constexpr std::array<MagicProperty, 74> magic_properties = build_magic_properties();

}  // namespace orveld
