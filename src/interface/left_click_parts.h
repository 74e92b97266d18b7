#pragma once
// The left click's work by the zone under the pointer, one job per file:
// the world view, the sheet's weapon hand and hand slot, the portraits, the
// raise marks, the strip and trade rows with their arrows, the exchange's
// buttons, the dialogue's answers, the map button and the journey.

#include <cstdint>

namespace orveld {

/// The world view: drops the held item at its owner's feet, or sends the
/// selection walking to the pointer's cell.
void click_world_view();

/// The sheet's weapon hand: the axe or the blade slot.
void click_weapon_hand();
/// The sheet's hand slot: takes back the item lying there, or uses the held
/// potion or special item on it.
void click_hand_slot();

/// The portrait at `position`: gives the held item, selects the member or
/// shows its strip, sheet or trade goods.
void click_portrait(int32_t position);

/// The raise marks of the sheet (zones 40 to 44) and the automatic
/// development mark (45).
void click_raise(int32_t zone);

/// A slot of the inventory strip: gives the held item to the strip's
/// character, or takes the item into the hand.
void click_strip_slot();
/// A slot of trade row `row`: its item moves to the paired list.
void click_trade_row_slot(int32_t row, int32_t position);
/// The left arrow of the strip, or of trade row `row` on the trade screen.
void click_scroll_left(int32_t row);
/// The right arrow of the strip, or of trade row `row` on the trade screen.
void click_scroll_right(int32_t row);

/// Answer `answer` of the dialogue panel: the conversation steps on, and the
/// panel shows the next lines and answers, or the conversation ends and the
/// remembered strip comes back.
void click_dialogue_answer(int32_t answer);

/// The trade screen's cancel (0) and accept (1) buttons.
void click_exchange_button(int32_t accept);
/// After an exchange ended: an accepted one goes on with the trader or the
/// pile; otherwise the trade screen closes.
void leave_finished_exchange(int32_t accept);

/// The map button, or the place `place` of the open travel map.
void click_map_button(int32_t place);
/// The journey to map `map`, paid with the hero's jump orb.
void travel_to_map(int32_t map);
/// The journey once the orb is found in the hero's backpack slot
/// `orb_slot_plus_one` - 1: the orb is spent, and the party goes through
/// the first exit zone that leads to `map`, if any.
void jump_with_orb(int32_t map, int32_t orb_slot_plus_one);

}  // namespace orveld
