#pragma once
// A small scene for the object layer's tests: the 640 x 480 layout with the
// camera at the map's corner, sets and object types whose frames all show one
// test picture, and probes of the frame's pixels.

#include <cstdint>
#include <vector>

#include "fixtures/rle_sprite_writer.h"
#include "fixtures/world_builders.h"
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
  static int32_t palette_with(int32_t number, uint16_t colour) { return fixtures::palette_with(number, {colour}); }
  /// A w x h picture of palette index 1, every pixel drawn.
  static std::vector<uint8_t> solid(int32_t w, int32_t h) { return fixtures::solid_rle8_picture(w, h, 1); }
  /// A w x h shadow mask, every pixel covered.
  static std::vector<uint8_t> solid_mask(int32_t w, int32_t h) { return fixtures::solid_shadow_mask(w, h); }

  // The kit's world builders (fixtures/world_builders.h), holding their
  // pictures in this test.
  void give_creature_set(int32_t set, std::vector<uint8_t> picture, std::vector<uint8_t> shadow = {}) {
    fixtures::give_creature_set(pictures_, set, std::move(picture), shadow);
  }
  void give_body_set(int32_t people, std::vector<uint8_t> picture, std::vector<uint8_t> shadow = {}) {
    fixtures::give_body_set(pictures_, people, std::move(picture), shadow);
  }
  void give_equipment_set(int32_t set, std::vector<uint8_t> picture, int32_t palette,
                          std::vector<uint8_t> shadow = {}) {
    fixtures::give_equipment_set(pictures_, set, std::move(picture), palette, shadow);
  }
  static CharacterRecord& place_character(int32_t index, int32_t group, uint8_t kind, uint8_t set, int32_t palette,
                                          int32_t x, int32_t y) {
    return fixtures::place_figure(index, group, kind, set, palette, x, y);
  }
  static void give_object_type(int32_t type, std::vector<uint8_t> picture, std::vector<uint8_t> shadow = {}) {
    ASSERT_TRUE(fixtures::give_object_type(type, std::move(picture), shadow));
  }
  static MapObjectRecord& place_object(int32_t type, int32_t palette, int32_t x, int32_t y, uint8_t flags = 0) {
    return fixtures::place_object(type, palette, x, y, flags);
  }
  static MissileRecord& place_missile(float x, float y, int32_t slot, int8_t bane) {
    return fixtures::place_missile(x, y, slot, bane);
  }
  void give_interface_picture(int32_t slot, const std::vector<uint8_t>& picture) {
    fixtures::give_interface_picture(pictures_, slot, picture);
  }

  void draw() { draw_world_view(frame.data()); }
  uint16_t pixel(int32_t x, int32_t y) const { return frame[static_cast<size_t>(y) * 640 + x]; }

  std::vector<uint16_t> frame;

 private:
  fixtures::WorldPictures pictures_;
};

}  // namespace orveld::test
