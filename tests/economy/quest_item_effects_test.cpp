// The special items used on a party member: what each kind does, when it is
// used up, and the items it moves, with the census held after every use.

#include "economy/quest_item_effects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "dialogue/quest_tables.h"
#include "economy/economy_tables.h"
#include "economy/ground_piles.h"
#include "economy/hand.h"
#include "economy/item_fixtures.h"
#include "fixtures/item_census.h"
#include "world/character_values.h"
#include "world/map_exits.h"
#include "world/map_groups_fixture.h"
#include "world/map_terrain.h"
#include "world/party.h"
#include "world/view.h"
#include "world/selection.h"

namespace orveld {
namespace {

// Index into characters and into the portrait_requests and developed_characters bitsets, so the
// redraw checks test bit 1.
constexpr int32_t kUser = 1;  // a party member, not the hero
// Slots in the items table: kItem is the special item being used, and kOther is the item it is
// used on, standing for the hand-slot item in the joining tests.
constexpr uint16_t kItem = 100;
constexpr uint16_t kOther = 101;

// Tests that loop over several cases call SetUp() again at the top of each one, so characters,
// items and the two bitsets start fresh instead of carrying the previous case's changes.
class QuestItemTest : public test::MapGroupsTest {
 protected:
  void SetUp() override {
    MapGroupsTest::SetUp();
    // Cleared here so that any set bit afterwards can only come from the use under test.
    portrait_requests.reset();
    developed_characters.reset();
  }
  CharacterRecord& user() { return characters[kUser]; }
  // A special item of `kind` in the user's backpack slot 0.
  uint16_t carry(uint8_t kind) {
    // Writes the record into items[kItem] and puts it in slot 0, the slot expect_used_up later
    // inspects.
    user().backpack[0] = test::store_item(kItem, fixtures::item_of(ITEM_SPECIAL, kind));
    return kItem;
  }
  // An other item of 0 means none, which the kinds that act on a second item refuse.
  int32_t use(uint8_t kind, uint16_t other = 0) { return apply_quest_item(kUser, other, carry(kind)); }
  // A used-up item must be freed and its slot emptied, and a kept one must still sit in slot 0; in
  // both cases an empty string from item_census_faults means the census found no fault.
  void expect_used_up(bool used_up, const std::string& name) {
    EXPECT_EQ(is_item_free(items[kItem]), used_up) << name;
    EXPECT_EQ(user().backpack[0], used_up ? 0 : kItem) << name;
    EXPECT_EQ(fixtures::item_census_faults(), "") << name;
  }
};

TEST_F(QuestItemTest, BooksAndGiftsRaiseTheUsersValuesUpToTheirLimits) {
  struct Case {
    const char* name;
    uint8_t kind;
    // A pointer to member lets one loop read and write a different int16_t field per case, such as
    // healing_skill for the healer's book.
    int16_t CharacterRecord::*field;
    int16_t before, after;
    int32_t message;  // the kind whose message the bar shows, -1 none
  };
  const Case cases[] = {
      {"healer's book", 1, &CharacterRecord::healing_skill, 100, 200, 1},
      {"healer's book at its limit", 1, &CharacterRecord::healing_skill, 450, 500, 1},
      {"pyramid plans", 2, &CharacterRecord::building_skill, 7, 12, 2},
      {"smith's scroll", 3, &CharacterRecord::smithing_skill, 1, 5, 3},
      {"trade treatise", 4, &CharacterRecord::trade_skill, 50, 60, 4},
      {"trade treatise at its limit", 4, &CharacterRecord::trade_skill, 95, 100, 4},
      {"third-eye berry", 5, &CharacterRecord::lore_skill, 30, 100, 5},
      {"falcon's foot", 8, &CharacterRecord::strength_base, 20, 23, -1},
      {"voivode's cup", 36, &CharacterRecord::charisma_base, 10, 20, -1},
      {"children's toys", 39, &CharacterRecord::charisma_base, 10, 15, -1},
  };
  // Worked limits: the healer's book adds 100 (100 to 200), but from 450 it only reaches 500; the
  // trade treatise adds 10 (50 to 60), but from 95 it only reaches 100.
  for (const Case& c : cases) {
    SetUp();
    user().*c.field = c.before;
    EXPECT_EQ(use(c.kind), 1) << c.name;
    EXPECT_EQ(user().*c.field, c.after) << c.name;
    // The skill items set quest_item_message to their own kind, while the strength and charisma
    // gifts leave it at -1.
    EXPECT_EQ(quest_item_message, c.message) << c.name;
    EXPECT_TRUE(portrait_requests.test(kUser)) << c.name;
    EXPECT_TRUE(developed_characters.test(kUser)) << c.name;
    expect_used_up(true, c.name);
  }
}

TEST_F(QuestItemTest, TheAppleTheLetterTheRelicsAndTheSeersScroll) {
  user().experience = 50;
  // The apple adds 200 experience, so 50 becomes 250.
  EXPECT_EQ(use(10), 1);
  EXPECT_EQ(user().experience, 250);
  expect_used_up(true, "apple");

  // Cleared first, so a set flag afterwards proves the letter set it.
  quest_flags[0] = fixtures::clear_quest_flag();
  EXPECT_EQ(use(28), 1);
  EXPECT_TRUE(is_quest_flag_set(0));
  EXPECT_EQ(quest_item_message, 28);
  expect_used_up(true, "letter");

  // The blessing is set whatever the slot held.
  user().extra_property_2 = 5;
  EXPECT_EQ(use(38), 1);
  EXPECT_EQ(user().extra_property_2, 70);
  expect_used_up(true, "relics");

  const uint16_t ring = 7;
  // The ring carries a magic property and the unidentified flag; reading the seer's scroll, kind
  // 9, must clear that flag bit.
  user().backpack[1] = test::store_item(ring, fixtures::item_of(ITEM_RING, 0, {.magic_property = 3, .flags = ITEM_UNIDENTIFIED}));
  EXPECT_EQ(use(9), 1);
  EXPECT_EQ(items[ring].flags & ITEM_UNIDENTIFIED, 0);
  EXPECT_EQ(user().backpack[0], ring);  // the scroll's slot closed up
  EXPECT_EQ(fixtures::item_census_faults(), "");
}

TEST_F(QuestItemTest, AnotherGroupsMemberIsNotDrawnAgain) {
  // A special item used on a villager changes no portrait nor sheet.
  characters[20].backpack[0] = test::store_item(kItem, fixtures::item_of(ITEM_SPECIAL, 8));
  // The use still returns 1 and empties the villager's slot, so the item is used up; only the
  // redraw requests are left out.
  EXPECT_EQ(apply_quest_item(20, 0, kItem), 1);
  EXPECT_TRUE(portrait_requests.none());
  EXPECT_TRUE(developed_characters.none());
  EXPECT_EQ(characters[20].backpack[0], 0);
}

// Wine, kind 12, trades agility for the other three bases point by point. Traced from the cases:
// agility 20 yields 5 points, so agility ends at 5, charisma, strength and endurance each gain 5,
// and the timer becomes 150. Agility 7 yields 2 points, so agility ends at 1, the others gain 2
// each, and the timer is 60.
TEST_F(QuestItemTest, WineMovesTheBasesForThirtyStepsAPoint) {
  struct Case {
    const char* name;
    int16_t agility, timer;
    int16_t agility_after, others_up, timer_after;
  };
  const Case cases[] = {
      {"a fifth of agility at most", 20, 0, 5, 5, 150},
      {"a third of agility", 7, 0, 1, 2, 60},
      {"on top of a running effect", 20, 40, 5, 5, 150},
  };
  for (const Case& c : cases) {
    SetUp();
    CharacterRecord& u = user();
    u.agility_base = c.agility;
    u.charisma_base = 10;
    u.strength_base = 11;
    u.endurance_base = 12;
    // A nonzero starting timer marks an effect that is already running. The third case starts at
    // 40 and still ends at 150, so the timer is set rather than added to.
    u.effect_timer = c.timer;
    u.timed_hit_bonus = 4;
    const int16_t earlier[] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) u.saved_bases[i] = earlier[i];
    EXPECT_EQ(use(12), 1) << c.name;
    EXPECT_EQ(u.effect_timer, c.timer_after) << c.name;
    EXPECT_EQ(u.timed_hit_bonus, 0) << c.name;
    EXPECT_EQ(u.agility_base, c.agility_after) << c.name;
    EXPECT_EQ(u.charisma_base, 10 + c.others_up) << c.name;
    EXPECT_EQ(u.strength_base, 11 + c.others_up) << c.name;
    EXPECT_EQ(u.endurance_base, 12 + c.others_up) << c.name;
    // The bases before the first glass come back when the timer runs out.
    const int16_t saved[] = {c.agility, 10, 11, 12};
    // The saved bases are written only when no effect runs: a fresh glass saves {agility, 10, 11,
    // 12}, while the running case keeps the earlier {1, 2, 3, 4}.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(u.saved_bases[i], c.timer == 0 ? saved[i] : earlier[i]) << c.name << i;
    expect_used_up(true, c.name);
  }
}

// Each orb sets pending_map_change to its map and writes the arrival row and column into the party
// group's home_row_min and home_col_min, with the facing carried in home_row_max. The orb is never
// used up.
TEST_F(QuestItemTest, OrbsTakeThePartyToTheirPlaceAndStay) {
  struct Case {
    uint8_t kind;
    int32_t map, row, col, facing;
  };
  const Case cases[] = {
      {14, 28, 184, 18, 1}, {15, 5, 60, 68, 2},  {16, 10, 147, 66, 1}, {17, 20, 49, 41, 2},
      {18, 3, 141, 54, 1},  {19, 40, 42, 31, 1}, {21, 43, 18, 24, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    pending_map_change = 0;
    EXPECT_EQ(use(c.kind), 1) << int{c.kind};
    EXPECT_EQ(pending_map_change, c.map) << int{c.kind};
    EXPECT_EQ(groups[party_group].home_row_min, c.row) << int{c.kind};
    EXPECT_EQ(groups[party_group].home_col_min, c.col) << int{c.kind};
    EXPECT_EQ(groups[party_group].home_row_max, c.facing) << int{c.kind};
    expect_used_up(false, std::to_string(c.kind));
  }
}

// A key acts only on one cell of one map. The moon key works on map 48 at row 23, col 9, but not
// at col 10 or on map 49, and the water key does nothing on the fire key's cell. Every case
// returns 1, and the key is never freed.
TEST_F(QuestItemTest, KeysOpenTheirWayOnlyFromTheirCell) {
  struct Case {
    const char* name;
    uint8_t kind;
    int32_t map;
    uint16_t row, col;
    int32_t to_map;  // 0: nothing happens, and the key still counts as used
    uint16_t to_row, to_col;
  };
  const Case cases[] = {
      {"water key on its cell", 44, 50, 34, 11, 46, 68, 13},
      {"moon key on its cell", 52, 48, 23, 9, 49, 106, 17},
      {"fire key on its cell", 53, 49, 15, 17, 50, 134, 12},
      {"moon key a cell away", 52, 48, 23, 10, 0, 0, 0},
      {"moon key on another map", 52, 49, 23, 9, 0, 0, 0},
      {"water key on the fire key's cell", 44, 49, 15, 17, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    current_map = c.map;
    pending_map_change = 0;
    user().row = c.row;
    user().col = c.col;
    EXPECT_EQ(use(c.kind), 1) << c.name;
    EXPECT_EQ(pending_map_change, c.to_map) << c.name;
    if (c.to_map != 0) {
      EXPECT_EQ(groups[party_group].home_row_min, c.to_row) << c.name;
      EXPECT_EQ(groups[party_group].home_col_min, c.to_col) << c.name;
      // Every key case that moves the party expects a facing of 2.
      EXPECT_EQ(groups[party_group].home_row_max, 2) << c.name;
    }
    EXPECT_FALSE(is_item_free(items[kItem])) << c.name;
  }
}

TEST_F(QuestItemTest, TheTorchTheShovelAndTheJumpOrbStay) {
  // The torch sets piles_glow to 1, the shovel closes the open panel and switches the cursor to
  // pick-up, and the jump orb clears strip_character and asks for the travel map. All three stay
  // in the backpack.
  EXPECT_EQ(use(31), 1);
  EXPECT_EQ(piles_glow, 1);
  expect_used_up(false, "torch");

  open_panel = PANEL_CHARACTER;
  EXPECT_EQ(use(24), 1);
  EXPECT_EQ(open_panel, PANEL_NONE);
  EXPECT_EQ(cursor_mode, CURSOR_PICK_UP);
  expect_used_up(false, "shovel");

  // Set to a nonzero value first, so the reset to 0 can be seen.
  strip_character = kUser + 1;
  EXPECT_EQ(use(20), 1);
  EXPECT_EQ(strip_character, 0);
  EXPECT_TRUE(quest_item_opens_travel_map);
  expect_used_up(false, "jump orb");
}

TEST_F(QuestItemTest, TheLostMapShowsAPlaceNeitherKnownNorUnderground) {
  // Every map known but map 7 and the maps underground: whatever the draw,
  // the search upward (wrapping) ends at map 7.
  visited_maps.fill(1);
  // visited_maps is indexed by map number minus one, so index 6 is map 7.
  visited_maps[6] = 0;
  for (int32_t m = kFirstUndergroundMap; m <= kLastUndergroundMap; ++m) visited_maps[m - 1] = 0;
  EXPECT_EQ(use(0), 1);
  EXPECT_EQ(visited_maps[6], 1);
  for (int32_t m = kFirstUndergroundMap; m <= kLastUndergroundMap; ++m) EXPECT_EQ(visited_maps[m - 1], 0) << m;
  expect_used_up(true, "lost map");
  // With nothing left to show it is read all the same.
  const auto before = visited_maps;
  EXPECT_EQ(use(0), 1);
  EXPECT_EQ(visited_maps, before);
  expect_used_up(true, "lost map, nothing to show");
}

TEST_F(QuestItemTest, ItemsWithoutAUseHereAreRefusedUntouched) {
  // These kinds, 255 among them, have no use through apply_quest_item: each returns 0 and stays in
  // slot 0.
  for (uint8_t kind : {11, 29, 32, 34, 40, 45, 46, 47, 49, 50, 51, 54, 255}) {
    SetUp();
    EXPECT_EQ(use(kind), 0) << int{kind};
    expect_used_up(false, std::to_string(kind));
  }
  // An item of another class, and no item at all.
  user().backpack[0] = test::store_item(kItem, fixtures::item_of(ITEM_RING, 1));
  EXPECT_EQ(apply_quest_item(kUser, 0, kItem), 0);
  EXPECT_EQ(apply_quest_item(kUser, 0, 0), 0);
  EXPECT_EQ(apply_quest_item(kUser, 0, 9000), 0);
  // A user past the character table, and an other item past the item table
  // (read as none).
  carry(8);
  EXPECT_EQ(apply_quest_item(-1, 0, kItem), 0);
  EXPECT_EQ(apply_quest_item(kCharacterCount, 0, kItem), 0);
  // Kind 7 needs a second item; with other item 9000 read as none, the use is refused and the kind
  // stays 7.
  items[kItem].kind = 7;
  EXPECT_EQ(apply_quest_item(kUser, 9000, kItem), 0);
  EXPECT_EQ(items[kItem].kind, 7);
  EXPECT_TRUE(portrait_requests.none());
  // The items that act on another one do nothing without it.
  for (uint8_t kind : {7, 22, 23, 25, 26, 27, 41, 42, 43}) {
    SetUp();
    EXPECT_EQ(use(kind), 0) << int{kind};
    expect_used_up(false, std::to_string(kind));
  }
}

// combine_quest_items writes the product kind into the other item and adds 100 experience; each
// pair is also tried swapped.
TEST_F(QuestItemTest, AmuletPartsJoinInEitherOrder) {
  struct Case {
    uint8_t a, b, product;
  };
  // Parts 25, 26 and 27 pair into 41, 42 and 43, and each pair joined with its missing part makes
  // 40, the whole amulet.
  const Case cases[] = {{25, 26, 41}, {25, 27, 42}, {26, 27, 43}, {25, 43, 40}, {26, 42, 40}, {27, 41, 40}};
  for (const Case& c : cases) {
    for (const bool swapped : {false, true}) {
      SetUp();
      items[kOther] = fixtures::item_of(ITEM_SPECIAL, swapped ? c.b : c.a);
      items[kItem] = fixtures::item_of(ITEM_SPECIAL, swapped ? c.a : c.b);
      user().experience = 0;
      EXPECT_EQ(combine_quest_items(kUser, kOther, kItem), 1) << int{c.a} << "+" << int{c.b};
      EXPECT_EQ(items[kOther].kind, c.product) << int{c.a} << "+" << int{c.b};
      EXPECT_EQ(user().experience, 100);
    }
  }
  // Parts that do not fit, and a target of another class.
  const std::pair<uint8_t, uint8_t> misfits[] = {{25, 25}, {41, 42}, {25, 40}, {27, 43}};
  for (const auto& [a, b] : misfits) {
    items[kOther] = fixtures::item_of(ITEM_SPECIAL, a);
    items[kItem] = fixtures::item_of(ITEM_SPECIAL, b);
    EXPECT_EQ(combine_quest_items(kUser, kOther, kItem), 0) << int{a} << "+" << int{b};
    EXPECT_EQ(items[kOther].kind, a);
  }
  // The kind number fits, but the class does not, and the joining is refused.
  items[kOther] = fixtures::item_of(ITEM_NECKLACE, 25);
  EXPECT_EQ(combine_quest_items(kUser, kOther, kItem), 0);
}

TEST_F(QuestItemTest, TheRightPartOnTheLeftThenTheLowerMakeTheAmulet) {
  // The left part lies in the hand slot (still in the backpack); the right
  // part is held (out of every list).
  user().backpack[0] = test::store_item(kOther, fixtures::item_of(ITEM_SPECIAL, 26));
  items[kItem] = fixtures::item_of(ITEM_SPECIAL, 25);
  user().experience = 0;
  // apply_quest_item passes two amulet parts on to the joining. Held 25 on lying 26 gives 41 and
  // 100 experience, and the held part is freed.
  EXPECT_EQ(apply_quest_item(kUser, kOther, kItem), 1);
  EXPECT_EQ(items[kOther].kind, 41);
  EXPECT_EQ(user().experience, 100);
  EXPECT_TRUE(is_item_free(items[kItem]));
  EXPECT_EQ(fixtures::item_census_faults(), "");

  items[kItem] = fixtures::item_of(ITEM_SPECIAL, 27);
  // The lower part, 27, on pair 41 completes the amulet, kind 40, for another 100 experience, 200
  // in all.
  EXPECT_EQ(apply_quest_item(kUser, kOther, kItem), 1);
  EXPECT_EQ(items[kOther].kind, 40);
  EXPECT_EQ(user().experience, 200);
  EXPECT_EQ(fixtures::item_census_faults(), "");

  // The whole amulet takes nothing more.
  items[kItem] = fixtures::item_of(ITEM_SPECIAL, 25);
  EXPECT_EQ(apply_quest_item(kUser, kOther, kItem), 0);
  EXPECT_EQ(fixtures::item_census_faults({kItem}), "") << "the refused part is still held";
}

// Halves 22 and 23 join in either order, and the lying half's magic property 4, bane 2 and poison
// 9 are all replaced. The result is a blade of kind 27 with wear and wear_max 120, magic property
// -1, bane 14 and no poison, and the user gains 30 experience.
TEST_F(QuestItemTest, TheSwordsHalvesMakeTheHeroicBlade) {
  for (const auto& [held, lying] : {std::pair<uint8_t, uint8_t>{22, 23}, {23, 22}}) {
    SetUp();
    user().backpack[0] = test::store_item(kOther, fixtures::item_of(ITEM_SPECIAL, lying, {.magic_property = 4, .bane = 2}));
    items[kOther].poison = 9;
    items[kItem] = fixtures::item_of(ITEM_SPECIAL, held);
    user().experience = 0;
    EXPECT_EQ(apply_quest_item(kUser, kOther, kItem), 1);
    const ItemRecord& blade = items[kOther];
    EXPECT_EQ(blade.item_class, ITEM_BLADE);
    EXPECT_EQ(blade.kind, 27);
    EXPECT_EQ(blade.wear, 120.0f);
    EXPECT_EQ(blade.wear_max, 120.0f);
    EXPECT_EQ(blade.magic_property, -1);
    EXPECT_EQ(blade.bane, 14);
    EXPECT_EQ(blade.poison, 0);
    EXPECT_EQ(user().experience, 30);
    EXPECT_TRUE(is_item_free(items[kItem]));
    EXPECT_EQ(fixtures::item_census_faults(), "");
  }
  // A half on a half of its own kind, or on another item, is refused.
  user().backpack[0] = test::store_item(kOther, fixtures::item_of(ITEM_SPECIAL, 22));
  items[kItem] = fixtures::item_of(ITEM_SPECIAL, 22);
  EXPECT_EQ(apply_quest_item(kUser, kOther, kItem), 0);
  // The lying item is now a real blade of kind 23; the use is refused, and it stays a blade.
  items[kOther] = fixtures::item_of(ITEM_BLADE, 23);
  items[kItem] = fixtures::item_of(ITEM_SPECIAL, 22);
  EXPECT_EQ(apply_quest_item(kUser, kOther, kItem), 0);
  EXPECT_EQ(items[kOther].item_class, ITEM_BLADE);
}

// The held duplicator, kind 7, becomes a byte-for-byte copy of the gladius, wear 3.5 and poison 40
// included. The copy takes backpack slot 0 and pushes the original to slot 1.
TEST_F(QuestItemTest, TheDuplicatorBecomesASecondSwordInTheBackpack) {
  user().backpack[0] =
      test::store_item(kOther, fixtures::item_of(ITEM_BLADE, test::equipment::kGladius, {.magic_property = 12, .bane = 3}));
  items[kOther].wear = 3.5f;
  items[kOther].poison = 40;
  items[kItem] = fixtures::item_of(ITEM_SPECIAL, 7);  // held
  EXPECT_EQ(apply_quest_item(kUser, kOther, kItem), 1);
  EXPECT_EQ(std::memcmp(&items[kItem], &items[kOther], sizeof(ItemRecord)), 0);
  EXPECT_EQ(user().backpack[0], kItem);
  EXPECT_EQ(user().backpack[1], kOther);
  EXPECT_EQ(fixtures::item_census_faults(), "");
}

// The doll raises extra_property_1 from 3 to 19 on the living members of other groups. The dead
// 11, the dying 12 and the user's own group's member 2 keep 3.
TEST_F(QuestItemTest, TheDollCursesOnlyTheOtherGroupsLiving) {
  characters[11].kind |= DEAD;
  set_character_action(12, ACTION_DIE);
  for (int32_t m : {2, 10, 11, 12, 20}) characters[m].extra_property_1 = 3;
  // A group whose count from the file runs past the character table ends there.
  constexpr int32_t kLast = kCharacterCount - 1;
  groups[5] = groups[kPack];
  groups[5].first_member = kLast;
  groups[5].member_count = 5;
  // Of group 5's five members, only characters[kLast] lies inside the table; it copies living
  // member 10 and is cursed like it.
  characters[kLast] = characters[10];
  EXPECT_EQ(use(33), 1);
  EXPECT_EQ(characters[kLast].extra_property_1, 19);
  EXPECT_EQ(characters[10].extra_property_1, 19);
  EXPECT_EQ(characters[20].extra_property_1, 19);
  EXPECT_EQ(characters[11].extra_property_1, 3) << "dead";
  EXPECT_EQ(characters[12].extra_property_1, 3) << "dying";
  EXPECT_EQ(characters[2].extra_property_1, 3) << "the user's own group";
  expect_used_up(true, "doll");
}

// Magnet, kind 13: the purses of other groups' members, dead ones too, go to the hero, 5 + 10 + 20
// + 40 = 75, while the user's own 1 stays.
TEST_F(QuestItemTest, TheMagnetTakesAllTheGoldButOnlyWhatTheBackpackHolds) {
  // 3 free slots: 28 items and the magnet.
  for (int slot = 1; slot < 29; ++slot)
    user().backpack[slot] = test::store_item(static_cast<uint16_t>(200 + slot), fixtures::item_of(ITEM_RING, 0));
  characters[hero].money = 5;
  characters[10].money = 10;
  characters[11].money = 20;
  characters[11].kind |= DEAD;  // the dead give too
  characters[20].money = 40;
  user().money = 1;
  characters[10].backpack[0] = test::store_item(300, fixtures::item_of(ITEM_RING, 1));
  characters[10].backpack[1] = test::store_item(301, fixtures::item_of(ITEM_RING, 2));
  characters[11].backpack[0] = test::store_item(302, fixtures::item_of(ITEM_RING, 3));
  characters[11].backpack[1] = test::store_item(303, fixtures::item_of(ITEM_RING, 4));
  characters[2].backpack[0] = test::store_item(304, fixtures::item_of(ITEM_RING, 5));
  // Each member's items are taken from the last slot down, and each one lands in slot 0, pushing
  // the rest up: 301, then 300, then 303. The pull stops at three, although freeing the magnet
  // leaves slot 31 empty.
  EXPECT_EQ(use(13), 1);
  EXPECT_EQ(characters[hero].money, 75);
  EXPECT_EQ(user().money, 1);
  for (int32_t m : {10, 11, 20}) EXPECT_EQ(characters[m].money, 0) << m;
  // From the last slot down: 301, 300, then 303; 302 stays.
  EXPECT_EQ(user().backpack[0], 303);
  EXPECT_EQ(user().backpack[1], 300);
  EXPECT_EQ(user().backpack[2], 301);
  EXPECT_EQ(user().backpack[3], 201);
  EXPECT_EQ(characters[10].backpack[0], 0);
  EXPECT_EQ(characters[11].backpack[0], 302);
  EXPECT_EQ(characters[11].backpack[1], 0);
  EXPECT_EQ(characters[2].backpack[0], 304) << "the user's own group keeps its items";
  EXPECT_TRUE(is_item_free(items[kItem]));
  EXPECT_EQ(fixtures::item_census_faults(), "");
}


// Purses from a saved game may be anything: the hero's gold stops at the top
// of its range, and every purse pulled is emptied.
TEST_F(QuestItemTest, TheMagnetsGoldStopsAtTheTopOfTheRange) {
  // Traced: kMax - 5 + kMax + 10 would overflow int32_t, so the hero ends at kMax, and both purses
  // read 0.
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  characters[hero].money = kMax - 5;
  characters[10].money = kMax;
  characters[20].money = 10;
  EXPECT_EQ(use(13), 1);
  EXPECT_EQ(characters[hero].money, kMax);
  for (int32_t m : {10, 20}) EXPECT_EQ(characters[m].money, 0) << m;
}

// Lamp, kind 30: members of other creature groups on the map are killed, with hit points, orders
// and weapon slot set to 0. Their backpack items are dropped on the ground pile at their cell.
TEST_F(QuestItemTest, TheLampSlaysTheOtherCreatureGroupsAndDropsTheirLoot) {
  // A wizard's group on the map is spared, as are the village and the party.
  fixtures::place_group(3, CREATURE_GROUP | uint8_t{KIND_WIZARD}, kMap, 30, {{80, 30}}, CREATURE | uint8_t{KIND_WIZARD});
  set_character_action(30, ACTION_STAND);
  // Member 10, with its flags cleared and weapon slot 2, is expected to get ACTION_DIE_UNARMED,
  // while member 12 gets ACTION_DIE.
  characters[10].flags = 0;
  characters[10].weapon_slot = 2;
  characters[10].backpack[0] = test::store_item(300, fixtures::item_of(ITEM_RING, 1));
  characters[11].kind |= DEAD;
  characters[11].hit_points = 0;
  EXPECT_EQ(use(30), 1);
  EXPECT_EQ(characters[10].action, ACTION_DIE_UNARMED);
  EXPECT_EQ(characters[12].action, ACTION_DIE);
  for (int32_t m : {10, 12}) {
    EXPECT_EQ(characters[m].hit_points, 0) << m;
    EXPECT_EQ(characters[m].orders, 0) << m;
    EXPECT_EQ(characters[m].weapon_slot, 0) << m;
  }
  EXPECT_EQ(characters[11].action, ACTION_STAND) << "already dead";
  for (int32_t m : {2, 20, 30}) EXPECT_GT(characters[m].hit_points, 0) << m;
  EXPECT_EQ(find_pile_at(characters[10].row, characters[10].col)->items[0], 300);
  expect_used_up(true, "lamp");
}

// The words raise the dead members of every group on the current map: party, pack and village
// alike. Group 4, copied from the pack but moved to kMap + 1, keeps its dead member 40.
TEST_F(QuestItemTest, TheWordsOfRevivalRaiseEveryDeadOnTheMap) {
  for (int32_t m : {2, 11, 21}) {
    characters[m].kind |= DEAD;
    characters[m].hit_points = 0;
  }
  groups[4] = groups[kPack];
  groups[4].map = kMap + 1;  // a pack elsewhere stays dead
  groups[4].first_member = 40;
  groups[4].member_count = 1;
  characters[40] = characters[11];
  EXPECT_EQ(use(6), 1);
  for (int32_t m : {2, 11, 21}) {
    EXPECT_FALSE(is_dead(characters[m])) << m;
    EXPECT_GT(characters[m].hit_points, 0) << m;
  }
  EXPECT_TRUE(is_dead(characters[40]));
  expect_used_up(true, "words");
}

// The mirror turns negative gold positive for this map's stored piles and for the ground piles:
// -30 becomes 30 and -8 becomes 8. The pile on kMap + 1 and the pile already at 12 stay as they
// were.
TEST_F(QuestItemTest, TheMirrorUncoversTheBuriedPilesOfThisMap) {
  stored_piles[0] = fixtures::stored_pile(kMap, 5, 5, 0);
  stored_piles[0].gold = -30;
  stored_piles[1] = fixtures::stored_pile(kMap + 1, 5, 5, 0);
  stored_piles[1].gold = -30;
  stored_piles[2] = fixtures::stored_pile(kMap, 6, 6, 0);
  stored_piles[2].gold = 12;
  stored_pile_count = 3;
  // The ground pile copies stored pile 0 but carries its own gold, so each list is checked on its
  // own.
  ground_piles[0] = stored_piles[0];
  ground_piles[0].gold = -8;
  pile_count = 1;
  EXPECT_EQ(use(48), 1);
  EXPECT_EQ(stored_piles[0].gold, 30);
  EXPECT_EQ(stored_piles[1].gold, -30) << "another map";
  EXPECT_EQ(stored_piles[2].gold, 12);
  EXPECT_EQ(ground_piles[0].gold, 8);
  expect_used_up(true, "mirror");
}

// The whistle sets pack members 10 and 11 to walk with orders 8. Member 12, made a rooted flower,
// and village member 20 keep standing, and the whistle stays.
TEST_F(QuestItemTest, TheWhistleSendsTheNearestPackRunning) {
  visible_tile_rows = 16;  // the party searches a view and a half around the hero
  visible_tile_cols = 16;
  characters[12].kind = CREATURE | uint8_t{MONSTER_MAN_EATING_FLOWER};  // rooted: stays
  EXPECT_EQ(use(35), 1);
  for (int32_t m : {10, 11}) {
    EXPECT_EQ(characters[m].action, ACTION_WALK) << m;
    EXPECT_EQ(characters[m].orders, 8) << m;
  }
  EXPECT_EQ(characters[12].action, ACTION_STAND);
  EXPECT_EQ(characters[20].action, ACTION_STAND) << "the village is no hostile group";
  expect_used_up(false, "whistle");
}

}  // namespace
}  // namespace orveld
