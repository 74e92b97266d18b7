#pragma once
// A small scene for the object layer's tests: the 640 x 480 layout with the
// camera at the map's corner, sets and object types whose frames all show one
// test picture, and probes of the frame's pixels.

#include <array>
#include <cstdint>
#include <vector>

#include "fixtures/rle_sprite_writer.h"
#include "graphics/world_view.h"
#include "test_support.h"
#include "world/character_record.h"
#include "world/map_object_record.h"
#include "world/missile_record.h"

namespace orveld::test {

/// What the frame holds where nothing was drawn.
inline constexpr uint16_t kSceneBlank = 0x4210;

class ObjectScene : public GameTest {
 protected:
  void SetUp() override;

  /// Palette `number`'s index 1 becomes `colour`; answers its bank offset.
  static int32_t palette_with(int32_t number, uint16_t colour);
  /// A w x h picture of palette index 1, every pixel drawn.
  static std::vector<uint8_t> solid(int32_t w, int32_t h) { return fixtures::solid_rle8_picture(w, h, 1); }
  /// A w x h shadow mask, every pixel covered.
  static std::vector<uint8_t> solid_mask(int32_t w, int32_t h);

  /// Every frame of creature set `set` (or of body set `people`, or of
  /// equipment set `set`) shows `picture`, with `shadow` when given.
  void give_creature_set(int32_t set, std::vector<uint8_t> picture, std::vector<uint8_t> shadow = {});
  void give_body_set(int32_t people, std::vector<uint8_t> picture, std::vector<uint8_t> shadow = {});
  void give_equipment_set(int32_t set, std::vector<uint8_t> picture, int32_t palette, std::vector<uint8_t> shadow = {});

  /// Character `index`, a member of `group` (on the current map), standing at
  /// world (x, y) with its frame's sprite recomputed. Members of a group are
  /// placed in index order: the group's first member is the lowest index given.
  CharacterRecord& place_character(int32_t index, int32_t group, uint8_t kind, uint8_t set, int32_t palette,
                                   int32_t x, int32_t y);

  /// Object type `type` of one frame showing `picture` (and `shadow`), in memory.
  void give_object_type(int32_t type, std::vector<uint8_t> picture, std::vector<uint8_t> shadow = {});
  /// The next map object, of `type` at world (x, y).
  MapObjectRecord& place_object(int32_t type, int32_t palette, int32_t x, int32_t y, uint8_t flags = 0);

  /// The next missile: picture slot `slot` (and slot + 1) show `picture` in palette 0.
  MissileRecord& place_missile(float x, float y, int32_t slot, int8_t bane);
  void give_interface_picture(int32_t slot, const std::vector<uint8_t>& picture);

  void draw() { draw_world_view(frame.data()); }
  uint16_t pixel(int32_t x, int32_t y) const { return frame[static_cast<size_t>(y) * 640 + x]; }

  std::vector<uint16_t> frame;

 private:
  std::array<std::vector<uint8_t>, 30> creature_data_;
  std::array<std::vector<uint8_t>, 3> body_data_;
  std::array<std::vector<uint8_t>, 24> equipment_data_;
  std::vector<uint8_t> interface_data_;
};

}  // namespace orveld::test
