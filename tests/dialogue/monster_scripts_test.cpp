// The creatures of a map as the quests see them: only the first creature
// group of the map (in table order) counts, and a map without one has no
// losses and is wiped out.

#include <gtest/gtest.h>

#include "dialogue/monster_scripts.h"
#include "fixtures/records.h"
#include "test_support.h"
#include "world/world_tables.h"

namespace orveld::test {
namespace {

constexpr uint8_t kMap = 9;

class MonsterScripts : public GameTest {
 protected:
  // A group of `kind` on the map with `alive` living members and `dead` dead ones.
  static GroupRecord& group(int32_t number, uint8_t kind, int16_t first, int32_t alive, int32_t dead) {
    GroupRecord& g = groups[number];
    g.kind = kind;
    g.map = kMap;
    g.first_member = first;
    g.member_count = g.target_size = static_cast<uint8_t>(alive + dead);
    for (int32_t m = 0; m < alive + dead; ++m) {
      CharacterRecord& c = characters[first + m];
      c = fixtures::make_character({.kind = CREATURE | 'B', .group = static_cast<uint8_t>(number)});
      if (m >= alive) c.kind |= DEAD;
    }
    return g;
  }
};

TEST_F(MonsterScripts, AMapWithoutCreaturesHasNoLossesAndIsWipedOut) {
  group(3, VILLAGE_GROUP, 30, 0, 2);  // the dead of a village are no creatures
  EXPECT_EQ(script_has_monster_losses_on_map(kMap), 0);
  EXPECT_EQ(script_are_monsters_wiped_out_on_map(kMap), 1);
}

TEST_F(MonsterScripts, OnlyTheFirstCreatureGroupOfTheMapCounts) {
  group(4, CREATURE_GROUP | 'B', 40, 2, 0);
  group(5, CREATURE_GROUP | 'B', 50, 0, 3);  // wiped out, but never looked at
  EXPECT_EQ(script_has_monster_losses_on_map(kMap), 0);
  EXPECT_EQ(script_are_monsters_wiped_out_on_map(kMap), 0);
}

TEST_F(MonsterScripts, ALossIsADeadMemberOrAMemberShortOfTheTargetSize) {
  GroupRecord& g = group(4, CREATURE_GROUP | 'B', 40, 2, 0);
  g.target_size = 3;  // one was removed with the dead of an earlier visit
  EXPECT_EQ(script_has_monster_losses_on_map(kMap), 1);
  g.target_size = 2;
  characters[41].kind |= DEAD;
  EXPECT_EQ(script_has_monster_losses_on_map(kMap), 1);
  EXPECT_EQ(script_are_monsters_wiped_out_on_map(kMap), 0);
  // A dying member is no longer alive, though not yet dead.
  characters[40].action = ACTION_DIE;
  EXPECT_EQ(script_are_monsters_wiped_out_on_map(kMap), 1);
}

}  // namespace
}  // namespace orveld::test
