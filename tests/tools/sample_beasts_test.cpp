// The beasts of the sample world guard their home: they stand calm, turn on
// the party as it enters their home, chase it, and once it has gone they go
// home and calm down. Their group's mode is looked at every 16th world step,
// as the world upkeep does.

#include <gtest/gtest.h>

#include <functional>

#include "data/map_loading.h"
#include "data/streaming.h"
#include "data/world_files.h"
#include "sample_data/sample_data_set.h"
#include "sample_data/sample_world.h"
#include "shell/entry_point.h"
#include "shell/shell_fixture.h"
#include "world/cell_grid.h"
#include "world/character_actions.h"
#include "world/monster_ai.h"
#include "world/monster_targets.h"
#include "world/party_leader.h"
#include "world/party_members.h"
#include "world/world_step.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr int32_t kPeople = 1;
constexpr int32_t kPack = 1;  // the first map's pack

class SampleBeasts : public test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    sample_data::write_sample_data_set(dir.path());
    ASSERT_TRUE(start_up(platform::SW_SHOWNORMAL));
    apply_world_file(dir.read(world_file_name(kPeople)));
    take_party_from_group_zero();
    current_map = sample_data::first_map(kPeople);
    groups[party_group].map = static_cast<uint8_t>(current_map);
    ASSERT_EQ(load_map(0), 1);
    while (sprite_set_queue_count > 0) load_next_queued_sprite_set();
  }
  // World steps until `done` holds, each 16th followed by the creature
  // groups' mode as the upkeep gives it; the steps taken, or -1.
  static int32_t steps_until(const std::function<bool()>& done, int32_t limit) {
    for (int32_t n = 1; n <= limit; ++n) {
      run_world_step();
      if (world_step_counter % 16 == 0)
        for (int32_t g = 1; g < kGroupCount; ++g)
          if (group_on_current_map(g) && (groups[g].kind & CREATURE_GROUP)) update_monster_group_mode(g);
      if (done()) return n;
    }
    return -1;
  }
  static bool pack_at_home() {
    const CharacterRange pack = group_members(kPack);
    for (int32_t i = pack.first; i < pack.end; ++i)
      if (!inside_home(characters[i], groups[kPack])) return false;
    return true;
  }
  static bool hero_chased() {
    const CharacterRange pack = group_members(kPack);
    for (int32_t i = pack.first; i < pack.end; ++i)
      if (characters[i].target == character_number(hero) && (characters[i].orders & ORDER_CHASE)) return true;
    return false;
  }
};

TEST_F(SampleBeasts, ThePackTurnsOnThePartyInItsHomeChasesItAndGoesHomeOnceItHasGone) {
  const GroupRecord& g = groups[kPack];
  ASSERT_EQ(g.member_count, 3);
  EXPECT_EQ(steps_until([] { return false; }, 64), -1);
  EXPECT_EQ(g.mode, GROUP_CALM) << "the party keeps away";
  EXPECT_TRUE(pack_at_home());

  // The hero walks into their home.
  ASSERT_NE(start_character_walk(hero, {g.home_row_min, g.home_col_min}, ORDER_MOVE), 0);
  EXPECT_GT(steps_until([&] { return inside_home(characters[hero], g); }, 200), 0);
  EXPECT_EQ(g.mode, GROUP_CALM) << "not before it is inside";
  EXPECT_GT(steps_until([&] { return g.mode == GROUP_ATTACKING; }, 16), 0);
  EXPECT_EQ(g.enemy_group, party_group);
  EXPECT_GT(steps_until(hero_chased, 16), 0);

  // The hero walks off north, beyond what they guard.
  const Cell away{g.guard_row_min - 8, g.home_col_min + 1};
  ASSERT_NE(start_character_walk(hero, away, ORDER_MOVE), 0);
  EXPECT_GT(steps_until([&] { return characters[hero].row < g.guard_row_min; }, 200), 0);
  EXPECT_GT(steps_until([&] { return g.mode == GROUP_CALM && pack_at_home(); }, 200), 0);
  EXPECT_EQ(steps_until([&] { return g.mode != GROUP_CALM || !pack_at_home(); }, 64), -1) << "and stay";
  EXPECT_TRUE(is_alive(characters[hero]));
}

}  // namespace
}  // namespace orveld
