#pragma once
// Where the player clicks on the hero-creation screen: 33 buttons per display
// layout. The painter keeps a table of its own for where things are drawn.

#include <cstdint>

#include "interface/button_rects.h"

namespace orveld {

/// The hero-creation buttons by number.
enum HeroCreationButton : int32_t {
  NEW_HERO_PEOPLE_FIRST = 0,  // 0..2: body sets 1, 2, 0
  NEW_HERO_CLASS_FIRST = 3,   // 3..6: merchant, hunter, chief, warrior
  NEW_HERO_VALUES_FIRST = 7,  // 7..14: values that only show help
  NEW_HERO_STYLE_MELEE = 15,
  NEW_HERO_STYLE_BOW = 16,
  NEW_HERO_SKILL_LORE = 17,
  NEW_HERO_SKILL_TRADE = 18,
  NEW_HERO_SKILL_HEALING = 19,
  NEW_HERO_START = 20,
  NEW_HERO_BACK = 21,
  NEW_HERO_FIGURE = 22,
  NEW_HERO_HELP_AREA = 23,
  NEW_HERO_FREE_EXPERIENCE = 24,
  // 25..32: minus and plus of charisma, strength, agility, endurance.
  NEW_HERO_ATTRIBUTE_FIRST = 25,
  NEW_HERO_ATTRIBUTE_LAST = 32,
};
inline constexpr int32_t kHeroCreationButtonCount = 33;

/// The 33 buttons and the list's end entry.
extern const ButtonRect hero_creation_buttons[kHeroCreationButtonCount + 1];

}  // namespace orveld
