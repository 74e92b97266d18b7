#include "world/sprite_hit_test.h"

#include <gtest/gtest.h>

#include <vector>

#include "fixtures/records.h"
#include "fixtures/rle_sprite_writer.h"
#include "graphics/object_hover.h"
#include "graphics/world_view.h"
#include "world/character_record.h"
#include "world/map_object_record.h"

namespace orveld {
namespace {

constexpr uint8_t kClear = 0;  // the transparent key of these pictures

// 5 x 3: row 0 ". X X . X", row 1 "X . . . .", row 2 empty; `.` transparent.
const std::vector<uint8_t> kPixels = {
    kClear, 7, 7, kClear, 9,  //
    3, kClear, kClear, kClear, kClear,  //
    kClear, kClear, kClear, kClear, kClear,
};

class SpriteHitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hovered_character = nullptr;
    hovered_object = nullptr;
  }
  void aim(int32_t x, int32_t y) {
    hit_test_x = x;
    hit_test_y = y;
  }
  std::vector<uint8_t> bytes = fixtures::encode_rle8_sprite(5, 3, kPixels, kClear);
  RleSprite sprite{bytes.data()};
};

TEST_F(SpriteHitTest, OnlyOpaquePixelsInsideTheBoxAreHit) {
  const struct {
    int32_t column, row;
    int32_t hit;
    const char* why;
  } cases[] = {
      {1, 0, 1, "first pixel of a literal run"},
      {2, 0, 1, "last pixel of a literal run"},
      {4, 0, 1, "a run after a transparent one"},
      {0, 0, 0, "a leading transparent run"},
      {3, 0, 0, "a transparent run between literals"},
      {0, 1, 1, "a row's only opaque pixel"},
      {1, 1, 0, "past the row's end (trailing pixels are not stored)"},
      {2, 2, 0, "an empty row"},
      {-1, 0, 0, "left of the box"},
      {5, 0, 0, "right of the box"},
      {1, -1, 0, "above the box"},
      {0, 3, 0, "below the box"},
  };
  for (const auto& k : cases) {
    // The sprite is drawn at (100, 40); a second pass puts it partly off screen.
    aim(100 + k.column, 40 + k.row);
    EXPECT_EQ(hit_test_sprite_pixel(sprite, 100, 40), k.hit) << k.why;
    aim(-3 + k.column, -1 + k.row);
    EXPECT_EQ(hit_test_sprite_pixel(sprite, -3, -1), k.hit) << k.why << " (off screen)";
  }
}

TEST_F(SpriteHitTest, TrailingTransparentRunsKeptInTheRowAreNotHit) {
  const std::vector<uint8_t> kept = fixtures::encode_rle8_sprite(5, 3, kPixels, kClear, {.keep_trailing_transparent = true});
  aim(3, 1);
  EXPECT_EQ(hit_test_sprite_pixel(RleSprite(kept.data()), 0, 0), 0);
  aim(0, 1);
  EXPECT_EQ(hit_test_sprite_pixel(RleSprite(kept.data()), 0, 0), 1);
}

TEST_F(SpriteHitTest, TheFrontMostOpaqueCharacterUnderTheHitPointIsHovered) {
  CharacterRecord back = fixtures::make_character();
  CharacterRecord front = fixtures::make_character();
  // front is drawn later, one column to the right: its box covers (2, 0) of back's.
  aim(10 + 2, 20);
  note_hovered_character(back, sprite, 10, 20);
  note_hovered_character(front, sprite, 11, 20);  // its column 1: opaque
  EXPECT_EQ(hovered_character, &front);

  hovered_character = nullptr;
  aim(10 + 1, 20);
  note_hovered_character(back, sprite, 10, 20);   // back's column 1: opaque
  note_hovered_character(front, sprite, 11, 20);  // front's column 0: transparent
  EXPECT_EQ(hovered_character, &back);

  hovered_character = nullptr;
  aim(10 + 3, 20);  // a transparent pixel inside both boxes
  note_hovered_character(back, sprite, 10, 20);
  note_hovered_character(front, sprite, 10, 20);
  EXPECT_EQ(hovered_character, nullptr);
}

TEST_F(SpriteHitTest, OnlyAttackableMapObjectsAreHovered) {
  MapObjectRecord barrel{};
  MapObjectRecord gate{};
  barrel.flags = OBJECT_SORTED_HIGHER;
  gate.flags = OBJECT_ATTACKABLE;
  aim(50 + 1, 60);
  note_hovered_object(gate, sprite, 50, 60);
  note_hovered_object(barrel, sprite, 50, 60);  // drawn later but not a target
  EXPECT_EQ(hovered_object, &gate);
  EXPECT_EQ(hovered_character, nullptr);
}

}  // namespace
}  // namespace orveld
