// The basic item rules: allocation, weight, price, requirements and
// identification.

#include "economy/items.h"

#include <gtest/gtest.h>

#include <cstring>

#include "economy/economy_tables.h"
#include "economy/item_fixtures.h"
#include "world/character_values.h"
#include "world/world_tables.h"
#include "test_support.h"

namespace orveld {
namespace {

using fixtures::item_of;
using fixtures::make_character;
using test::store_item;

class ItemsTest : public test::GameTest {
 protected:
  // Every record is marked free so that allocation starts from an all-free table.
  void free_all_items() {
    for (ItemRecord& item : items) item.item_class = ITEM_FREE;
  }
};

// Allocation returns records 1 to kItemCount - 1 in order, matching the loop counter. Once none
// are free it returns null, and memcmp shows the table was not changed.
TEST_F(ItemsTest, AllocationHandsOutEveryRecordButZeroOnce) {
  free_all_items();
  for (int32_t number = 1; number < kItemCount; ++number) {
    ItemRecord* item = allocate_item();
    ASSERT_NE(item, nullptr) << number;
    ASSERT_EQ(item_number(*item), number);
    item->item_class = ITEM_SPECIAL;  // the caller sets the class at once
  }
  std::vector<ItemRecord> before(items.begin(), items.end());
  EXPECT_EQ(allocate_item(), nullptr);
  EXPECT_EQ(std::memcmp(before.data(), items.data(), sizeof(items)), 0);
  EXPECT_EQ(items[0].item_class, ITEM_FREE);  // record 0 is never handed out
}

TEST_F(ItemsTest, AReusedRecordKeepsItsClassKindAndValueBytes) {
  // Records from the start are zero: class 0, in use. Record 5 was freed.
  ItemRecord& old =
      items[store_item(5, item_of(ITEM_BODY_ARMOUR, 36, {.magic_property = 7, .flags = ITEM_UNIDENTIFIED}))];
  // Bane, wear and poison are set so the test can show which fields allocation resets and which it
  // leaves.
  old.bane = 2;
  old.wear = 12.5f;
  old.wear_max = 40.0f;
  old.poison = 4;
  free_item(old);
  EXPECT_TRUE(is_item_free(old));

  // Records start zeroed, with class 0 in use, so record 5 is the only free one. Allocating it
  // sets magic_property and bane to -1 and flags and poison to 0, and leaves the class, kind and
  // wear values as they were.
  ItemRecord* item = allocate_item();
  ASSERT_EQ(item, &items[5]);
  EXPECT_EQ(item->magic_property, -1);
  EXPECT_EQ(item->bane, -1);
  EXPECT_EQ(item->flags, 0);
  EXPECT_EQ(item->poison, 0);
  EXPECT_EQ(item->item_class, ITEM_FREE);  // still the freed byte until the caller sets it
  EXPECT_EQ(item->kind, 36);
  EXPECT_EQ(item->wear, 12.5f);
  EXPECT_EQ(item->wear_max, 40.0f);
}

struct WeightCase {
  const char* what;
  uint8_t item_class, kind;
  int32_t count;
  int32_t weight;
};

// Equipment and plain items weigh their row's weight, and arrows weigh per arrow: 25 silver arrows
// from row 33 weigh 25 × 60 = 1500. ITEM_CLASS_10 weighs 0 even for kind 51, whose special row
// weighs 20000. A free record or a kind past its table also weighs 0.
TEST_F(ItemsTest, WeightByClassAndKind) {
  const WeightCase cases[] = {
      {"gladius", ITEM_BLADE, 0, 0, 500},
      {"chain mail", ITEM_BODY_ARMOUR, 47, 0, 10500},
      {"25 silver arrows", ITEM_ARROWS, 33, 25, 1500},
      {"ring", ITEM_RING, 8, 0, 20},
      {"earth nut", ITEM_ALCHEMY, 1, 0, 1000},
      {"Сын Луны", ITEM_SPECIAL, 11, 0, -10000},
      {"class 10 weighs nothing", ITEM_CLASS_10, 51, 0, 0},
      {"a free record", ITEM_FREE, 0, 0, 0},
      {"equipment kind beyond the table", ITEM_BLADE, 70, 0, 0},
      {"arrow kind beyond the table", ITEM_ARROWS, 255, 25, 0},
      {"jewel kind beyond the table", ITEM_RING, 9, 0, 0},
      {"potion kind beyond the table", ITEM_ALCHEMY, 14, 0, 0},
      {"special kind beyond the table", ITEM_SPECIAL, 54, 0, 0},
  };
  for (const WeightCase& k : cases) {
    // Record 1 is stored again for each case, and count is set afterwards, so only arrows make use
    // of it.
    ItemRecord& item = items[store_item(1, item_of(k.item_class, k.kind))];
    item.count = k.count;
    EXPECT_EQ(get_item_weight(item), k.weight) << k.what;
  }
}

struct PriceCase {
  const char* what;
  uint8_t item_class, kind;
  int8_t property;
  uint16_t flags;
  int32_t price;
};

TEST_F(ItemsTest, PriceWithKnownPropertyAndFloor) {
  // An identified property's price_add is added to the row's price: a gladius at 80 with +240
  // costs 320, and with -150 the total of -70 is raised to 1. An unidentified item, or a property
  // past the table, keeps the row's 80. A quest item with no property stays at 0.
  const PriceCase cases[] = {
      {"gladius", ITEM_BLADE, 0, -1, 0, 80},
      {"gladius, property -150, identified", ITEM_BLADE, 0, 9, 0, 1},
      {"gladius, property -150, unidentified", ITEM_BLADE, 0, 9, ITEM_UNIDENTIFIED, 80},
      {"gladius, property +240", ITEM_BLADE, 0, 48, 0, 320},
      {"heroic sword, property +930", ITEM_BLADE, 27, 50, 0, 931},
      {"ring, property -150", ITEM_RING, 6, 9, 0, 1},
      {"ring, property unidentified", ITEM_RING, 6, 9, ITEM_UNIDENTIFIED, 30},
      {"necklace, property +1900", ITEM_NECKLACE, 2, 52, 0, 2370},
      {"property beyond the table", ITEM_BLADE, 0, 74, 0, 80},
      {"book", ITEM_SPECIAL, 4, -1, 0, 700},
      {"class 10 prices as special", ITEM_CLASS_10, 4, -1, 0, 700},
      {"quest item", ITEM_SPECIAL, 40, -1, 0, 0},
      {"equipment kind beyond the table", ITEM_SHIELD, 80, -1, 0, 0},
      {"special kind beyond the table", ITEM_SPECIAL, 60, -1, 0, 0},
      {"a free record", ITEM_FREE, 0, -1, 0, 0},
  };
  for (const PriceCase& k : cases) {
    const ItemRecord& item =
        items[store_item(1, item_of(k.item_class, k.kind, {.magic_property = k.property, .flags = k.flags}))];
    EXPECT_EQ(get_item_price(item), k.price) << k.what;
  }
}

TEST_F(ItemsTest, ArrowsCostPerArrowWithoutFloor) {
  // 25 arrows × 20 from row 33 gives 500. A count of 0 gives 0, not the floor of 1.
  ItemRecord& arrows = items[store_item(1, item_of(ITEM_ARROWS, 33))];
  arrows.count = 25;
  EXPECT_EQ(get_item_price(arrows), 500);
  arrows.count = 0;
  EXPECT_EQ(get_item_price(arrows), 0);
}

struct PotionCase {
  uint8_t kind;
  float potency;
  int32_t price;
};

// Potions priced per unit of potency form the product in single precision:
// 1.4f x 5 is 6.99999988 in double but rounds to 7.0f.
TEST_F(ItemsTest, PotionPricePerPotencyInSinglePrecision) {
  // A negative potion price means a price per unit of potency: trunc(potency × -price) × 8. Kind 5
  // (price -2) at 2.7 gives trunc(5.4) = 5, so 40. Kind 3 has the positive price 1 and always
  // gives 8. For kind 13 (price -15), 2.6f × 15 is exactly 39.0f.
  const PotionCase cases[] = {
      {5, 2.7f, 40},     // trunc(5.4) x 8
      {3, 9.9f, 8},      // a fixed price, whatever the potency
      {10, 1.4f, 56},    // 7 x 8; in double it would be 6 x 8 = 48
      {13, 2.6f, 312},   // 39 x 8; in double 38 x 8
      {4, 12.0f, 0},     // "Непонятная смесь" is worth nothing
      {6, 0.5f, 40},     // trunc(5.5) x 8
      {14, 5.0f, 0},     // a kind beyond the table
      {5, -1.4f, -16},   // a negative potency from a file gives a negative price
      {5, 1e30f, -8},    // a wild potency saturates and wraps, never overflows
  };
  for (const PotionCase& k : cases) {
    ItemRecord& potion = items[store_item(1, item_of(ITEM_ALCHEMY, k.kind))];
    potion.potency = k.potency;
    EXPECT_EQ(get_item_price(potion), k.price) << int(k.kind) << " " << k.potency;
  }
}

TEST_F(ItemsTest, RequirementsOfKindAndProperty) {
  CharacterRecord c =
      make_character({.kind = CLASS_HUNTER, .agility = 64, .charisma = 10, .strength = 10, .endurance = 10});
  const ItemRecord& bow = items[store_item(1, item_of(ITEM_BOW, 8))];  // agility >= 65
  EXPECT_EQ(can_use_item(c, bow), 0);
  c.agility_base = 65;
  c.agility = 0;  // stale: the test brings the values up to date first
  EXPECT_EQ(can_use_item(c, bow), 1);

  c.agility_base = 64;
  // debug_mode lets a base of 64 pass. It is cleared right away so the later checks see the normal
  // rule.
  debug_mode = true;
  EXPECT_EQ(can_use_item(c, bow), 1);
  debug_mode = false;

  ItemRecord& ring = items[store_item(2, item_of(ITEM_RING, 7))];
  // Ring kind 7 has no requirement of its own, so only its magic property can refuse it.
  EXPECT_EQ(can_use_item(c, ring), 1);  // jewels ask nothing of their own
  ring.magic_property = 59;            // agility >= 100
  EXPECT_EQ(can_use_item(c, ring), 0);
  c.agility_base = 100;
  EXPECT_EQ(can_use_item(c, ring), 1);
  ring.magic_property = 19;  // no requirement
  c.agility_base = 1;
  EXPECT_EQ(can_use_item(c, ring), 1);

  // The property's requirement counts on an unidentified item too.
  CharacterRecord s =
      make_character({.kind = CLASS_WARRIOR, .agility = 10, .charisma = 10, .strength = 64, .endurance = 10});
  // Property 57 asks for strength >= 65.
  ItemRecord& knife =
      items[store_item(3, item_of(ITEM_BLADE, 18, {.magic_property = 57, .flags = ITEM_UNIDENTIFIED}))];
  EXPECT_EQ(can_use_item(s, knife), 0);
  s.strength_base = 65;
  EXPECT_EQ(can_use_item(s, knife), 1);
  // Property 72's requirement code is ATTR_ARMOUR, met here by natural_armour.
  knife.magic_property = 72;  // armour >= 80, read through the armour
  EXPECT_EQ(can_use_item(s, knife), 0);
  s.natural_armour = 80;
  EXPECT_EQ(can_use_item(s, knife), 1);

  const ItemRecord& arrows = items[store_item(4, item_of(ITEM_ARROWS, 30))];
  EXPECT_EQ(can_use_item(s, arrows), 1);
  // Arrows, alchemy, ITEM_CLASS_10 and special items pass without any requirement check.
  for (uint8_t cls : {ITEM_ALCHEMY, ITEM_CLASS_10, ITEM_SPECIAL})
    EXPECT_EQ(can_use_item(s, items[store_item(5, item_of(cls, 0))]), 1) << int(cls);

  // Nothing to wear: a kind beyond the table, or a free record.
  EXPECT_EQ(can_use_item(s, items[store_item(6, item_of(ITEM_HELMET, 70))]), 0);
  EXPECT_EQ(can_use_item(s, items[store_item(7, item_of(ITEM_FREE, 0))]), 0);
}

// Lore goes to characters[hero], not to the character whose items are identified. Items 10, 11 and
// 13 were unidentified and raise it from 40 to 43, one each, while item 12, already known, adds
// nothing.
TEST_F(ItemsTest, IdentifyingRaisesTheHerosLoreUpTo100) {
  hero = 0;
  CharacterRecord& h = characters[0];
  h.lore_skill = 40;
  CharacterRecord& c = characters[1];
  c.equipment[ITEM_HELMET] =
      store_item(10, item_of(ITEM_HELMET, 41, {.magic_property = 3, .flags = ITEM_UNIDENTIFIED}));
  c.quiver = store_item(11, item_of(ITEM_ARROWS, 30, {.flags = ITEM_UNIDENTIFIED}));
  c.backpack[0] = store_item(12, item_of(ITEM_RING, 6, {.magic_property = 5}));  // already known
  c.backpack[1] = store_item(13, item_of(ITEM_RING, 6, {.magic_property = 5, .flags = ITEM_UNIDENTIFIED}));
  c.jewellery[4] = 9000;  // a number beyond the table reads as none
  identify_character_items(c);
  EXPECT_EQ(h.lore_skill, 43);
  EXPECT_EQ(c.lore_skill, 0);
  for (int number : {10, 11, 12, 13}) EXPECT_EQ(items[number].flags, 0) << number;

  // Two items are marked unidentified again, which would bring 99 to 101; the result is capped at
  // 100.
  h.lore_skill = 99;
  items[10].flags = items[12].flags = ITEM_UNIDENTIFIED;
  identify_character_items(c);
  EXPECT_EQ(h.lore_skill, 100);
}

// Equipment classes including arrows map to EQUIPMENT, necklace and ring to JEWELS, alchemy to
// POTIONS, ITEM_CLASS_10 and ITEM_SPECIAL to SPECIAL_ITEMS. Class 13, ITEM_FREE, and 127 and 128
// on either side of the signed-byte boundary map to NONE.
TEST(KindRows, EachClassNamesOneTableAndClassesBeyondThemNone) {
  struct Case {
    uint8_t item_class;
    KindTable table;
  };
  const Case cases[] = {
      {ITEM_AXE, KindTable::EQUIPMENT},       {ITEM_SHIELD, KindTable::EQUIPMENT},
      {ITEM_ARROWS, KindTable::EQUIPMENT},    {ITEM_NECKLACE, KindTable::JEWELS},
      {ITEM_RING, KindTable::JEWELS},         {ITEM_ALCHEMY, KindTable::POTIONS},
      {ITEM_CLASS_10, KindTable::SPECIAL_ITEMS}, {ITEM_SPECIAL, KindTable::SPECIAL_ITEMS},
      {13, KindTable::NONE},                  {127, KindTable::NONE},
      {128, KindTable::NONE},                 {ITEM_FREE, KindTable::NONE},
  };
  for (const Case& c : cases) EXPECT_EQ(kind_table_of(c.item_class), c.table) << int(c.item_class);
}

TEST(KindRows, ARowBeyondItsTableOrWithoutATableIsNone) {
  struct Case {
    KindTable table;
    int kind;
    const EquipmentKind* equipment;
    const PlainItemKind* plain;
  };
  const Case cases[] = {
      {KindTable::EQUIPMENT, 69, &equipment_kinds[69], nullptr},
      {KindTable::EQUIPMENT, 70, nullptr, nullptr},
      {KindTable::EQUIPMENT, -1, nullptr, nullptr},
      {KindTable::JEWELS, 8, nullptr, &jewel_kinds[8]},
      {KindTable::JEWELS, 9, nullptr, nullptr},
      {KindTable::POTIONS, 13, nullptr, &potion_kinds[13]},
      {KindTable::POTIONS, 14, nullptr, nullptr},
      {KindTable::SPECIAL_ITEMS, 53, nullptr, &special_item_kinds[53]},
      {KindTable::SPECIAL_ITEMS, 255, nullptr, nullptr},
      {KindTable::NONE, 0, nullptr, nullptr},
  };
  // At most one of the two pointers is set: equipment for the equipment table, plain for the other
  // three. Both are null past a table or for NONE.
  for (const Case& c : cases) {
    const KindRow row = find_kind_row(c.table, c.kind);
    EXPECT_EQ(row.equipment, c.equipment) << static_cast<int>(c.table) << " " << c.kind;
    EXPECT_EQ(row.plain, c.plain) << static_cast<int>(c.table) << " " << c.kind;
  }
}

TEST(KindRows, AnItemFindsItsRowByClassAndKindAndARowGivesItsPictures) {
  ItemRecord bracelet{};
  bracelet.item_class = ITEM_BRACELET;
  bracelet.kind = 4;
  // Bracelets read the jewel table with their kind as the row, so kind 4 is jewel row 4.
  const KindRow row = find_kind_row(bracelet);
  EXPECT_EQ(row.plain, &jewel_kinds[4]);
  EXPECT_EQ(row.icon(), 47);
  EXPECT_EQ(row.ground_picture(), 157);
  const KindRow axe = find_kind_row(KindTable::EQUIPMENT, 3);
  EXPECT_EQ(axe.icon(), 31);
  EXPECT_EQ(axe.ground_picture(), 154);
  // A KindRow with neither pointer set gives -1 for both pictures; a class that names no table,
  // such as 200, produces one.
  EXPECT_EQ(KindRow{}.icon(), -1);
  EXPECT_EQ(KindRow{}.ground_picture(), -1);
  ItemRecord stray{};
  stray.item_class = 200;  // a class from the data that names no table
  EXPECT_EQ(find_kind_row(stray).icon(), -1);
}

TEST(EnchantmentPower, GrowsWithTheKillersLevel) {
  // The levels are the ends of each band: 1 to 3 give 3, 4 to 6 give 6, 7 to 9 give 8, and 10 to
  // 13 give 10.
  const int levels[] = {1, 3, 4, 6, 7, 9, 10, 13};
  const int limits[] = {3, 3, 6, 6, 8, 8, 10, 10};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(get_enchantment_power_limit(levels[i]), limits[i]);
}

}  // namespace
}  // namespace orveld
