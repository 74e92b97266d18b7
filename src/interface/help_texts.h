#pragma once
// The help texts of the hero-creation screen: one paragraph for each choice
// and value that the pointer rests on, wrapped into the screen's help box.

#include <array>
#include <cstddef>
#include <cstdint>

#include "interface/button_rects.h"

namespace orveld {

inline constexpr int32_t kHelpTextCount = 20;
/// A text's field, with its ending zero.
inline constexpr size_t kHelpTextSize = 512;

/// By help number: 0 to 2 the heroes of the three peoples, 3 to 6 the classes
/// merchant, hunter, chief and warrior, 7 to 10 charisma, strength, agility
/// and endurance, 11 the carrying limit, 12 the size of the retinue, 13 the
/// care of weapons and armour, 14 the care of bows, 15 melee, 16 archery,
/// 17 lore, 18 trade, 19 healing.
extern const std::array<std::array<char, kHelpTextSize>, kHelpTextCount> help_texts;

/// The help box of the hero-creation screen, by display layout.
inline constexpr LayoutRect help_text_area[2] = {{40, 206, 302, 406}, {40, 266, 357, 566}};

}  // namespace orveld
