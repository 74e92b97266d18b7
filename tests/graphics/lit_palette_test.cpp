// The palette cache: the world's palettes lit once per light value, and the
// tinted palettes that share its slots.

#include "graphics/lit_palette.h"

#include <gtest/gtest.h>

#include "graphics/display_device.h"
#include "graphics/light_tables.h"
#include "graphics/world_view.h"
#include "test_support.h"

namespace orveld {
namespace {

constexpr int32_t kPalette = 9;
constexpr int32_t kOffset = kPalette * kPaletteBytes;
constexpr uint16_t kColour = (10 << 11) | (20 << 5) | 7;  // 5-6-5
constexpr uint16_t kOtherColour = (31 << 11) | 31;

class LitPaletteTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    colour_depth = 16;
    build_light_tables();
    palette_bank[kPalette * kPaletteColours + 3] = kColour;
  }
  static uint16_t darkened_by_half() { return (5 << 11) | (10 << 5) | 3; }
};

TEST_F(LitPaletteTest, NoLightGivesTheBankPaletteAndALightIsMadeOnce) {
  ambient_light = 0;
  EXPECT_EQ(get_lit_palette(kOffset), palette_at_offset(kOffset));
  ambient_light = make_light_value(-50, -50, -50);
  const uint16_t* lit = get_lit_palette(kOffset);
  EXPECT_EQ(lit, lit_palette_cache[kPalette].data());
  EXPECT_EQ(lit[3], darkened_by_half());
  EXPECT_EQ(lit_palette_tags[kPalette], static_cast<uint32_t>(ambient_light));
  // The same light again: the slot as it is, not recoloured from the bank.
  palette_bank[kPalette * kPaletteColours + 3] = kOtherColour;
  EXPECT_EQ(get_lit_palette(kOffset)[3], darkened_by_half());
  // A new light remakes it.
  ambient_light = make_light_value(24, 0, 0);
  EXPECT_EQ(get_lit_palette(kOffset)[3], kOtherColour) << "red already full, blue kept";
  palette_bank[kPalette * kPaletteColours + 3] = kColour;
  ambient_light = make_light_value(-50, -50, -50);
  EXPECT_EQ(get_lit_palette(kOffset)[3], darkened_by_half());
}

// A tint takes the slot and marks it; the next lit use makes it again even
// under the light it held before.
TEST_F(LitPaletteTest, ATintTakesTheSlotUntilTheNextLitUse) {
  ambient_light = make_light_value(-50, -50, -50);
  get_lit_palette(kOffset);
  select_light_rows(24, 0, 0);
  const uint16_t* tinted = make_tinted_palette(kOffset);
  EXPECT_EQ(tinted, lit_palette_cache[kPalette].data());
  EXPECT_EQ(tinted[3], (15 << 11) | (20 << 5) | 7);  // red 10 + trunc(21 x 0.24)
  EXPECT_EQ(lit_palette_tags[kPalette], kTintedTag);
  EXPECT_EQ(get_lit_palette(kOffset)[3], darkened_by_half());
  EXPECT_EQ(lit_palette_tags[kPalette], static_cast<uint32_t>(ambient_light));
}

// Offsets come from data files: one that names no palette of the bank gives
// the first palette, plain, and touches no slot.
TEST_F(LitPaletteTest, OffsetsOutsideTheBankGiveTheFirstPalettePlain) {
  ambient_light = make_light_value(-50, -50, -50);
  select_light_rows(24, 0, 0);
  for (int32_t offset : {-kPaletteBytes, kPaletteBankBytes, kOffset + 2}) {
    EXPECT_EQ(get_lit_palette(offset), get_lit_palette(0)) << offset;
    EXPECT_EQ(make_tinted_palette(offset), palette_at_offset(0)) << offset;
  }
  EXPECT_EQ(lit_palette_tags[kPalette], 0u);
}

}  // namespace
}  // namespace orveld
