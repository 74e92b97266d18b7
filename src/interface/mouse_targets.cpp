#include "interface/mouse_targets.h"

#include "services/input_capture.h"
#include "world/selection.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {

// The slot width comes from the interface pictures: a width of 0 (or less)
// must not divide.
int32_t strip_slot_under_pointer() {
  if (strip_slot_width <= 0) return -1;
  return ((mouse_x - strip_first_slot_x) / strip_slot_width + strip_scroll) & (kBackpackSlots - 1);
}

int32_t party_member_at(int32_t position) {
  if (party_group < 0 || party_group >= kGroupCount) return kNoCharacter;
  const GroupRecord& party = groups[static_cast<size_t>(party_group)];
  if (position < 0 || position >= party.member_count) return kNoCharacter;
  const int32_t member = party.first_member + position;
  return member >= 0 && member < kCharacterCount ? member : kNoCharacter;
}

}  // namespace orveld
