// A party member's blow landing: a wound with its recoil, a light wound, an
// evaded blow and a kill with what it pays. The striker always hits (agility
// 200 gives the hit chance trunc(100 - 0 / 1.5) = 100, and rand() % 101 never
// exceeds it) and, bare-handed with strength 28 and 1600 hit points, deals
// trunc(28 x 0.02 x 1600 x 0.0625) = 56; the ant wears no armour, so of the
// 56, 56 x 0.7 = 39.2 gets through and 56 x 0.3 = 16.8 is added to it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/random.h"
#include "economy/economy_tables.h"
#include "economy/ground_piles.h"
#include "economy/village_record.h"
#include "fixtures/records.h"
#include "services/sound_effects.h"
#include "sound_test_support.h"
#include "world/cell_grid.h"
#include "world/character_actions.h"
#include "world/selection.h"
#include "world/group_record.h"
#include "world/member_blow.h"
#include "world/member_step.h"
#include "world/monster_ai.h"
#include "world_simulation.h"

namespace orveld {
namespace {

class MemberBlowTest : public test::WorldSimulation {
 protected:
  void SetUp() override {
    WorldSimulation::SetUp();
    make_party({{100, 50}});
    CharacterRecord& x = characters[0];
    x.agility = x.agility_base = 200;
    x.strength = x.strength_base = 28;
    x.endurance = x.endurance_base = 21;
    x.level = 3;
    x.facing = DIR_E;
    x.orders = ORDER_CHASE | ORDER_CLOSE_IN;
    x.target = static_cast<int16_t>(character_number(10));
    set_character_action(0, ACTION_STRIKE);
    make_group(CREATURE_GROUP | uint8_t{MONSTER_GIANT_ANT}, 10, {{100, 51}}, CREATURE | uint8_t{MONSTER_GIANT_ANT});
    set_character_action(10, ACTION_STAND);
    random_seed(kSeed);
  }

};

struct BlowCase {
  const char* name;
  int16_t endurance;
  int16_t agility;
  int8_t facing;  // the ant's
  int16_t hit_points_after;
  uint8_t action_after;
  int32_t draws;  // the hit roll, and the evasion roll when the two face each other
};

// Endurance 10: trunc(16 x ((16.8 + 39.2) / 10 + 1)) = trunc(105.6) = 105,
// at least 48: a wound, the ant recoils. Endurance 50: trunc(16 x 2.12) = 33,
// a light wound. Facing west toward the striker facing east, the two face
// each other and agility 202 evades every blow (rand() % 101 <= trunc(101)).
constexpr BlowCase kBlows[] = {
    {"wound", 10, 0, DIR_E, 400 - 105, ACTION_RECOIL, 1},
    {"light_wound", 50, 0, DIR_E, 400 - 33, ACTION_STAND, 1},
    {"evaded", 10, 202, DIR_W, 400, ACTION_STAND, 2},
};

class MemberBlowCaseTest : public MemberBlowTest, public ::testing::WithParamInterface<BlowCase> {};

TEST_P(MemberBlowCaseTest, TheBlowGoesOn) {
  const BlowCase& b = GetParam();
  CharacterRecord& t = characters[10];
  t.endurance = t.endurance_base = b.endurance;
  t.agility = t.agility_base = b.agility;
  t.facing = b.facing;
  t.hit_points = 400;
  EXPECT_EQ(land_member_blow(0, 10), 0);
  EXPECT_EQ(t.hit_points, b.hit_points_after);
  EXPECT_EQ(t.action, b.action_after);
  EXPECT_EQ(characters[0].target, character_number(10));
  EXPECT_EQ(characters[0].action, ACTION_STRIKE);
  EXPECT_EQ(characters[0].experience, 0);
  EXPECT_EQ(pile_count, 0) << "no body, no loot";
  const int32_t next = random_next();
  random_seed(kSeed);
  for (int32_t n = 0; n < b.draws; ++n) random_next();
  EXPECT_EQ(random_next(), next) << "the blow drew " << b.draws << " numbers";
}

INSTANTIATE_TEST_SUITE_P(Blows, MemberBlowCaseTest, ::testing::ValuesIn(kBlows),
                         [](const auto& info) { return std::string(info.param.name); });

// An evaded blow is heard at the ant's cell, beside the striker.
TEST_F(MemberBlowTest, AnEvadedBlowIsHeardAtTheTargetsCell) {
  test::make_every_sound_playable();
  CharacterRecord& t = characters[10];
  t.agility = t.agility_base = 202;
  t.facing = DIR_W;
  EXPECT_EQ(land_member_blow(0, 10), 0);
  EXPECT_EQ(test::heard_ids(backend.headless_sound()), std::vector<int32_t>{SOUND_EVADED});
  EXPECT_EQ(t.hit_points, 1600);
}

// The last 105 hit points go: the ant dies. Its fighting strength, taken
// before, is trunc(0.2 x 0 + 0.3 x 20 + 0.3 x 10) = 9: the striker earns
// 9 / 4 = 2 experience and 9 melee skill, and the loot is dropped by that
// strength and the striker's level 3.
TEST_F(MemberBlowTest, AKillPaysTheStrikerAndDropsTheLoot) {
  CharacterRecord& t = characters[10];
  t.endurance = t.endurance_base = 10;
  t.strength = t.strength_base = 20;
  t.hit_points = 105;
  t.orders = ORDER_THINK | ORDER_CHASE;
  t.money = 20;
  items[1] = fixtures::item_of(ITEM_ALCHEMY, 1);
  t.backpack[0] = 1;
  EXPECT_EQ(land_member_blow(0, 10), 1);
  EXPECT_EQ(t.hit_points, 0);
  EXPECT_EQ(t.orders, 0);
  EXPECT_EQ(t.action, ACTION_DIE);
  const CharacterRecord& x = characters[0];
  EXPECT_EQ(x.experience, 2);
  EXPECT_EQ(x.melee_skill, 9);
  EXPECT_EQ(x.target, 0);
  EXPECT_EQ(x.orders, ORDER_THINK | ORDER_CHASE) << "close-in ends, the member decides again";
  EXPECT_EQ(x.action, ACTION_STAND);
  // The body's goods and money lie on its cell, with up to 8 gold more.
  const GroundPileRecord* pile = find_pile_at(100, 51);
  ASSERT_NE(pile, nullptr);
  EXPECT_EQ(pile->items[0], 1);
  EXPECT_EQ(t.backpack[0], 0);
  EXPECT_GE(pile->gold, 20);
  EXPECT_LE(pile->gold, 28);
}

// The hero kills the ant and walks onto its body: the loot goes into the
// hero's backpack and purse, the pile is gone, and the hero's strip is to be
// drawn again.
TEST_F(MemberBlowTest, TheHeroWalksOntoTheLootOfItsKill) {
  CharacterRecord& t = characters[10];
  t.hit_points = 50;
  t.money = 15;
  items[1] = fixtures::item_of(ITEM_ALCHEMY, 1);
  t.backpack[0] = 1;
  ASSERT_EQ(land_member_blow(0, 10), 1);
  ASSERT_NE(find_pile_at(100, 51), nullptr);
  const GroundPileRecord loot = *find_pile_at(100, 51);
  ASSERT_EQ(loot.items[0], 1) << "the ant's own goods first";
  run(60);  // the ant's death ends
  strip_character = 1;
  CharacterRecord& h = characters[0];
  h.flags |= PICK_UP_ON_ARRIVAL;
  h.dest_row = 100;
  h.dest_col = 51;
  h.orders = ORDER_THINK | ORDER_MOVE;
  ASSERT_NE(run_until([&] { return h.row == 100 && h.col == 51 && !(h.orders & ORDER_MOVE); }), -1);
  // The last item taken lies first in the backpack.
  int32_t n = 0;
  while (loot.items[n] != 0) ++n;
  for (int32_t k = 0; k < n; ++k) EXPECT_EQ(h.backpack[n - 1 - k], loot.items[k]) << k;
  EXPECT_EQ(h.backpack[n], 0);
  EXPECT_EQ(h.money, loot.gold);
  EXPECT_EQ(pile_count, 0);
  EXPECT_EQ(cell_word({100, 51}) & CELL_PILE, 0);
  EXPECT_NE(pile_requests & PILE_REQUEST_STRIP, 0);
}

// The blow's frame 2 alarms the victim's group, whichever it is, and a blow
// at a villager angers the current village. A group byte past the table
// names no group: nothing is read, alarmed or angered. A fellow member of
// the striker's own group is no target: the striker stops before the blow.
TEST_F(MemberBlowTest, TheBlowAlarmsTheVictimsGroupAndAVillagerAngersTheVillage) {
  constexpr int32_t kVillageGroup = 2;
  constexpr uint8_t kAngered = VILLAGE_HOSTILE | VILLAGE_FOREIGN | VILLAGE_INDEPENDENT;
  struct Case {
    const char* name;
    uint8_t victims;  // the ant's group byte
    int32_t village;  // current_village
    int32_t alarmed;  // the group set attacking; kNone: none
    uint8_t village_flags;
    bool struck;  // the blow's animation went on
  };
  const Case cases[] = {
      {"a fellow party member", 0, 0, kNone, 0, false},
      {"another group", 1, 0, 1, 0, true},
      {"a villager", kVillageGroup, 0, kVillageGroup, kAngered, true},
      {"a villager off a village map", kVillageGroup, kNoVillage, kVillageGroup, 0, true},
      {"the byte past the table", kGroupCount, 0, kNone, 0, true},
      {"the last byte", 255, 0, kNone, 0, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    for (GroupRecord& g : groups) g.mode = GROUP_CALM;
    groups[kVillageGroup].kind = VILLAGE_GROUP;
    groups[kVillageGroup].map = kMap;
    villages[0].flags = 0;
    current_village = k.village;
    characters[10].group = k.victims;
    CharacterRecord& x = characters[0];
    x.orders = ORDER_CHASE | ORDER_CLOSE_IN;
    set_character_action(0, ACTION_STRIKE);
    x.dest_row = 100;
    x.dest_col = 51;
    x.frame = 2;
    update_member(0, 0);
    for (int32_t g = 0; g < kGroupCount; ++g)
      EXPECT_EQ(groups[g].mode, g == k.alarmed ? GROUP_ATTACKING : GROUP_CALM) << g;
    EXPECT_EQ(villages[0].flags, k.village_flags);
    EXPECT_EQ(x.action, k.struck ? ACTION_STRIKE : ACTION_STAND);
    EXPECT_EQ(x.frame, k.struck ? 3 : 0);
  }
}

// An unarmed victim dies with its weapons sheathed.
TEST_F(MemberBlowTest, AnUnarmedVictimDiesUnarmed) {
  CharacterRecord& t = characters[10];
  t.flags = 0;
  t.endurance = t.endurance_base = 10;
  t.hit_points = 1;
  EXPECT_EQ(land_member_blow(0, 10), 1);
  EXPECT_EQ(t.action, ACTION_DIE_UNARMED);
}

}  // namespace
}  // namespace orveld
