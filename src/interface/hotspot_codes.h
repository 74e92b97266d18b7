#pragma once
// Hotspot codes: what the interface hit test finds under the cursor.
//
// A code packs the zone in bits 0-7, the index within the zone in bits 8-15
// and, for a slot of the trade screen, the trade row in bits 16-23. -1 is
// nothing, 0 the world view.

#include <cstdint>

namespace orveld {

enum HotspotCode : int32_t {
  HOT_NOTHING = -1,
  HOT_MAP = 0,  // the world view
  HOT_BUTTON_WEAPON = 1,  // side-panel buttons 1 to 7
  HOT_BUTTON_DRAW = 2,
  HOT_BUTTON_MAP = 3,  // with the travel map open, index m is the place of map m
  HOT_BUTTON_GATHER = 4,
  HOT_BUTTON_ATTACK = 5,
  HOT_BUTTON_JOURNAL = 6,
  HOT_BUTTON_SHEET = 7,
  HOT_EQUIP_SLOT = 8,  // + 0 helmet, 1 weapon hand, 2 shield, 3 body armour, 4 bow, 5 ammunition
  HOT_ACCESSORY_SLOT = 14,  // + 0 necklace, 1 and 2 bracelets, 3 and 4 rings
  HOT_HAND_SLOT = 19,
  HOT_PORTRAIT = 30,  // index: party position 0 to 9
  HOT_RAISE = 40,  // + 0 level, 1 charisma, 2 strength, 3 agility, 4 endurance
  HOT_AUTO_DEVELOP = 45,
  HOT_SLOT = 50,  // index: visible slot position; trade row in bits 16-23
  HOT_ANSWER = 100,  // index: answer number 0 to 15
  HOT_SCROLL_LEFT = 120,  // index: 0, or the trade row
  HOT_SCROLL_RIGHT = 121,
  HOT_TRADE_CANCEL = 200,
  HOT_TRADE_OK = 201,
  HOT_JOURNAL_PAGE = 202,  // index: 0 previous page, 1 next page
};

/// Packs a zone, its index and (trade slots only) the trade row.
constexpr int32_t make_hotspot(int32_t zone, int32_t index = 0, int32_t row = 0) {
  return row << 16 | index << 8 | zone;
}

constexpr int32_t hotspot_zone(int32_t code) { return code & 0xFF; }
constexpr int32_t hotspot_index(int32_t code) { return code >> 8 & 0xFF; }
constexpr int32_t hotspot_row(int32_t code) { return code >> 16 & 0xFF; }

}  // namespace orveld
