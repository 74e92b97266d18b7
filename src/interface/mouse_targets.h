#pragma once
// What the mouse commands act on: the map cell under the cursor, the strip
// slot under it and the party member of a portrait.

#include <cstdint>

#include "world/geometry.h"
#include "world/pointer_cell.h"

namespace orveld {

/// The backpack slot (0..31) of the strip slot under the cursor, counted
/// from the strip's scroll; -1 when the strip's slots have no width.
int32_t strip_slot_under_pointer();

/// The party member (an index) shown by portrait `position`, counted from
/// the party group's first member; kNoCharacter for a position past the
/// party or outside the character table.
int32_t party_member_at(int32_t position);

}  // namespace orveld
