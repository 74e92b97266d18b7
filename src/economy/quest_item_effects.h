#pragma once
// What the special items (class 11) do when used: books and letters, orbs
// and keys, the amulet's parts, and the items that act on other groups.

#include <cstdint>

namespace orveld {

/// What the last use asks of the interface, which the caller serves right
/// after it: the kind of the item whose message the bar shows (-1 none), and
/// whether the travel map opens.
extern int32_t quest_item_message;
extern bool quest_item_opens_travel_map;

/// Forgets both requests.
void reset_quest_item_requests();

/// Uses a special item on a character, with another item as its target or
/// none (0): 1 when it took effect, else 0.
int32_t apply_quest_item(int32_t character, uint16_t other_item, uint16_t item);

/// Puts two parts of the amulet together: the target (class 11) takes the
/// kind of the two joined and the character gains 100 experience; 1 on a
/// match, else 0 with nothing changed.
int32_t combine_quest_items(int32_t character, uint16_t target, uint16_t held);

}  // namespace orveld
