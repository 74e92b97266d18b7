// The tint of an item slot and the ring of tinted palettes.

#include "interface/item_slot_palette.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/economy_tables.h"
#include "economy/item_fixtures.h"
#include "platform/call_log.h"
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
    platform::clear_call_log();
  }
  /// The light rows chosen since the last call, or "" when none were.
  std::string chosen_rows() {
    std::string rows;
    for (const std::string& entry : platform::call_log())
      if (entry.rfind("select_light_rows ", 0) == 0) rows += entry.substr(18) + ";";
    platform::clear_call_log();
    return rows;
  }
  CharacterRecord weak =
      make_character({.kind = CLASS_WARRIOR, .agility = 1, .charisma = 10, .strength = 10, .endurance = 10});
  platform::CallLogRecording call_log_on;  // these tests read the call log
};

TEST_F(ItemSlotPaletteTest, TheFirstRuleThatHoldsPicksTheTint) {
  struct Case {
    const char* what;
    int8_t property;
    uint16_t flags;
    const char* rows;  // "" keeps the bank palette
  } cases[] = {
      {"unusable, unidentified and magic: red only", kAgility100, ITEM_UNIDENTIFIED, "24 0 0;"},
      {"unusable", kAgility100, 0, "24 0 0;"},
      {"unidentified and magic", kNoRequirement, ITEM_UNIDENTIFIED, "15 15 0;"},
      {"unidentified without a property", -1, ITEM_UNIDENTIFIED, "15 15 0;"},
      {"magic", kNoRequirement, 0, "0 12 0;"},
      {"plain", -1, 0, ""},
  };
  for (const Case& c : cases) {
    const ItemRecord& ring =
        items[store_item(1, item_of(ITEM_RING, 7, {.magic_property = c.property, .flags = c.flags}))];
    const uint16_t* palette = get_item_slot_palette(kSlotPalette, weak, ring);
    EXPECT_EQ(chosen_rows(), c.rows) << c.what;
    if (*c.rows == '\0') {
      EXPECT_EQ(palette, palette_at_offset(kSlotPalette)) << c.what;
    } else {
      EXPECT_NE(palette, palette_at_offset(kSlotPalette)) << c.what << ": a ring entry, not the bank";
      EXPECT_EQ(palette[5], 0x1005) << c.what;  // the tinted colours (untinted for now) were copied
    }
  }
}

TEST_F(ItemSlotPaletteTest, ThirtySixTintsStayAliveAndTheThirtySeventhReusesEntryZero) {
  const ItemRecord& ring = items[store_item(1, item_of(ITEM_RING, 7, {.magic_property = kNoRequirement}))];
  for (int32_t i = 0; i < kTintedPaletteCount; ++i) {
    EXPECT_EQ(get_item_slot_palette(kSlotPalette, weak, ring), tinted_palette_ring[i].data()) << i;
    EXPECT_EQ(tinted_palette_next, (i + 1) % kTintedPaletteCount);
  }
  EXPECT_EQ(get_item_slot_palette(kSlotPalette, weak, ring), tinted_palette_ring[0].data());
  EXPECT_EQ(tinted_palette_next, 1);
  // A plain item takes no ring entry.
  get_item_slot_palette(kSlotPalette, weak, items[store_item(2, item_of(ITEM_RING, 7))]);
  EXPECT_EQ(tinted_palette_next, 1);
}

TEST_F(ItemSlotPaletteTest, AnOffsetOutsideTheBankGivesNoPalette) {
  const ItemRecord& ring = items[store_item(1, item_of(ITEM_RING, 7, {.magic_property = kNoRequirement}))];
  for (int32_t offset : {-kPaletteBytes, kPaletteBankBytes, kSlotPalette + 2})
    EXPECT_EQ(get_item_slot_palette(offset, weak, ring), nullptr) << offset;
  EXPECT_EQ(tinted_palette_next, 0);
  EXPECT_EQ(chosen_rows(), "");
}

}  // namespace
}  // namespace orveld
