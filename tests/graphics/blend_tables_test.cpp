#include "graphics/blend_tables.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "test_support.h"

namespace orveld {
namespace {

class BlendTablesTest : public test::GameTest {};

TEST_F(BlendTablesTest, BlackKeepsSevenEighthsAndWhiteKeepsOneThirtySecond) {
  build_blend_tables(PIXEL_FORMAT_565);
  // The last dark colour that premultiplies to 0 has brightness 4: weight 56, w = 28.
  EXPECT_EQ(blend_weight_table[0], 56);
  // 0xFFFF: red 31 x 28 >> 5 = 27 -> 26, green 63 x 28 >> 5 = 55 -> 54, blue 27.
  EXPECT_EQ(blend_additive_pixel(0, 0xFFFF), 0xD6DB);
  // Premultiplied white 0xF79E has weight 2 (w = 1): 31/32 of every field is dropped.
  EXPECT_EQ(blend_weight_table[0xF79E], 2);
  EXPECT_EQ(blend_additive_pixel(0xF79E, 0xFFFF), 0xF79E);
  EXPECT_EQ(blend_additive_pixel(0xF79E, 0), 0xF79E);
}

TEST_F(BlendTablesTest, TablesFollowTheirRulesInBothFormats) {
  for (PixelFormat format : {PIXEL_FORMAT_565, PIXEL_FORMAT_555}) {
    build_blend_tables(format);
    EXPECT_LE(*std::max_element(blend_weight_table.begin(), blend_weight_table.end()), 56);
    // A value no colour premultiplies to keeps 0: odd red in 5-6-5 (bit 11) needs k = 32.
    EXPECT_EQ(blend_weight_table[0xF800], 0);
    EXPECT_EQ(blend_blue_table[(31 << 5) + 16], 15);
    EXPECT_EQ(blend_blue_table[(7 << 5) + 31], 6);
  }
  // 5-5-5: red 31, green 31, w 16: 15 -> 14 each.
  EXPECT_EQ(blend_red_green_table[(31 << 10) + (31 << 5) + 16], (14 << 10) + (14 << 5));
  EXPECT_EQ(blend_additive_pixel(0, 0x7FFF), (26 << 10) + (26 << 5) + 27);  // black: w = 28 again
  build_blend_tables(PIXEL_FORMAT_565);
  // 5-6-5: red 31, green 63, w 16: red 15 -> 14, green 31 -> 30.
  EXPECT_EQ(blend_red_green_table[(31 << 11) + (63 << 5) + 16], (14 << 11) + (30 << 5));
}

}  // namespace
}  // namespace orveld
