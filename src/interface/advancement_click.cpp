#include "common/saturate.h"
#include "interface/hotspot_codes.h"
#include "interface/left_click_parts.h"
#include "interface/mouse_targets.h"
#include "interface/panel_buttons.h"
#include "interface/panels.h"
#include "interface/side_panel.h"
#include "world/character_values.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

inline constexpr int kLevelCode = 0;

/// The price code of the attribute each raise mark 41 to 44 buys: charisma,
/// strength, agility, endurance.
constexpr int kRaisedAttributeCodes[] = {3, 5, 2, 6};

// By field name: a packed record's fields are never reached through pointers.
void raise_base(CharacterRecord& c, int code) {
  switch (code) {
    case 3: c.charisma_base = static_cast<int16_t>(c.charisma_base + 1); break;
    case 5: c.strength_base = static_cast<int16_t>(c.strength_base + 1); break;
    case 2: c.agility_base = static_cast<int16_t>(c.agility_base + 1); break;
    default: c.endurance_base = static_cast<int16_t>(c.endurance_base + 1); break;
  }
}

// A level costs no experience; an attribute point costs its price.
bool buy_advancement(CharacterRecord& c, int32_t zone) {
  if (zone == HOT_RAISE) {
    if (compute_advancement_cost(c, kLevelCode) == 0) return false;
    ++c.level;
    return true;
  }
  const int code = kRaisedAttributeCodes[zone - HOT_RAISE - 1];
  const int32_t cost = compute_advancement_cost(c, code);
  if (cost == 0) return false;
  c.experience -= cost;
  c.experience_spent = wrapping_add(c.experience_spent, cost);
  raise_base(c, code);
  return true;
}

// The mark turns the automatic development on or off; turned on, it spends
// what is there at once.
void toggle_auto_develop(CharacterRecord& c) {
  if (c.flags & AUTO_DEVELOP) {
    c.flags &= static_cast<uint8_t>(~AUTO_DEVELOP);
  } else {
    c.flags |= AUTO_DEVELOP;
    add_experience(c, 0);
  }
}

}  // namespace

void click_raise(int32_t zone) {
  const int32_t shown = selected_character_index();
  if (shown == kNoCharacter) return;
  CharacterRecord& c = characters[static_cast<size_t>(shown)];
  if (zone == HOT_AUTO_DEVELOP) {
    toggle_auto_develop(c);
  } else if (!buy_advancement(c, zone)) {
    return;  // refused: nothing changes, nothing is drawn
  }
  draw_panel(panel_drawing_number(PANEL_CHARACTER));
  draw_inventory_strip(selected_character, 0);
}

}  // namespace orveld
