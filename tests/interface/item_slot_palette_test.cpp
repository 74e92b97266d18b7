// The tint of an item slot and the tinted copies of the palettes.

#include "interface/item_slot_palette.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/economy_tables.h"
#include "economy/item_fixtures.h"
#include "graphics/light_tables.h"
#include "test_support.h"

namespace orveld {
namespace {

using fixtures::item_of;
using fixtures::make_character;
using test::store_item;

constexpr int32_t kSlotPalette = 7 * kPaletteBytes;
constexpr int8_t kNoRequirement = 19;  // a ring property that asks nothing
constexpr int8_t kAgility100 = 59;     // a ring property that asks agility 100

class ItemSlotPaletteTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (int32_t i = 0; i < kPaletteColours; ++i)
      palette_bank[kSlotPalette / 2 + i] = static_cast<uint16_t>(0x1000 + i);
    build_light_tables();  // for the 5-5-5 display of a fresh start
  }
  CharacterRecord weak =
      make_character({.kind = CLASS_WARRIOR, .agility = 1, .charisma = 10, .strength = 10, .endurance = 10});
};

TEST_F(ItemSlotPaletteTest, TheFirstRuleThatHoldsPicksTheTint) {
  struct Case {
    const char* what;
    int8_t property;
    uint16_t flags;
    uint16_t colour_5;  // colour 5 (red 4, green 0, blue 5) as drawn; 0x1005 keeps the bank palette
  } cases[] = {
      // Red 24 percent brighter: 4 + trunc(27 x 0.24) = 10.
      {"unusable, unidentified and magic: red only", kAgility100, ITEM_UNIDENTIFIED, 0x2805},
      {"unusable", kAgility100, 0, 0x2805},
      // Red and green 15 percent brighter: 8 and 4.
      {"unidentified and magic", kNoRequirement, ITEM_UNIDENTIFIED, 0x2085},
      {"unidentified without a property", -1, ITEM_UNIDENTIFIED, 0x2085},
      // Green 12 percent brighter: 3.
      {"magic", kNoRequirement, 0, 0x1065},
      {"plain", -1, 0, 0x1005},
  };
  for (const Case& c : cases) {
    const ItemRecord& ring =
        items[store_item(1, item_of(ITEM_RING, 7, {.magic_property = c.property, .flags = c.flags}))];
    const uint16_t* palette = get_item_slot_palette(kSlotPalette, weak, ring);
    EXPECT_EQ(palette[5], c.colour_5) << c.what;
    if (c.colour_5 == 0x1005) {
      EXPECT_EQ(palette, palette_at_offset(kSlotPalette)) << c.what;
    } else {
      EXPECT_NE(palette, palette_at_offset(kSlotPalette)) << c.what << ": a copy, not the bank";
      EXPECT_EQ(palette_bank[kSlotPalette / 2 + 5], 0x1005) << c.what << ": the bank stays";
    }
  }
}

TEST_F(ItemSlotPaletteTest, AnOffsetOutsideTheBankGivesNoPalette) {
  const ItemRecord& ring = items[store_item(1, item_of(ITEM_RING, 7, {.magic_property = kNoRequirement}))];
  for (int32_t offset : {-kPaletteBytes, kPaletteBankBytes, kSlotPalette + 2})
    EXPECT_EQ(get_item_slot_palette(offset, weak, ring), nullptr) << offset;
}

}  // namespace
}  // namespace orveld
