// The party against a pack of giant ants, run world step by world step from
// the harness's fixed seed with the world's invariants checked after each.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/call_log.h"
#include "world/character_record.h"
#include "world/group_record.h"
#include "world_simulation.h"

namespace orveld {
namespace {

class SkirmishTest : public test::WorldSimulation {};

// Read from the trace of the fight: the party walks nine cells east and
// closes in (step 77); the first blows alarm the pack, which goes for the
// hero, the first member with a target. Blows of about a hundred make the ants
// recoil, their bites of 20 to 30 are light wounds. The hero kills ant 10 at
// step 149 (an ant's fighting strength is trunc(0.2 x 10 + 0.3 x 20 +
// 0.3 x 10) = 11: 2 experience, 11 melee skill), member 1 kills ants 11 and
// 12, the hero ant 13; member 2 never lands the last blow.
TEST_F(SkirmishTest, ThePartyBeatsTheAntsIn200Steps) {
  platform::CallLogRecording recording;
  make_skirmish();
  int32_t first_kill = -1;
  run(200, [&](int32_t n) {
    for (int32_t i = 10; i < 14; ++i)
      if (first_kill == -1 && characters[i].hit_points == 0) first_kill = n;
  });
  EXPECT_EQ(first_kill, 149);
  for (int32_t i = 10; i < 14; ++i) {
    EXPECT_EQ(characters[i].hit_points, 0) << i;
    EXPECT_NE(characters[i].kind & DEAD, 0) << i;
  }
  struct Fighter {
    int16_t hit_points;
    int32_t experience;
    int16_t melee_skill;
  };
  constexpr std::array<Fighter, 3> kParty = {{{1310, 4, 122}, {1600, 4, 122}, {1600, 0, 100}}};
  for (int32_t i = 0; i < 3; ++i) {
    const CharacterRecord& c = characters[i];
    EXPECT_TRUE(is_alive(c)) << i;
    EXPECT_EQ(c.hit_points, kParty[i].hit_points) << i;
    EXPECT_EQ(c.experience, kParty[i].experience) << i;
    EXPECT_EQ(c.melee_skill, kParty[i].melee_skill) << i;
  }
  // Every body dropped its loot once, by its strength and its killer's level.
  const std::vector<std::string> loot = {"drop_character_loot 10,11,1", "drop_character_loot 11,11,1",
                                         "drop_character_loot 12,11,1", "drop_character_loot 13,11,1"};
  std::vector<std::string> dropped;
  for (const std::string& entry : platform::call_log())
    if (entry.starts_with("drop_character_loot")) dropped.push_back(entry);
  EXPECT_EQ(dropped, loot);
}

}  // namespace
}  // namespace orveld
