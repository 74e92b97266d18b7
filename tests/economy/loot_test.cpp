// The loot of the dead: what a body leaves, the gold added to it and the
// item sometimes won from it, in the game's order of random draws.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "common/random.h"
#include "economy/economy_tables.h"
#include "economy/ground_piles.h"
#include "economy/items.h"
#include "fixtures/records.h"
#include "item_fixtures.h"
#include "test_support.h"
#include "world/cell_grid.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr Cell kCell{60, 40};
constexpr int32_t kCorpse = 5;

// The first `count` draws of the generator from a seed.
std::vector<int32_t> draws_from(uint32_t seed, int32_t count) {
  random_seed(seed);
  std::vector<int32_t> out;
  for (int32_t i = 0; i < count; ++i) out.push_back(random_next());
  return out;
}

// The first seed whose first `count` draws satisfy `wanted`.
uint32_t seed_where(int32_t count, const std::function<bool(const std::vector<int32_t>&)>& wanted) {
  for (uint32_t seed = 1; seed < 1'000'000; ++seed)
    if (wanted(draws_from(seed, count))) return seed;
  ADD_FAILURE() << "no seed found";
  return 0;
}

// The generator's state after `count` draws from a seed.
uint32_t state_after(uint32_t seed, int32_t count) {
  draws_from(seed, count);
  return random_state();
}

class LootTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    items.fill(fixtures::item_of(ITEM_FREE, 0));
    hero = 0;
    characters[0] = fixtures::make_character({.row = 10, .col = 10});
    characters[kCorpse] = fixtures::make_character(
        {.kind = CREATURE, .row = static_cast<uint16_t>(kCell.row), .col = static_cast<uint16_t>(kCell.col)});
  }
  static CharacterRecord& corpse() { return characters[kCorpse]; }
  static uint16_t new_item(uint8_t item_class, uint8_t kind) {
    ItemRecord* item = allocate_item();
    item->item_class = item_class;
    item->kind = kind;
    return item_number(*item);
  }
  static void fill_item_table() {
    for (ItemRecord& item : items)
      if (is_item_free(item)) item = fixtures::item_of(ITEM_BLADE, 0);
  }
  static bool pile_bit() { return (cell_word(kCell) & CELL_PILE) != 0; }
};

