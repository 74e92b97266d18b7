#pragma once
// What the party's orders do to the characters: attack, draw or sheathe the
// weapons, choose the active weapon. The side panel's commands give them,
// with their click, the held item put back and the button drawn pressed.

#include <cstdint>

namespace orveld {

/// Every living party member attacks: archers (active slot 1) shoot, the
/// others chase; their targets are cleared and they draw their weapons. A
/// step under way is finished, the rest of each path dropped.
void order_members_to_attack();

/// The selection draws its weapons, or sheathes them when its first entry
/// has them drawn. A shot or blow is broken off by sheathing.
void draw_or_sheathe_selection();

/// The next active weapon slot of the character: slot 0 (axe or mace),
/// 1 (bow) or 2 (blade) when it holds an item; any other `slot` the next
/// filled one of the three. An archer's shoot order ends when the bow is no
/// longer active.
void choose_active_weapon(int32_t character, int32_t slot);

}  // namespace orveld
