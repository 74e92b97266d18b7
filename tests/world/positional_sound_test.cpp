// Volume and pan of a sound played at a cell, heard at the hero's cell.

#include "world/positional_sound.h"

#include <gtest/gtest.h>

#include "test_support.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

class PositionalSoundTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    hero = 3;
    characters[3].row = 100;
    characters[3].col = 50;
  }
};

TEST_F(PositionalSoundTest, VolumeFallsWithWholePixelsOfDistance) {
  struct Case {
    Cell cell;
    int32_t volume;
  };
  const Case cases[] = {
      {{100, 50}, 0},        // the hero's own cell
      {{110, 50}, -1000},    // 160 pixels below
      {{140, 50}, -4000},    // 640: the farthest still started
      {{150, 50}, -5000},    // 800
      {{200, 50}, -10000},   // 1600
      {{202, 50}, -10000},   // 1632: beyond hearing
      {{100, 51}, -362},     // 58 pixels: -362.5 truncated toward zero
      {{101, 50}, -206},     // sqrt(29^2 + 16^2) = 33.1 -> 33 pixels
      {{0, 159}, -10000},
  };
  for (const auto& k : cases) EXPECT_EQ(get_sound_volume(k.cell), k.volume) << k.cell.row << "," << k.cell.col;
}

TEST_F(PositionalSoundTest, PanFollowsTheColumnOnly) {
  struct Case {
    int32_t col;
    int32_t pan;
  };
  const Case cases[] = {{50, 0}, {51, 62}, {49, -62}, {53, 187}, {47, -187}, {159, 6812}};
  for (const auto& k : cases) {
    EXPECT_EQ(get_sound_pan({100, k.col}), k.pan) << k.col;
    EXPECT_EQ(get_sound_pan({7, k.col}), k.pan) << k.col;  // the row plays no part
  }
  characters[3].col = 0;
  EXPECT_EQ(get_sound_pan({100, 159}), 9937);
  characters[3].col = 159;
  EXPECT_EQ(get_sound_pan({100, 0}), -9937);
}

}  // namespace
}  // namespace orveld
