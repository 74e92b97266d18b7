/*
 * Holds the geometry that arrows and the line-of-fire check share. aim_flight turns a start point
 * and a ground aim point into a step for each sub-step. missile_test_cell stores the hit point one
 * flight height below the arrow and answers its cell. object_sprite and hits_object test that
 * stored hit point against a map object's current sprite, so missile_test_cell must run first.
 */
#include "world/missile_flight.h"

#include <cmath>

#include "common/saturate.h"
#include "world/map_object_frame.h"
#include "world/sprite_hit_test.h"
#include "world/world_tables.h"

namespace orveld {

//                                                   W    NW   N   NE  E   SE  S   SW
const std::array<int8_t, 8> bow_hand_offsets_dx = {-70, -48, 12, 68, 80, 52, -8, -60};
const std::array<int8_t, 8> bow_hand_offsets_dy = {-65, -99, -85, -90, -58, -26, -10, -31};
const std::array<int8_t, 8> missile_draw_offsets_dx = {0, 0, -3, -29, -32, -29, -3, 0};
const std::array<int8_t, 8> missile_draw_offsets_dy = {-3, 0, 0, 0, -3, -17, -23, -17};

FlightPath aim_flight(float x, float y, Pixel aim) {
  const float dx = static_cast<float>(aim.x) - x;
  const float dy = static_cast<float>(aim.y - kMissileHeight) - y;
  // Each span is stored in single precision before the two are compared.
  const float sx = static_cast<float>(std::fabs(dx) * 0.25 + 0.001);
  const float sy = static_cast<float>(std::fabs(dy) * 0.25 + 0.001);
  const float s = sx >= sy ? sx : sy;
  return {x, y, dx / s, dy / s};
}

Cell missile_test_cell(float x, float y) {
  hit_test_x = truncate_to_int(x);
  hit_test_y = truncate_to_int(y) + kMissileHeight;
  return find_cell_at_pixel({hit_test_x, hit_test_y});
}

std::optional<ObjectSprite> object_sprite(int32_t target) {
  // A target of -1 names object 0. Targets of zero or more, and numbers past map_object_count,
  // give nothing.
  if (target >= 0 || -target > map_object_count) return std::nullopt;
  const int32_t index = -target - 1;
  const MapObjectRecord& object = map_objects[index];
  if (object.flags & OBJECT_GRAPHICS_PENDING) return std::nullopt;
  const std::optional<MapObjectFrame> frame = map_object_frame(object);
  if (!frame || !frame->sprite) return std::nullopt;
  return ObjectSprite{*frame->sprite, object.pixel_x + frame->placement.sprite_dx,
                      object.pixel_y + frame->placement.sprite_dy};
}

bool hits_object(const std::optional<ObjectSprite>& object) {
  return object && hit_test_sprite_pixel(object->sprite, object->x, object->y) == 1;
}

}  // namespace orveld
