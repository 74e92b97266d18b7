// Exact world-step timing of a walk: one world step per 45-degree turn
// before a step, then one step per frame of the walk animation per cell.
//
// The driver below is the walking member's rule of the group update, cut to
// what the walk itself does: turn while the facing differs from the step,
// else advance the animation; when it ends, move the drawn position onto the
// claimed cell, drop the step and start the next one (which claims its cell).

#include <gtest/gtest.h>

#include <algorithm>

#include "character_fixture.h"
#include "world/character_actions.h"
#include "world/character_animation.h"
#include "world/world_test_support.h"

namespace orveld {
namespace {

class WalkTimingTest : public test::CharacterTest {
 protected:
  // One world step of a walking character; false once its path is empty.
  bool walk_world_step(int32_t i) {
    CharacterRecord& c = characters[i];
    const uint8_t step = c.path[0];
    if (step == DIR_NONE) return false;
    if (c.facing != step) {
      turn_toward(i, step);
      return true;
    }
    if (advance_character_animation(i)) return true;
    const Pixel centre = get_cell_centre_pixel(cell_of(c));
    c.pixel_x = centre.x;
    c.pixel_y = centre.y;
    std::shift_left(std::begin(c.path), std::end(c.path), 1);
    c.path[kPathLength - 1] = DIR_NONE;
    if (c.path[0] != DIR_NONE) set_character_action(i, c.action);
    return true;
  }

  // World steps until the character's drawn position reaches `cell`.
  int32_t steps_until_drawn_on(int32_t i, Cell cell) {
    const Pixel target = get_cell_centre_pixel(cell);
    for (int32_t n = 1; n < 1000; ++n) {
      if (!walk_world_step(i)) return -1;
      if (characters[i].pixel_x == target.x && characters[i].pixel_y == target.y) return n;
    }
    return -1;
  }
};

struct FirstStep {
  const char* name;
  int8_t facing;
  Cell dest;
  int32_t turns;  // 45-degree steps before the first cell
};
void PrintTo(const FirstStep& k, std::ostream* os) { *os << k.name; }

const FirstStep kFirstSteps[] = {
    {"already facing east", DIR_E, {100, 51}, 0},
    {"facing north-east", DIR_NE, {100, 51}, 1},
    {"facing west: a turn by 4 goes round clockwise", DIR_W, {100, 51}, 4},
    {"facing south-east, stepping west: three steps clockwise", DIR_SE, {100, 49}, 3},
};

class FirstStepTest : public WalkTimingTest, public ::testing::WithParamInterface<FirstStep> {};

TEST_P(FirstStepTest, FramesPerCellAndOneStepPerTurn) {
  const FirstStep& k = GetParam();
  const int32_t walk_frames = test::kHumanFrames[ACTION_WALK];
  CharacterRecord& c = place(0, {100, 50}, 0);
  c.facing = k.facing;
  ASSERT_EQ(start_character_walk(0, k.dest, ORDER_MOVE), 1);
  EXPECT_EQ(cell_of(c), k.dest) << "the cell is claimed when the walk starts";
  EXPECT_EQ(steps_until_drawn_on(0, k.dest), k.turns + walk_frames);
  EXPECT_EQ(c.path[0], DIR_NONE);
  EXPECT_EQ(c.frame, walk_frames - 1);
}

INSTANTIATE_TEST_SUITE_P(WalkTimingTest, FirstStepTest, ::testing::ValuesIn(kFirstSteps),
                         [](const auto& info) { return test::case_name(info.param.name); });

TEST_F(WalkTimingTest, EachCellIsClaimedAsItsStepStarts) {
  // East, east, then south-east: no turn, no turn, one turn.
  CharacterRecord& c = place(0, {100, 50}, 0);
  c.facing = DIR_E;
  c.path[0] = DIR_E;
  c.path[1] = DIR_E;
  c.path[2] = DIR_SE;
  set_character_action(0, ACTION_WALK);
  const int32_t frames = test::kHumanFrames[ACTION_WALK];
  const Cell first{100, 51}, second{100, 52}, third{101, 53};
  EXPECT_EQ(cell_occupant(first), 1);
  EXPECT_EQ(steps_until_drawn_on(0, first), frames);
  // The second step started in the same world step and holds its cell;
  // the first is free again.
  EXPECT_EQ(cell_of(c), second);
  EXPECT_EQ(cell_occupant(first), 0);
  EXPECT_EQ(cell_occupant(second), 1);
  EXPECT_EQ(steps_until_drawn_on(0, second), frames);
  EXPECT_EQ(cell_of(c), third);
  EXPECT_EQ(steps_until_drawn_on(0, third), 1 + frames);
  EXPECT_EQ(c.facing, DIR_SE);
  EXPECT_FALSE(walk_world_step(0));
}

TEST_F(WalkTimingTest, ACreatureWalksAtItsOwnFrameCount) {
  CharacterRecord& m = place(7, {60, 60}, 2, CREATURE | 'A');
  m.facing = DIR_S;
  ASSERT_EQ(start_character_walk(7, {64, 60}, ORDER_MOVE), 1);
  EXPECT_EQ(m.action, ACTION_WALK);
  const int32_t frames = test::kCreatureFrames[ACTION_WALK];
  EXPECT_EQ(steps_until_drawn_on(7, {62, 60}), frames);
  EXPECT_EQ(steps_until_drawn_on(7, {64, 60}), frames);
}

}  // namespace
}  // namespace orveld
