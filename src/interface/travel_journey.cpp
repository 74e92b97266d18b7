#include <algorithm>

#include "dialogue/quest_items.h"
#include "economy/economy_tables.h"
#include "economy/equipping.h"
#include "economy/items.h"
#include "interface/keyboard_commands.h"
#include "interface/left_click_parts.h"
#include "interface/panel_buttons.h"
#include "interface/panels.h"
#include "interface/side_panel.h"
#include "interface/strip_bookkeeping.h"
#include "services/sound_effects.h"
#include "world/map_exits.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

/// The jump orb, "Шар магического прыжка": special item kind 20, asked for
/// as kind + 1.
inline constexpr int32_t kJumpOrbKindPlusOne = 21;

}  // namespace

void click_map_button(int32_t place) {
  if (open_panel == PANEL_MAP && place >= 1) {
    travel_to_map(place);
  } else {
    toggle_travel_map();  // the same as the M key
  }
}

void travel_to_map(int32_t map) {
  if (party_group >= 0 && party_group < kGroupCount && groups[party_group].map == map) return;
  const int32_t orb = find_hero_quest_item(kJumpOrbKindPlusOne);
  if (orb != 0) jump_with_orb(map, orb);
}

// The orb is spent before the way is looked for: with no exit zone leading
// to the map it is gone all the same. Its record is freed, as every item
// used up is.
void jump_with_orb(int32_t map, int32_t orb_slot_plus_one) {
  if (hero < 0 || hero >= kCharacterCount || orb_slot_plus_one < 1 ||
      orb_slot_plus_one > kBackpackSlots)
    return;
  CharacterRecord& h = characters[static_cast<size_t>(hero)];
  const uint16_t orb = checked_item_number(h.backpack[orb_slot_plus_one - 1]);
  if (orb == 0) return;
  remove_item_from_backpack(h, orb);
  free_item(items[orb]);
  const int32_t zones = std::min<int32_t>(exit_zone_count, kExitZoneCount);
  for (int32_t z = 0; z < zones; ++z) {
    const ExitZoneRecord& zone = exit_zones[static_cast<size_t>(z)];
    if (zone.target_map != map) continue;
    open_panel = PANEL_NONE;
    if (strip_character != 0) draw_inventory_strip(selected_character, 0);
    request_map_change(map, zone.entry_row, zone.entry_col, zone.entry_facing);
    return;
  }
}

}  // namespace orveld
