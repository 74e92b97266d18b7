#include "graphics/character_body.h"
#include "graphics/character_figures.h"
#include "graphics/depth_list.h"
#include "graphics/ground_passes.h"
#include "world/party_members.h"
#include "world/sprite_sets.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

// A creature waiting for its set takes it up as soon as it is in memory (the
// set gains this user once); until then it is drawn neither dead nor alive.
bool is_drawable(int32_t index) {
  CharacterRecord& c = characters[index];
  if ((c.kind & CREATURE) && (c.flags & GRAPHICS_PENDING)) count_arrived_creature(index);
  return !((c.kind & CREATURE) && (c.flags & GRAPHICS_PENDING));
}

void sort_dead_into_depth_list() {
  for (int32_t group = 0; group < kGroupCount; ++group) {
    if (!group_on_current_map(group)) continue;
    const CharacterRange members = group_members(group);
    for (int32_t i = members.first; i < members.end; ++i) {
      if (!is_drawable(i)) continue;
      CharacterRecord& c = characters[i];
      if (!(c.kind & DEAD)) continue;
      const Point at = character_screen_position(c);
      if (character_outside_play_area(c, at)) continue;
      // Sorted by the bottom row of the drawn box.
      insert_depth_entry(at.y + c.draw_height, &c, at.x, at.y, DEPTH_CHARACTER_ON_GROUND);
    }
  }
}

}  // namespace

// The dead lie flat, so they are drawn before everything that stands, among
// themselves back to front.
void draw_dead_characters(uint16_t* frame) {
  clear_depth_list();
  sort_dead_into_depth_list();
  for_each_depth_entry(view_top, [frame](const DepthEntry& e) {
    const auto* c = static_cast<const CharacterRecord*>(e.object);
    draw_character_figure(frame, character_index(*c), {e.x, e.y});
  });
}

}  // namespace orveld
