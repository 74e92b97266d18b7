// The upkeep of groups at every 16th world step: poison and the end of timed
// effects for each living member, and the creature groups' growth toward
// their capacity with the reinforcement credit that runs down meanwhile.

#include "economy/group_upkeep.h"

#include <gtest/gtest.h>

#include "economy/ground_piles.h"
#include "fixtures/item_census.h"
#include "world/map_groups_fixture.h"
#include "world/character_values.h"
#include "world/party.h"

namespace orveld {
namespace {

using GroupUpkeep = test::MapGroupsTest;

TEST_F(GroupUpkeep, PoisonTakesItsHitPointsAndKillsOnlyWithTheLastOfThem) {
  struct Case {
    const char* name;
    int16_t hit_points, poison;
    uint8_t flags;
    int32_t map;
    int16_t hit_points_after;
    uint8_t action_after;
  };
  const Case cases[] = {
      {"survives", 200, 150, ARMED, kMap, 50, ACTION_STAND},
      {"dies armed", 100, 150, ARMED, kMap, 0, ACTION_DIE},
      {"dies unarmed", 150, 150, 0, kMap, 0, ACTION_DIE_UNARMED},
      {"dies on another map, standing", 100, 150, ARMED, kMap + 1, 0, ACTION_STAND},
  };
  for (const Case& c : cases) {
    // SetUp runs again for each case, so piles, portrait requests and the character from an
    // earlier case cannot change the counts checked in this one.
    SetUp();
    CharacterRecord& m = characters[1];
    // Worked through: 200 hit points less 150 poison leave 50, while 100 less 150 stop at 0, and
    // only that reaching 0 ends the member's orders.
    m.hit_points = c.hit_points;
    m.poison = c.poison;
    m.flags = c.flags;
    m.orders = ORDER_THINK;
    // The starting action follows the ARMED flag, so an armed death is expected to end in
    // ACTION_DIE and an unarmed one in ACTION_DIE_UNARMED.
    set_character_action(1, (c.flags & ARMED) ? ACTION_STAND : ACTION_STAND_UNARMED);
    // Moving group 0 to kMap + 1 gives the case where the member dies away from the current map,
    // so no pile is made and the stand action is kept.
    groups[0].map = static_cast<uint8_t>(c.map);
    const uint16_t sword = 5;
    items[sword] = fixtures::item_of(ITEM_BLADE, 0);
    m.backpack[0] = sword;
    update_member_upkeep(1);
    EXPECT_EQ(m.hit_points, c.hit_points_after) << c.name;
    EXPECT_EQ(m.poison, c.poison) << c.name << ": poison does not wear off";
    EXPECT_TRUE(portrait_requests.test(1)) << c.name;
    const bool dead = c.hit_points_after == 0;
    EXPECT_EQ(m.orders, dead ? 0 : ORDER_THINK) << c.name;
    EXPECT_EQ(m.action, c.action_after) << c.name;
    // A death on the current map leaves the body's loot on its cell.
    const bool looted = dead && c.map == kMap;
    EXPECT_EQ(pile_count, looted ? 1 : 0) << c.name;
    if (looted) {
      EXPECT_EQ(find_pile_at(m.row, m.col)->items[0], sword) << c.name;
    }
    // An empty string means the item census finds no fault once the sword has moved from the
    // backpack into the pile.
    EXPECT_EQ(fixtures::item_census_faults(), "") << c.name;
  }
}

// Character 10 carries the DEAD bit in its kind and 11 is already dying, so neither loses poison
// hit points from the fixture's 1600 and neither timer of 1 runs out.
TEST_F(GroupUpkeep, TheDeadAndTheDyingAreLeftAlone) {
  for (int32_t i : {10, 11}) {
    characters[i].poison = 50;
    characters[i].effect_timer = 1;
  }
  characters[10].kind |= DEAD;
  set_character_action(11, ACTION_DIE);
  update_monster_group_upkeep(kPack);
  for (int32_t i : {10, 11}) {
    EXPECT_EQ(characters[i].hit_points, 1600) << i;
    EXPECT_EQ(characters[i].effect_timer, 1) << i;
  }
}

TEST_F(GroupUpkeep, TheEndOfATimedEffectGivesTheSavedBasesBack) {
  for (int32_t i : {1, 10, 11}) {
    CharacterRecord& m = characters[i];
    // A timer of 2 only counts down to 1 in one upkeep, so character 11's effect keeps its bonus
    // and its raised bases.
    m.effect_timer = i == 11 ? 2 : 1;
    m.timed_hit_bonus = 7;
    m.agility_base = m.charisma_base = m.strength_base = m.endurance_base = 99;
    // The saved bases 10, 11, 12 and 13 come back in that order as agility, charisma, strength and
    // endurance.
    for (int16_t k = 0; k < kSavedBases; ++k) m.saved_bases[k] = static_cast<int16_t>(10 + k);
  }
  update_member_upkeep(1);
  update_monster_group_upkeep(kPack);
  for (int32_t i : {1, 10}) {
    const CharacterRecord& m = characters[i];
    EXPECT_EQ(m.effect_timer, 0) << i;
    EXPECT_EQ(m.timed_hit_bonus, 0) << i;
    EXPECT_EQ(m.agility_base, 10) << i;
    EXPECT_EQ(m.charisma_base, 11) << i;
    EXPECT_EQ(m.strength_base, 12) << i;
    EXPECT_EQ(m.endurance_base, 13) << i;
  }
  const CharacterRecord& running = characters[11];
  EXPECT_EQ(running.effect_timer, 1);
  EXPECT_EQ(running.timed_hit_bonus, 7);
  EXPECT_EQ(running.strength_base, 99);
  // The party member's portrait, sheet and strip are drawn again; a
  // creature's never.
  EXPECT_EQ(portrait_requests.count(), 1u);
  EXPECT_TRUE(portrait_requests.test(1));
  EXPECT_EQ(developed_characters.count(), 1u);
  EXPECT_TRUE(developed_characters.test(1));
}

// The credit drops by one to -1 only where the three members end below the target size, as with
// 'A' at 5 or grown to 4; 'Q' keeps 0 though short, since its kind never grows.
TEST_F(GroupUpkeep, CreatureGroupsGrowByTheirKindsPeriodUpToTheirCapacity) {
  struct Case {
    const char* name;
    uint8_t kind, target_size, capacity;
    int16_t timer;
    uint8_t target_after;
    int16_t timer_after;
    int32_t credit_after;
  };
  // Three members each time; the credit starts at 0.
  const Case cases[] = {
      {"full size: no growth", 'A', 5, 5, 0, 5, 0, -1},
      {"grows when the timer runs out", 'A', 3, 5, 0, 4, 3599, -1},
      {"counts down", 'A', 3, 5, 10, 3, 9, 0},
      {"its own period", 'C', 3, 5, 0, 4, 11999, -1},
      {"at its size: nothing owed", 'P', 3, 3, 7, 3, 7, 0},
      {"a kind that never grows", 'Q', 4, 6, 0, 4, 0, 0},
  };
  for (const Case& c : cases) {
    GroupRecord& g = groups[kPack];
    g.kind = c.kind;
    g.target_size = c.target_size;
    g.capacity = c.capacity;
    g.growth_timer = c.timer;
    g.reinforcement_credit = 0;
    update_monster_group_upkeep(kPack);
    EXPECT_EQ(g.target_size, c.target_after) << c.name;
    EXPECT_EQ(g.growth_timer, c.timer_after) << c.name;
    EXPECT_EQ(int32_t{g.reinforcement_credit}, c.credit_after) << c.name;
    // Upkeep raises only the target size, and the member count stays at three in every case.
    EXPECT_EQ(g.member_count, 3) << c.name;
  }
}

TEST_F(GroupUpkeep, TheCreditRunsDownOncePerUpkeepWhileTheGroupIsShort) {
  GroupRecord& g = groups[kPack];
  g.target_size = g.capacity = 4;
  g.reinforcement_credit = 1440;
  // Worked through: 1500 upkeeps at one each take the credit from 1440 past zero to -60, so the
  // credit has no floor while the three members stay below the target of 4.
  for (int32_t n = 0; n < 1500; ++n) update_monster_group_upkeep(kPack);
  EXPECT_EQ(int32_t{g.reinforcement_credit}, -60);
  EXPECT_EQ(g.member_count, 3);  // members come only with a map load
}

}  // namespace
}  // namespace orveld