// A body with nothing on it: one roll of 101 decides whether a pile may be
// made at all; a made pile that gets nothing is taken away again.
TEST_F(LootTest, ABodyWithNothingOnItLeavesAPileOnlyOnTheThirtyPercentRoll) {
  struct Case {
    const char* name;
    bool roll_wins;
    int32_t gold_range;
    int32_t draws;  // made in all
    bool pile;
  };
  const Case cases[] = {
      {"the roll fails", false, 50, 1, false},
      {"won, but no gold and no item", true, 0, 1, false},
      {"won, gold from the fighting strength", true, 50, 2, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    pile_count = 0;
    const uint32_t seed = seed_where(2, [&](const std::vector<int32_t>& d) {
      return (d[0] % 101 <= 30) == k.roll_wins && d[1] % 50 != 0;
    });
    random_seed(seed);
    GroundPileRecord* pile = drop_character_loot(kCorpse, k.gold_range, 0);
    EXPECT_EQ(random_state(), state_after(seed, k.draws));
    EXPECT_EQ(pile != nullptr, k.pile);
    EXPECT_EQ(pile_count, k.pile ? 1 : 0);
    EXPECT_EQ(pile_bit(), k.pile);
    if (pile != nullptr) {
      EXPECT_EQ(pile->gold, draws_from(seed, 2)[1] % 50);
    }
  }
}

// Venom is looked at only after the roll fails: a creature with a sting
// always leaves it.
TEST_F(LootTest, AVenomousBodyLeavesItsSting) {
  corpse().venom = 12;
  const uint32_t seed = seed_where(1, [](const std::vector<int32_t>& d) { return d[0] % 101 > 30; });
  random_seed(seed);
  GroundPileRecord* pile = drop_character_loot(kCorpse, 0, 0);
  ASSERT_NE(pile, nullptr);
  const ItemRecord& sting = items[pile->items[0]];
  EXPECT_EQ(sting.item_class, ITEM_ALCHEMY);
  EXPECT_EQ(sting.kind, 0);
  EXPECT_EQ(sting.potency, 1.0f);
  EXPECT_EQ(sting.poison, 12);
  EXPECT_EQ(pile->items[1], 0);
  EXPECT_EQ(pile->stored_index, kPileMadeThisVisit);
  EXPECT_EQ(pile->picture, 167) << "the sting's own ground picture";
}

TEST_F(LootTest, TheBackpackFillsThePileOnTheCellUpToItsLastSlotAndTheMoneyStays) {
  GroundPileRecord* existing = append_pile(kCell.row, kCell.col);
  for (int j = 0; j < 20; ++j) existing->items[j] = new_item(ITEM_BLADE, 0);
  existing->gold = 4;
  uint16_t carried[4];
  for (int j = 0; j < 4; ++j) carried[j] = corpse().backpack[2 * j] = new_item(ITEM_AXE, 3);  // with gaps
  corpse().money = 25;
  corpse().venom = 3;  // no room left for the sting
  random_seed(7);
  EXPECT_EQ(drop_character_loot(kCorpse, 0, 9), existing);
  EXPECT_EQ(random_state(), state_after(7, 0)) << "a full pile rolls for no item";
  EXPECT_EQ(pile_count, 1);
  EXPECT_EQ(existing->items[20], carried[0]);
  EXPECT_EQ(existing->items[21], carried[1]);
  EXPECT_EQ(corpse().backpack[0], 0);
  EXPECT_EQ(corpse().backpack[2], 0);
  EXPECT_EQ(corpse().backpack[4], carried[2]) << "what did not fit stays";
  EXPECT_EQ(corpse().backpack[6], carried[3]);
  EXPECT_EQ(existing->gold, 29);
  EXPECT_EQ(corpse().money, 25);
  EXPECT_EQ(existing->picture, IMAGE_PILE_HEAP);
}

TEST_F(LootTest, RichLootStopsAtTheLargestPileOfGoldInsteadOfBurying) {
  GroundPileRecord* existing = append_pile(kCell.row, kCell.col);
  existing->gold = 30000;
  corpse().money = 5000;
  GroundPileRecord* pile = drop_character_loot(kCorpse, 0, 0);
  ASSERT_EQ(pile, existing);
  EXPECT_EQ(pile->gold, 32767);
}

TEST_F(LootTest, AFullPileTableOrAFullItemTableLeavesOutWhatHasNoRoom) {
  corpse().money = 1;
  corpse().venom = 5;
  for (int32_t i = 0; i < kGroundPileCount; ++i) append_pile(i, 3);
  EXPECT_EQ(drop_character_loot(kCorpse, 0, 20), nullptr);
  EXPECT_EQ(pile_count, kGroundPileCount);
  EXPECT_FALSE(pile_bit());

  pile_count = 0;
  fill_item_table();
  const uint32_t seed = seed_where(1, [](const std::vector<int32_t>& d) { return d[0] % 101 > 85; });
  random_seed(seed);
  GroundPileRecord* pile = drop_character_loot(kCorpse, 0, 20);
  ASSERT_NE(pile, nullptr);
  EXPECT_EQ(random_state(), state_after(seed, 1)) << "no tier is drawn for an item not made";
  EXPECT_EQ(pile->gold, 1);
  EXPECT_EQ(pile->items[0], 0) << "neither the won item nor the sting";
}

// A level-12 killer wins a weapon with a property: the draws run roll, t5,
// t4, the weapon row, the property roll, the identification roll, the
// property column and its group.
TEST_F(LootTest, AWeaponWonWithItsPropertyFollowsTheDrawsInOrder) {
  corpse().money = 1;
  characters[0].lore_skill = 50;
  for (const bool identified : {true, false}) {
    SCOPED_TRACE(identified);
    pile_count = 0;
    characters[0].lore_skill = 50;
    const uint32_t seed = seed_where(8, [&](const std::vector<int32_t>& d) {
      return d[0] % 101 == 86 && d[4] % 101 < 10 && (d[5] % 100 <= 50) == identified;
    });
    const std::vector<int32_t> d = draws_from(seed, 8);
    random_seed(seed);
    GroundPileRecord* pile = drop_character_loot(kCorpse, 0, 12);
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(random_state(), state_after(seed, 8));
    const ItemRecord& weapon = items[pile->items[0]];
    const int32_t kind = (d[3] % 9) * 3 + d[1] % 3;
    EXPECT_EQ(weapon.kind, kind);
    const uint8_t classes[] = {ITEM_BLADE, ITEM_AXE, ITEM_BOW};
    EXPECT_EQ(weapon.item_class, classes[kind % 9 / 3]);
    const float quality = static_cast<float>(find_kind_row(KindTable::EQUIPMENT, kind).equipment->quality);
    EXPECT_EQ(weapon.wear, quality);
    EXPECT_EQ(weapon.wear_max, quality);
    EXPECT_EQ(weapon.magic_property, (d[7] % 5) * 10 + d[6] % 10);
    EXPECT_EQ((weapon.flags & ITEM_UNIDENTIFIED) == 0, identified);
    EXPECT_EQ(characters[0].lore_skill, identified ? 51 : 50) << "a weapon seen through teaches lore";
  }
}

// Jewellery always has a property, and seeing through it teaches nothing.
TEST_F(LootTest, JewelleryAlwaysCarriesAPropertyByTheRollThatWonIt) {
  struct Case {
    int32_t roll;
    uint8_t item_class;
    int32_t first_row;
  };
  corpse().money = 1;
  for (const Case k : {Case{88, ITEM_RING, 6}, Case{94, ITEM_RING, 6}, Case{95, ITEM_BRACELET, 3},
                       Case{98, ITEM_NECKLACE, 0}, Case{100, ITEM_NECKLACE, 0}}) {
    SCOPED_TRACE(k.roll);
    pile_count = 0;
    characters[0].lore_skill = 100;
    // Level 5: t5 of 2, t4 of 2, the property limit 6.
    const uint32_t seed = seed_where(6, [&](const std::vector<int32_t>& d) { return d[0] % 101 == k.roll; });
    const std::vector<int32_t> d = draws_from(seed, 6);
    random_seed(seed);
    GroundPileRecord* pile = drop_character_loot(kCorpse, 0, 5);
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(random_state(), state_after(seed, 6));
    const ItemRecord& jewel = items[pile->items[0]];
    EXPECT_EQ(jewel.item_class, k.item_class);
    EXPECT_EQ(jewel.kind, k.first_row + d[1] % 2);
    EXPECT_EQ(jewel.flags & ITEM_UNIDENTIFIED, 0) << "lore 100 sees through everything";
    EXPECT_EQ(jewel.magic_property, (d[5] % 5) * 10 + d[4] % 6);
    EXPECT_EQ(characters[0].lore_skill, 100);
  }
}

// A level-4 killer: t5 is never drawn (one tier), t4 gives two tiers; the
// property limit 6 gives columns 0 to 5.
TEST_F(LootTest, ALevelFourKillerWinsOnlyTheLowTiersAndColumns) {
  corpse().money = 1;
  std::set<int32_t> weapon_tiers, body_tiers, shield_tiers, helmet_tiers, columns;
  for (uint32_t seed = 1; seed <= 4000; ++seed) {
    pile_count = 0;
    items.fill(fixtures::item_of(ITEM_FREE, 0));
    random_seed(seed);
    GroundPileRecord* pile = drop_character_loot(kCorpse, 0, 4);
    ASSERT_NE(pile, nullptr);
    if (pile->items[0] == 0) continue;
    const ItemRecord& item = items[pile->items[0]];
    switch (item.item_class) {
      case ITEM_BLADE:
      case ITEM_AXE:
      case ITEM_BOW: weapon_tiers.insert(item.kind % 3); break;
      case ITEM_BODY_ARMOUR: body_tiers.insert((item.kind - 34) % 11); break;
      case ITEM_SHIELD: shield_tiers.insert((item.kind - 37) % 11); break;
      case ITEM_HELMET: helmet_tiers.insert((item.kind - 41) % 11); break;
      default: break;
    }
    if (item.magic_property >= 0) columns.insert(item.magic_property % 10);
  }
  EXPECT_EQ(weapon_tiers, (std::set<int32_t>{0}));
  EXPECT_EQ(body_tiers, (std::set<int32_t>{0}));
  EXPECT_EQ(shield_tiers, (std::set<int32_t>{0, 1}));
  EXPECT_EQ(helmet_tiers, (std::set<int32_t>{0, 1}));
  EXPECT_EQ(columns, (std::set<int32_t>{0, 1, 2, 3, 4, 5}));
}

TEST_F(LootTest, ABodyOffTheGridOrOutsideTheTableLeavesNothing) {
  corpse().money = 10;
  corpse().row = kGridRows;
  EXPECT_EQ(drop_character_loot(kCorpse, 0, 0), nullptr);
  EXPECT_EQ(drop_character_loot(-1, 0, 0), nullptr);
  EXPECT_EQ(drop_character_loot(kCharacterCount, 0, 0), nullptr);
  EXPECT_EQ(pile_count, 0);
}

}  // namespace
}  // namespace orveld
