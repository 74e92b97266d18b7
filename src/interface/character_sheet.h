#pragma once
// The character sheet's places: where the worn items, the numbers and the
// raise marks go, by layout (0: 640 x 480, 1: 800 x 600).

#include <array>
#include <cstdint>
#include <string>

#include "graphics/screen_geometry.h"
#include "world/character_record.h"

namespace orveld {

/// Equipment points: 0 body armour, 1 helmet, 2 shield, 3 the weapon hand, 4 bow.
inline constexpr std::array<std::array<Point, 5>, 2> sheet_item_points = {{
    {{{208, 94}, {208, 22}, {280, 70}, {136, 70}, {172, 199}}},
    {{{255, 126}, {255, 54}, {328, 103}, {182, 103}, {221, 233}}},
}};
/// The point of each equipment slot 0 to 5 (axe, bow, blade, body armour, helmet, shield).
inline constexpr std::array<int32_t, 6> sheet_slot_points = {3, 4, 3, 0, 1, 2};
inline constexpr std::array<Point, 2> sheet_quiver_points = {{{245, 199}, {295, 232}}};
inline constexpr std::array<Point, 2> sheet_hand_points = {{{167, 322}, {215, 393}}};
/// Necklace, two bracelets, two rings: the icons are centred on them.
inline constexpr std::array<std::array<Point, 5>, 2> sheet_jewellery_points = {{
    {{{181, 44}, {166, 157}, {317, 157}, {199, 182}, {284, 182}}},
    {{{232, 74}, {214, 190}, {367, 190}, {248, 215}, {334, 215}}},
}};

inline constexpr int32_t kSheetNumberCount = 25;
/// The top-left corner of each number's text; number 24 (the unspent
/// experience) is centred over the raise column and takes only its y here.
inline constexpr std::array<std::array<Point, kSheetNumberCount>, 2> sheet_number_points = {{
    {{{413, 48}, {415, 68}, {532, 110}, {532, 126}, {532, 145}, {532, 162}, {310, 281}, {482, 110}, {482, 126},
      {482, 145}, {482, 162}, {482, 179}, {482, 196}, {567, 220}, {567, 237}, {567, 254}, {567, 271}, {567, 288},
      {470, 320}, {470, 340}, {310, 298}, {310, 315}, {310, 332}, {310, 349}, {0, 50}}},
    {{{519, 63}, {519, 86}, {665, 138}, {665, 158}, {665, 181}, {665, 203}, {388, 352}, {602, 138}, {602, 158},
      {602, 181}, {602, 203}, {602, 224}, {602, 245}, {715, 275}, {715, 296}, {715, 318}, {715, 339}, {715, 360},
      {588, 400}, {588, 425}, {388, 373}, {388, 394}, {388, 415}, {388, 436}, {0, 63}}},
}};
/// Raise points: 0 level, 1 charisma, 2 strength, 3 agility, 4 endurance,
/// 5 the auto-develop mark.
inline constexpr std::array<std::array<Point, 6>, 2> sheet_raise_points = {{
    {{{578, 70}, {573, 110}, {573, 126}, {573, 145}, {573, 162}, {515, 303}}},
    {{{722, 89}, {716, 138}, {716, 158}, {716, 181}, {716, 203}, {644, 379}}},
}};

/// The texts of the sheet's numbers for a character whose effective values
/// are up to date: 0 to 23 in the order of `sheet_number_points`, 24 the
/// unspent experience. The weights (18, 19) are kilograms with one decimal
/// in four characters.
std::array<std::string, kSheetNumberCount> sheet_number_texts(CharacterRecord& c);

}  // namespace orveld
