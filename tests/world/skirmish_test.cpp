// The party against a pack of giant ants, run world step by world step from
// the harness's fixed seed with the world's invariants checked after each.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "economy/economy_tables.h"
#include "world/character_record.h"
#include "world/group_record.h"
#include "world_simulation.h"

namespace orveld {
namespace {

class SkirmishTest : public test::WorldSimulation {};

// Read from the trace of the fight: the party stands inside the pack's home,
// so the first group upkeep (step 16) sets the pack on it and the ants come
// for the party while it walks east. Blows of about a hundred make the ants
// recoil, their bites of 20 to 30 are light wounds. The first ant falls at
// step 88 (an ant's fighting strength is trunc(0.2 x 10 + 0.3 x 20 +
// 0.3 x 10) = 11: 2 experience, 11 melee skill per kill). Every body's
// loot rolls too, which sets the later blows: the hero and member 2 kill
// two ants each, member 1 none.
TEST_F(SkirmishTest, ThePartyBeatsTheAntsIn200Steps) {
  make_skirmish();
  int32_t first_kill = -1;
  run(200, [&](int32_t n) {
    for (int32_t i = 10; i < 14; ++i)
      if (first_kill == -1 && characters[i].hit_points == 0) first_kill = n;
  });
  EXPECT_EQ(first_kill, 88);
  for (int32_t i = 10; i < 14; ++i) {
    EXPECT_EQ(characters[i].hit_points, 0) << i;
    EXPECT_NE(characters[i].kind & DEAD, 0) << i;
  }
  struct Fighter {
    int16_t hit_points;
    int32_t experience;
    int16_t melee_skill;
  };
  constexpr std::array<Fighter, 3> kParty = {{{1324, 4, 122}, {1600, 0, 100}, {1600, 4, 122}}};
  for (int32_t i = 0; i < 3; ++i) {
    const CharacterRecord& c = characters[i];
    EXPECT_TRUE(is_alive(c)) << i;
    EXPECT_EQ(c.hit_points, kParty[i].hit_points) << i;
    EXPECT_EQ(c.experience, kParty[i].experience) << i;
    EXPECT_EQ(c.melee_skill, kParty[i].melee_skill) << i;
  }
  // A body with nothing on it leaves a pile now and then: on its own cell,
  // with less gold than its fighting strength of 11 and nothing else (a
  // level-1 killer wins an item only on rolls of 86 and over).
  EXPECT_LE(pile_count, 4);
  for (int32_t p = 0; p < pile_count; ++p) {
    const GroundPileRecord& pile = ground_piles[p];
    bool on_a_body = false;
    for (int32_t i = 10; i < 14; ++i)
      on_a_body |= pile.row == characters[i].row && pile.col == characters[i].col;
    EXPECT_TRUE(on_a_body) << p;
    EXPECT_GE(pile.gold, 0) << p;
    EXPECT_LT(pile.gold, 11) << p;
  }
}

}  // namespace
}  // namespace orveld
