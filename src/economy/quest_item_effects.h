#pragma once
// What the special items (class 11) do when used.

#include <cstdint>

namespace orveld {

/// Uses a special item on a character, with another item as its target or
/// none (0): 1 when it took effect, else 0.
int32_t apply_quest_item(int32_t character, uint16_t other_item, uint16_t item);

}  // namespace orveld
