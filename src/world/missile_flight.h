#pragma once
// The geometry an arrow and the line-of-fire test share: where a bow's arrow
// starts, the step that carries it toward its aim point, the cell a flying
// point tests, and the pixels of the map object it may strike.

#include <array>
#include <cstdint>
#include <optional>

#include "common/rle_sprite.h"
#include "world/geometry.h"

namespace orveld {

/// Arrows fly this many pixels above the ground point they are over.
inline constexpr int32_t kMissileHeight = 30;
/// Each world step moves an arrow by up to this many sub-steps.
inline constexpr int32_t kMissileSubSteps = 8;

/// By facing: where an arrow starts relative to the shooter's cell centre.
extern const std::array<int8_t, 8> bow_hand_offsets_dx;
extern const std::array<int8_t, 8> bow_hand_offsets_dy;
/// By facing: the shift of an arrow's picture.
extern const std::array<int8_t, 8> missile_draw_offsets_dx;
extern const std::array<int8_t, 8> missile_draw_offsets_dy;

/// A flying point and its step per sub-step, in single precision.
struct FlightPath {
  float x;
  float y;
  float step_x;
  float step_y;
};

/// The path from (x, y) toward the ground point `aim` lifted to flight
/// height: the longer axis advances by just under 4 pixels a sub-step.
FlightPath aim_flight(float x, float y, Pixel aim);

/// Sets the hit point under the flying point (x, y) and answers its cell.
Cell missile_test_cell(float x, float y);

/// The current sprite of a map object and where it lies.
struct ObjectSprite {
  RleSprite sprite;
  int32_t x;
  int32_t y;
};

/// The sprite of the map object a negative `target` names; nothing for an
/// index past the map's objects or an object whose graphics are not loaded,
/// which no arrow can strike.
std::optional<ObjectSprite> object_sprite(int32_t target);

/// Whether the hit point lies on an opaque pixel of the object's sprite.
bool hits_object(const std::optional<ObjectSprite>& object);

}  // namespace orveld
