// The light tables, the choice of rows and the recolouring of a palette.

#include "graphics/light_tables.h"

#include <gtest/gtest.h>

#include <array>

#include "graphics/display_device.h"
#include "test_support.h"

namespace orveld {
namespace {

class LightTablesTest : public test::GameTest {
 protected:
  void build(PixelFormat format) {
    colour_depth = format;
    build_light_tables();
  }
};

// The row fraction is a single-precision sum of 0.01 (row 50 is 0.49999979,
// row 25 a little over a quarter), its products taken exactly: the entries
// below tell that apart from n / 100, from a double sum and from products
// rounded to single precision.
TEST_F(LightTablesTest, EntriesFollowTheSingleSumOfTheRowFraction) {
  build(PIXEL_FORMAT_565);
  struct Case {
    const char* what;
    int32_t got, want;
  } cases[] = {
      {"dark low 50/31", dark_low_rows[50][31], 15},
      {"dark low 50/16", dark_low_rows[50][16], 8},
      {"bright low 50/0", bright_low_rows[50][0], 15},
      {"bright low 10/0", bright_low_rows[10][0], 3},
      {"dark low 25/4: 3 with the fraction rounded to single", dark_low_rows[25][4], 2},
      {"bright low 16/6: 10 with n / 100", bright_low_rows[16][6], 9},
      {"bright mid 16/13 of 6 bits", bright_mid_rows[16][13], 20 << 5},
      {"row 0 keeps every value", dark_high_rows[0][17], 17 << 11},
      {"row 0 brightens nothing", bright_mid_rows[0][40], 40 << 5},
      {"row 99 darkens 31 to 0", dark_low_rows[99][31], 0},
      {"row 99 brightens 0 to 30", bright_high_rows[99][0], 30 << 11},
      {"the top of a field stays", bright_mid_rows[70][63], 63 << 5},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST_F(LightTablesTest, TheFormatSetsTheMidWidthAndTheHighShift) {
  build(PIXEL_FORMAT_555);
  EXPECT_EQ(light_tables_format, PIXEL_FORMAT_555);
  EXPECT_EQ(bright_mid_rows[50][0], 15 << 5) << "toward 31, not 63";
  EXPECT_EQ(bright_mid_rows[50][32], 0) << "a 5-bit field has no entry 32";
  EXPECT_EQ(dark_high_rows[0][31], 31 << 10);
  EXPECT_EQ(bright_high_rows[50][0], 15 << 10);
  build(PIXEL_FORMAT_565);
  EXPECT_EQ(bright_mid_rows[50][0], 31 << 5);
  EXPECT_EQ(dark_high_rows[0][31], 31 << 11);
}

TEST_F(LightTablesTest, RowsAreChosenBySignAndLimitedToTheTables) {
  build(PIXEL_FORMAT_565);
  select_light_rows(24, -30, 0);
  EXPECT_EQ(current_light_rows.high, bright_high_rows[24].data());
  EXPECT_EQ(current_light_rows.mid, dark_mid_rows[30].data());
  EXPECT_EQ(current_light_rows.low, bright_low_rows[0].data());
  select_light_rows(-128, 127, -99);
  EXPECT_EQ(current_light_rows.high, dark_high_rows[99].data());
  EXPECT_EQ(current_light_rows.mid, bright_mid_rows[99].data());
  EXPECT_EQ(current_light_rows.low, dark_low_rows[99].data());
  const LightRows rows = light_rows_for(make_light_value(-60, -50, 12));
  EXPECT_EQ(rows.high, dark_high_rows[60].data());
  EXPECT_EQ(rows.mid, dark_mid_rows[50].data());
  EXPECT_EQ(rows.low, bright_low_rows[12].data());
}

// Each field goes through its own row; in 5-5-5 a stray bit 15 from a file
// is masked off rather than reaching past the high row.
TEST_F(LightTablesTest, RecolouringLightsEachFieldThroughItsRow) {
  struct Case {
    PixelFormat format;
    uint16_t colour, want;
  } cases[] = {
      // red 31, green 63, blue 31 darkened by half: 15, 31, 15.
      {PIXEL_FORMAT_565, 0xFFFF, (15 << 11) | (31 << 5) | 15},
      // red 31, green 31, blue 31: 15, 15, 15.
      {PIXEL_FORMAT_555, 0x7FFF, (15 << 10) | (15 << 5) | 15},
      {PIXEL_FORMAT_555, 0xFFFF, (15 << 10) | (15 << 5) | 15},
      {PIXEL_FORMAT_555, 0x8000, 0},
  };
  for (const Case& c : cases) {
    build(c.format);
    std::array<uint16_t, 256> from{}, to{};
    from[7] = c.colour;
    recolour_palette(from.data(), to.data(), light_rows_for(-50, -50, -50));
    EXPECT_EQ(to[7], c.want) << std::hex << c.colour;
    EXPECT_EQ(to[0], 0);
  }
}

}  // namespace
}  // namespace orveld
