/*
 * Fills the depth list with everything the object layer draws. Each pass walks its table and skips
 * records whose graphics are pending or that lie off the play area. It inserts a pointer to the
 * record with its screen position, a kind tag and a depth key. Map objects go in first, then the
 * characters of groups on the current map, then missiles.
 */
#include "graphics/object_depth_sort.h"

#include "graphics/character_body.h"
#include "graphics/depth_keys.h"
#include "graphics/depth_list.h"
#include "world/map_object_frame.h"
#include "graphics/missile_drawing.h"
#include "graphics/world_view.h"
#include "world/missiles.h"
#include "world/party_members.h"
#include "world/sprite_sets.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

// Objects are not tested against the left edge: a wide building whose left
// part lies off screen still shows its right part.
void sort_map_objects() {
  for (int32_t i = 0; i < map_object_count && i < kMapObjectCapacity; ++i) {
    MapObjectRecord& object = map_objects[i];
    // This is called for every object, pending or not, before the pending flag is read.
    count_arrived_map_object(object);
    if (object.flags & OBJECT_GRAPHICS_PENDING) continue;
    const std::optional<MapObjectFrame> shown = map_object_frame(object);
    if (!shown || !shown->sprite) continue;
    // The sprite's top-left corner is the object position plus the frame's sprite offset, shifted
    // by the view origin.
    const int32_t x = view_origin_x + object.pixel_x + shown->placement.sprite_dx;
    const int32_t y = view_origin_y + object.pixel_y + shown->placement.sprite_dy;
    const int32_t height = shown->sprite->height();
    // An object whose bottom row just touches the top edge is kept. For example, top at view_top -
    // 40 with height 40 gives y + height == view_top.
    if (x > view_right || y > view_bottom || y + height < view_top) continue;
    insert_depth_entry(map_object_depth_key(y, height, object.flags), &object, x, y, DEPTH_MAP_OBJECT);
  }
}

void sort_characters() {
  for (int32_t group = 0; group < kGroupCount; ++group) {
    if (!group_on_current_map(group)) continue;
    const CharacterRange members = group_members(group);
    for (int32_t i = members.first; i < members.end; ++i) {
      CharacterRecord& c = characters[i];
      // Dead characters are left out of the depth list, so they are never drawn here.
      if (is_dead(c) || (c.flags & GRAPHICS_PENDING)) continue;
      const Point at = character_screen_position(c);
      if (character_outside_play_area(c, at)) continue;
      // The character's key is derived from the record and its screen row.
      insert_depth_entry(character_depth_key(c, at.y), &c, at.x, at.y, DEPTH_CHARACTER);
    }
  }
}

void sort_missiles() {
  for (int32_t i = 0; i < missile_count && i < kMissileCapacity; ++i) {
    MissileRecord& m = missiles[i];
    const Point at = missile_screen_position(m);
    if (missile_outside_play_area(at)) continue;
    // A missile's key depends only on its screen row.
    insert_depth_entry(missile_depth_key(at.y), &m, at.x, at.y, DEPTH_MISSILE);
  }
}

}  // namespace

void sort_object_layer() {
  sort_map_objects();
  sort_characters();
  sort_missiles();
}

}  // namespace orveld
