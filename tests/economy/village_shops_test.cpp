// The shops a village stocks at a map load: the healer's jars, the
// merchant's shelves filled by chance where they are empty, and his fixed
// assortment made anew, by the culture columns and with tiers and
// properties that open up with the hero's level.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/random.h"
#include "economy/items.h"
#include "economy/village_people.h"
#include "economy/village_shops.h"
#include "village_fixture.h"

namespace orveld {
namespace {

using Kinds = std::set<int32_t>;

// The first `count` draws of the generator from a seed, and the seed put back.
std::vector<int32_t> draws_from(uint32_t seed, int32_t count) {
  random_seed(seed);
  std::vector<int32_t> out;
  for (int32_t i = 0; i < count; ++i) out.push_back(random_next());
  random_seed(seed);
  return out;
}

// Seeds spread over the generator's states.
uint32_t spread_seed(uint32_t i) { return i * 2654435761u + 17u; }
constexpr uint32_t kSeeds = 400;

TEST(CultureColumns, EachCultureHasItsColumnAndTheOthersAreForeign) {
  const int32_t expected[] = {2, 1, 0, 2, 1};
  for (int32_t x = -1; x <= 3; ++x) EXPECT_EQ(get_culture_column(x), expected[x + 1]) << x;
  // Culture k keeps column 2 - k; culture 3 reads as culture 0's own column 2.
  for (int32_t culture = 0; culture <= 3; ++culture) {
    SCOPED_TRACE(culture);
    std::set<int32_t> seen;
    for (uint32_t i = 0; i < 50; ++i) {
      random_seed(spread_seed(i));
      seen.insert(pick_foreign_culture(culture));
      random_seed(spread_seed(i));
      random_next();
      const uint32_t after_one = random_state();
      random_seed(spread_seed(i));
      pick_foreign_culture(culture);
      EXPECT_EQ(random_state(), after_one) << "one draw";
    }
    std::set<int32_t> others = {0, 1, 2};
    others.erase(get_culture_column(culture - 1));
    EXPECT_EQ(seen, others);
  }
}

class VillageShopsTest : public test::VillageTest {
 protected:
  // Slot s, read by value: the record is packed.
  static uint16_t merchant(int32_t s) { return village().merchant_stock[s]; }
  static uint16_t healer(int32_t s) { return village().healer_slots[s]; }
  // The merchant's stock of village `index`, copied one by one.
  static std::vector<uint16_t> merchant_stock_of(int32_t index) {
    std::vector<uint16_t> stock;
    for (int32_t s = 0; s < kMerchantStock; ++s) stock.push_back(uint16_t{villages[index].merchant_stock[s]});
    return stock;
  }
  static void fill_shelves() {
    for (int32_t s = 0; s < 14; ++s) village().merchant_stock[s] = new_item(ITEM_SPECIAL, 0);
  }
  static void fill_jar_slots() {
    village().healer_slots[3] = new_item(ITEM_ALCHEMY, 3);
    village().healer_slots[17] = new_item(ITEM_ALCHEMY, 3);
  }
};

// What the assortment of slots 14 to 31 can hold in a village of culture 0
// (columns A = 1, B = 0): the kinds at hero levels 4 and 10, the class, and
// the first property group (-1: no property).
struct AssortmentCase {
  int32_t slot;
  Kinds level_4, level_10;
  int32_t first_group;
};
const AssortmentCase kAssortment[] = {
    {14, {3}, {3, 4}, 1},  // bracelet
    {15, {0}, {0, 1}, 1},  // necklace
    {16, {6}, {6, 7}, 1},  // ring
    {17, {9, 12}, {9, 10, 11, 12, 13, 14}, -1},
    {18, {0, 3}, {0, 1, 2, 3, 4, 5}, -1},
    {19, {15}, {15, 16, 17}, -1},
    {20, {6}, {6, 7, 8}, -1},
    {21, {45}, {45, 46, 47}, -1},
    {22, {48, 49}, {48, 49, 50}, -1},
    {23, {52, 53}, {52, 53, 54}, -1},
    {24, {34}, {34, 35, 36}, -1},
    {25, {37, 38}, {37, 38, 39}, -1},
    {26, {41, 42}, {41, 42, 43}, -1},
    {27, {0, 3, 9, 12, 18, 21}, {0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14, 18, 19, 20, 21, 22, 23}, 0},
    {28, {6, 15, 24}, {6, 7, 8, 15, 16, 17, 24, 25, 26}, 0},
    {29, {34, 45, 56}, {34, 35, 36, 45, 46, 47, 56, 57, 58}, 1},
    {30, {37, 38, 48, 49, 59, 60}, {37, 38, 39, 48, 49, 50, 59, 60, 61}, 1},
    {31, {41, 42, 52, 53, 63, 64}, {41, 42, 43, 52, 53, 54, 63, 64, 65}, 1},
};

// The class an assortment slot's kind belongs to.
uint8_t assortment_class(int32_t slot, int32_t kind) {
  switch (slot) {
    case 14: return ITEM_BRACELET;
    case 15: return ITEM_NECKLACE;
    case 16: return ITEM_RING;
    case 19: case 20: case 28: return ITEM_BOW;
    case 21: case 24: case 29: return ITEM_BODY_ARMOUR;
    case 22: case 25: case 30: return ITEM_SHIELD;
    case 23: case 26: case 31: return ITEM_HELMET;
    default: return kind % 9 < 3 ? ITEM_BLADE : ITEM_AXE;
  }
}

// Property columns 0 and 1, and from level 8 also 3 and 4, of four groups.
Kinds property_range(int32_t first_group, int32_t level) {
  Kinds out;
  for (int32_t g = first_group; g < first_group + 4; ++g)
    for (const int32_t column : level >= 8 ? Kinds{0, 1, 3, 4} : Kinds{0, 1}) out.insert(g * 10 + column);
  return out;
}

TEST_F(VillageShopsTest, TheAssortmentIsMadeAnewWithTiersAndPropertiesByTheHerosLevel) {
  for (const uint8_t level : {4, 10}) {
    SCOPED_TRACE("hero level " + std::to_string(level));
    std::map<int32_t, Kinds> kinds, properties;
    for (uint32_t i = 0; i < kSeeds; ++i) {
      reset_village();
      characters[hero].level = level;
      fill_shelves();
      random_seed(spread_seed(i));
      stock_village_shops(kVillage);
      for (const AssortmentCase& c : kAssortment) {
        ASSERT_NE(merchant(c.slot), 0) << c.slot;
        const ItemRecord& item = items[merchant(c.slot)];
        kinds[c.slot].insert(item.kind);
        properties[c.slot].insert(item.magic_property);
        EXPECT_EQ(item.item_class, assortment_class(c.slot, item.kind)) << c.slot;
        EXPECT_EQ(item.flags, 0) << "never unidentified";
        if (item.item_class <= ITEM_SHIELD) {
          EXPECT_EQ(item.wear, static_cast<float>(find_equipment_kind(item.kind)->quality)) << c.slot;
          EXPECT_EQ(item.wear_max, item.wear) << c.slot;
        }
      }
      ASSERT_EQ(fixtures::item_census_faults(), "");
    }
    for (const AssortmentCase& c : kAssortment) {
      SCOPED_TRACE("slot " + std::to_string(c.slot));
      EXPECT_EQ(kinds[c.slot], level == 4 ? c.level_4 : c.level_10);
      EXPECT_EQ(properties[c.slot], c.first_group < 0 ? Kinds{-1} : property_range(c.first_group, level));
    }
  }
}

// At level 4 no tier of five is open, so the draws are: the jars, then for
// the assortment two per jewel property, the blade-or-axe draws, a tier of
// four for every shield and helmet, and the random columns with their
// properties: 31 in all.
TEST_F(VillageShopsTest, AFixedSeedTracesTheDrawsInTheOrderOfTheKinds) {
  characters[hero].level = 4;
  fill_shelves();
  fill_jar_slots();
  constexpr uint32_t kSeed = 20261214;
  const std::vector<int32_t> d = draws_from(kSeed, 31);
  stock_village_shops(kVillage);
  const uint32_t after_stocking = random_state();
  random_seed(kSeed);
  for (int32_t i = 0; i < 31; ++i) random_next();
  EXPECT_EQ(after_stocking, random_state());

  const auto kind = [](int32_t s) { return int32_t{items[merchant(s)].kind}; };
  const auto property = [](int32_t s) { return int32_t{items[merchant(s)].magic_property}; };
  EXPECT_EQ(property(14), (d[1] % 4 + 1) * 10 + d[2] % 2);
  EXPECT_EQ(kind(17), 9 + 3 * (d[7] % 2));
  EXPECT_EQ(kind(18), 3 * (d[8] % 2));
  EXPECT_EQ(kind(22), 48 + d[9] % 2);
  EXPECT_EQ(kind(26), 41 + d[12] % 2);
  EXPECT_EQ(kind(27), 9 * (d[13] % 3) + 3 * (d[14] % 2));
  EXPECT_EQ(property(27), (d[15] % 4) * 10 + d[16] % 2);
  EXPECT_EQ(kind(28), 6 + 9 * (d[17] % 3));
  EXPECT_EQ(kind(31), 41 + d[27] % 2 + 11 * (d[28] % 3));
  EXPECT_EQ(property(31), (d[29] % 4 + 1) * 10 + d[30] % 2);
  EXPECT_EQ(fixtures::item_census_faults(), "");
}

// The shelves of slots 0 to 13 are stocked by chance where empty: jewellery
// with a property, special items, and weapons and armour of the foreign
// columns only (culture 0 keeps column 2: rows 18-26 and 56-66 stay out).
TEST_F(VillageShopsTest, EmptyShelvesGetForeignPiecesByChanceAndFullOnesAreKept) {
  std::map<int32_t, Kinds> kinds;
  std::map<int32_t, int32_t> filled;
  Kinds weapon_properties;
  for (uint32_t i = 0; i < kSeeds; ++i) {
    reset_village();
    characters[hero].level = 10;
    const uint16_t kept = village().merchant_stock[4] = new_item(ITEM_SPECIAL, 40);
    random_seed(spread_seed(i));
    stock_village_shops(kVillage);
    ASSERT_EQ(merchant(4), kept);
    ASSERT_EQ(items[kept].kind, 40);
    for (int32_t s = 0; s < 14; ++s) {
      if (merchant(s) == 0 || s == 4) continue;
      const ItemRecord& item = items[merchant(s)];
      ++filled[s];
      kinds[s].insert(item.kind);
      EXPECT_EQ(item.flags, 0);
      if (s < 3) {
        EXPECT_GE(item.item_class, ITEM_NECKLACE);
        EXPECT_LE(item.item_class, ITEM_RING);
        EXPECT_TRUE(property_range(1, 10).count(item.magic_property)) << int{item.magic_property};
      } else if (s < 5) {
        EXPECT_EQ(item.item_class, ITEM_SPECIAL);
      } else if (item.magic_property >= 0) {
        weapon_properties.insert(item.magic_property);
      }
    }
    ASSERT_EQ(fixtures::item_census_faults(), "");
  }
  for (int32_t s = 0; s < 14; ++s) {
    if (s == 4) continue;
    EXPECT_GT(filled[s], 0) << s;
    EXPECT_LT(filled[s], static_cast<int32_t>(kSeeds)) << s;
  }
  EXPECT_EQ(kinds[3], (Kinds{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  const Kinds foreign_weapons = {0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14};
  for (int32_t s = 5; s < 8; ++s) EXPECT_EQ(kinds[s], foreign_weapons) << s;
  Kinds armour;
  for (int32_t s = 8; s < 14; ++s) armour.insert(kinds[s].begin(), kinds[s].end());
  EXPECT_EQ(armour, (Kinds{34, 35, 36, 37, 38, 39, 41, 42, 43, 45, 46, 47, 48, 49, 50, 52, 53, 54}));
  // A loot property at level 10: columns 0 to 9 of the five groups.
  ASSERT_FALSE(weapon_properties.empty());
  for (const int32_t p : weapon_properties) EXPECT_LT(p, 50);
}

// Slot 0 draws 70 of 100 and stays empty; slot 1 draws 71 and gets a
// jewel, ring, bracelet or necklace by the next draw of 30, with its
// property drawn after it.
TEST_F(VillageShopsTest, AShelfIsFilledOnlyWhenItsChanceIsBeaten) {
  fill_jar_slots();
  uint32_t i = 0;
  std::vector<int32_t> d;
  do {
    d = draws_from(spread_seed(++i), 6);
  } while (d[1] % 100 != 70 || d[2] % 100 != 71);
  stock_village_shops(kVillage);
  EXPECT_EQ(merchant(0), 0);
  ASSERT_NE(merchant(1), 0);
  const ItemRecord& jewel = items[merchant(1)];
  const int32_t l = d[3] % 30;
  EXPECT_EQ(jewel.item_class, l < 10 ? ITEM_RING : l < 20 ? ITEM_BRACELET : ITEM_NECKLACE);
  EXPECT_EQ(jewel.magic_property, (d[4] % 4 + 1) * 10 + d[5] % 2);
}

TEST_F(VillageShopsTest, TheHealerGetsOneToThreeJarsForItsTwoJarSlots) {
  struct Case {
    int32_t jars_drawn;  // rand() % 3
    bool slot_3_full;
    bool slot_3, slot_17;  // a new jar
  };
  const Case cases[] = {{0, false, true, false}, {1, false, true, true}, {2, false, true, true},
                        {0, true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jars_drawn);
    reset_village();
    fill_shelves();
    const uint16_t old = c.slot_3_full ? new_item(ITEM_ALCHEMY, 5) : 0;
    village().healer_slots[3] = old;
    uint32_t i = 0;
    while (draws_from(spread_seed(i), 1)[0] % 3 != c.jars_drawn) ++i;
    stock_village_shops(kVillage);
    EXPECT_EQ(healer(3) != old, c.slot_3);
    EXPECT_EQ(healer(17) != 0, c.slot_17);
    for (const int32_t s : {3, 17}) {
      if (healer(s) != old) {
        EXPECT_EQ(items[healer(s)].kind, 3);
      }
    }
    for (int32_t s = 4; s < kHealerSlots; ++s) {
      if (s != 17) {
        EXPECT_EQ(healer(s), 0) << s;
      }
    }
    EXPECT_EQ(fixtures::item_census_faults(), "");
  }
}

// A village record is 1205 bytes long, so the slots of every other village
// lie at odd addresses: such a village is stocked as one at an even index,
// with no misaligned access (which the sanitizer build stops at).
TEST_F(VillageShopsTest, AVillageAtAnOddIndexIsStockedLikeOneAtAnEvenIndex) {
  const auto stock_at = [](int32_t index) {
    reset_village();
    village().healer_slots[17] = new_item(ITEM_ALCHEMY, 3);  // one jar slot to fill
    move_village_to(index);
    random_seed(20261215);
    stock_village_shops(index);
    std::vector<uint16_t> slots = healer_slots_of(index);
    const std::vector<uint16_t> stock = merchant_stock_of(index);
    slots.insert(slots.end(), stock.begin(), stock.end());
    EXPECT_EQ(fixtures::item_census_faults(), "") << index;
    return slots;
  };
  const std::vector<uint16_t> even = stock_at(2);
  ASSERT_NE(even[3], 0) << "a jar was made";
  ASSERT_NE(even[kHealerSlots + 14], 0) << "the assortment was made";
  for (const int32_t index : {1, 3, kVillageCount - 1}) EXPECT_EQ(stock_at(index), even) << index;
}

// Every item comes from the item table; when it is full the stocking stops
// at once, and nothing is left half made or held by nobody.
TEST_F(VillageShopsTest, AFullItemTableStopsTheStockingAtOnce) {
  struct Case {
    const char* name;
    int32_t free_records;
    bool jar_slots_full;
    int32_t assortment_made;
  };
  const Case cases[] = {
      {"no jar: nothing at all", 0, false, 0},
      {"the old assortment's records are made again", 0, true, 18},
      {"five records: five pieces", 5, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_village();
    fill_shelves();
    if (c.jar_slots_full) fill_jar_slots();
    if (c.assortment_made == 18)
      for (int32_t s = 14; s < kMerchantStock; ++s) village().merchant_stock[s] = new_item(ITEM_SPECIAL, 1);
    const std::vector<uint16_t> before = merchant_stock_of(kVillage);
    fill_item_table(c.free_records);
    random_seed(5);
    stock_village_shops(kVillage);
    if (!c.jar_slots_full) {
      EXPECT_EQ(healer(3), 0);
      EXPECT_EQ(merchant_stock_of(kVillage), before);
      const uint32_t after_stocking = random_state();
      random_seed(5);
      random_next();
      EXPECT_EQ(after_stocking, random_state()) << "only the number of jars was drawn";
    }
    for (int32_t s = 14; s < kMerchantStock; ++s)
      EXPECT_EQ(merchant(s) != 0, s < 14 + c.assortment_made) << s;
    EXPECT_EQ(free_items(), 0);
  }
}

}  // namespace
}  // namespace orveld
