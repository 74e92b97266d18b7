// Starting actions: frames and sprites, the walk's cell claim, blows,
// start sounds, stopping and starting walks, turning.

#include "world/character_actions.h"

#include <gtest/gtest.h>

#include "character_fixture.h"
#include "common/random.h"
#include "services/sound_effects.h"
#include "sound_test_support.h"
#include "world/character_animation.h"
#include "world/decision_budget.h"
#include "world/geometry.h"
#include "world/world_test_support.h"

namespace orveld {
namespace {

using test::kHumanFrames;

class ActionsTest : public test::CharacterTest {
 protected:
  // Every test starts with the hero at index 0 on cell {100, 50} in group 0, and every sound
  // playable so start sounds are heard.
  void SetUp() override {
    CharacterTest::SetUp();
    place(0, {100, 50}, 0);  // the hero
    test::make_every_sound_playable();
  }
  std::vector<int32_t> sound_ids() { return test::heard_ids(backend.headless_sound()); }
  void forget_sounds() { backend.headless_sound().clear_started(); }
  bool nothing_heard() { return backend.headless_sound().started().empty(); }
};

// The generator's state after n more draws from `state` (the generator is left as it was).
uint32_t state_after_draws(uint32_t state, int n) {
  // The generator's state is saved, replayed n draws from the given state, then restored; tests
  // compare random_state() with the result to count the draws an action made.
  const uint32_t kept = random_state();
  random_seed(state);
  for (int i = 0; i < n; ++i) random_next();
  const uint32_t after = random_state();
  random_seed(kept);
  return after;
}

TEST_F(ActionsTest, StartingAnActionShowsItsFirstFrameAtTheCellCentre) {
  CharacterRecord& c = characters[0];
  c.facing = DIR_SE;
  c.pixel_x = 7;  // left over from a walk: the start puts it back on the cell
  set_character_action(0, ACTION_STRIKE);
  EXPECT_EQ(c.action, ACTION_STRIKE);
  EXPECT_EQ(c.frame, 0);
  EXPECT_EQ(c.frame_count, kHumanFrames[ACTION_STRIKE]);
  const Pixel centre = get_cell_centre_pixel({100, 50});
  EXPECT_EQ(c.pixel_x, centre.x);
  EXPECT_EQ(c.pixel_y, centre.y);
  EXPECT_EQ(c.draw_x, 112 + centre.x - (100 * 5 + 10 * 5 + 0));
  EXPECT_EQ(c.draw_y, centre.y - 1);
  EXPECT_EQ(c.draw_width, fixtures::kFixtureSpriteWidth);
  EXPECT_EQ(c.draw_height, fixtures::kFixtureSpriteHeight);
  EXPECT_EQ(c.frame_image, 0u);
  EXPECT_EQ(c.frame_offsets, static_cast<uint32_t>((5 * 8 + 5) * 12));
}

// A load brings a saved pixel position within reach; at the reach's ends
// the figure is drawn there without overflow, with or without a picture for
// the frame.
TEST_F(ActionsTest, APositionAtTheEndsOfTheReachIsDrawnThere) {
  CharacterRecord& c = characters[0];
  c.facing = DIR_SE;
  c.action = ACTION_STRIKE;
  struct Case {
    int32_t x, y;
  };
  // Both ends of the reach in each sign, plus a point in between.
  const Case cases[] = {{kPixelReach, -kPixelReach}, {-kPixelReach, kPixelReach}, {2958, 1616}};
  for (const Case& k : cases) {
    for (const uint8_t frame : {0, 12}) {  // frame 12 lies past the slots: no picture
      SCOPED_TRACE(testing::Message() << k.x << "," << k.y << " frame " << int{frame});
      c.pixel_x = k.x;
      c.pixel_y = k.y;
      c.frame = frame;
      update_character_sprite(0);
      // The fields are copied into int32_t before comparing them.
      const int32_t x = c.pixel_x, y = c.pixel_y, drawn_x = c.draw_x, drawn_y = c.draw_y;
      EXPECT_EQ(x, k.x);
      EXPECT_EQ(y, k.y);
      EXPECT_EQ(drawn_x, frame == 0 ? 112 + k.x - (100 * 5 + 10 * 5 + 0) : 112 + k.x);
      EXPECT_EQ(drawn_y, frame == 0 ? k.y - 1 : k.y);
    }
  }
}

TEST_F(ActionsTest, AdvancingRunsTheFramesAndHoldsTheLast) {
  CharacterRecord& c = characters[0];
  set_character_action(0, ACTION_RECOIL);  // 3 frames
  // Advancing returns 1 while it moves to a later frame and 0 once the last frame is held: 0 to 1,
  // 1 to 2, then 0 with frame 2 kept.
  EXPECT_EQ(advance_character_animation(0), 1);
  EXPECT_EQ(c.frame, 1);
  // The fixture's frame pictures grow one pixel wider per frame, so the width shows which frame is
  // drawn.
  EXPECT_EQ(c.draw_width, fixtures::kFixtureSpriteWidth + 1);
  EXPECT_EQ(advance_character_animation(0), 1);
  EXPECT_EQ(advance_character_animation(0), 0);
  EXPECT_EQ(c.frame, 2);
  EXPECT_EQ(c.draw_width, fixtures::kFixtureSpriteWidth + 2);

  // Frame 255 restarts at frame 0 through the 8-bit wrap, silently.
  forget_sounds();
  c.frame = 255;
  // 255 + 1 wraps to 0 in the 8-bit frame, which counts as a step on (returns 1).
  EXPECT_EQ(advance_character_animation(0), 1);
  EXPECT_EQ(c.frame, 0);
  EXPECT_EQ(c.draw_width, fixtures::kFixtureSpriteWidth);
  EXPECT_TRUE(nothing_heard());
}

TEST_F(ActionsTest, OneFrameAndEmptyRowsEndAtOnce) {
  CharacterRecord& c = characters[0];
  // A count of 1 and a count of 0 both end at once: frame_count reads 1 and the first advance
  // returns 0.
  body_anim_sets[0].frame_table[ACTION_STAND][0].frame_count = 1;
  body_anim_sets[0].frame_table[ACTION_SHOOT][0].frame_count = 0;  // a row without frames
  for (int32_t action : {ACTION_STAND, ACTION_SHOOT}) {
    set_character_action(0, action);
    EXPECT_EQ(c.frame_count, 1) << action;
    EXPECT_EQ(advance_character_animation(0), 0) << action;
    EXPECT_EQ(c.frame, 0) << action;
  }
}

TEST_F(ActionsTest, CreatureRowsAndPendingGraphics) {
  CharacterRecord& m = place(5, {120, 60}, 3, CREATURE | 'C');
  set_character_action(5, ACTION_WALK_UNARMED);  // row of the walk
  // The unarmed walk uses the creature's walk row.
  EXPECT_EQ(m.frame_count, test::kCreatureFrames[ACTION_WALK]);
  EXPECT_EQ(m.frame_offsets, static_cast<uint32_t>((1 * 8 + 0) * 18));
  EXPECT_EQ(m.draw_width, fixtures::kFixtureSpriteWidth);

  // Pending graphics draw as 1 by 1 while the frame still advances.
  m.flags |= GRAPHICS_PENDING;  // not drawn, but its frames run
  set_character_action(5, ACTION_STRIKE);
  EXPECT_EQ(m.frame_count, test::kCreatureFrames[ACTION_STRIKE]);
  EXPECT_EQ(m.draw_width, 1);
  EXPECT_EQ(m.draw_height, 1);
  EXPECT_EQ(advance_character_animation(5), 1);
  EXPECT_EQ(m.frame, 1);
  EXPECT_EQ(m.draw_x, 112 + m.pixel_x - (100 * 5 + 1));
}

TEST_F(ActionsTest, DataOutsideTheSetsShowsNothingAndReadsNothingBeyond) {
  CharacterRecord& c = characters[0];
  struct Case {
    const char* name;
    uint8_t body_set;
    uint8_t frame;
    int8_t facing;
  };
  const Case cases[] = {
      {"human people beyond the three sets", 3, 0, 0},
      {"frame beyond the slots, as a save may hold it", 0, 12, 0},
  };
  for (const auto& k : cases) {
    c.body_set = k.body_set;
    c.facing = k.facing;
    c.frame = k.frame;
    c.action = ACTION_STAND;
    update_character_sprite(0);
    // A 1 by 1 draw size is what nothing to show gives.
    EXPECT_EQ(c.draw_width, 1) << k.name;
    EXPECT_EQ(c.draw_height, 1) << k.name;
  }
  // A facing of -1 (a sign-extended entry facing) reads as facing 7.
  c.body_set = 0;
  c.frame = 0;
  c.facing = -1;
  update_character_sprite(0);
  // Facing 7 on row 0: (0 * 8 + 7) * 12 = 84.
  EXPECT_EQ(c.frame_offsets, static_cast<uint32_t>((0 * 8 + 7) * 12));
  // A descriptor pointing past the sprite data gives no size to read.
  body_anim_sets[0].descriptors[0].sprite_offset = static_cast<int32_t>(sprites.human.size());
  update_character_sprite(0);
  EXPECT_EQ(c.draw_width, 1);
  // A creature set beyond the thirty.
  CharacterRecord& m = place(5, {120, 60}, 3, CREATURE | 'C');
  // Past the creature sets the stand still gets one frame and a 1 by 1 draw.
  m.body_set = 30;
  set_character_action(5, ACTION_STAND);
  EXPECT_EQ(m.frame_count, 1);
  EXPECT_EQ(m.draw_width, 1);
}

TEST_F(ActionsTest, WalkClaimsTheNextCellAtOnce) {
  CharacterRecord& c = characters[0];
  const Cell from{100, 50};
  // The exit bit shows that leaving the cell clears only its occupant.
  cell_word(from) |= CELL_EXIT;
  c.path[0] = DIR_E;
  c.path[1] = DIR_E;
  set_character_action(0, ACTION_WALK);
  const Cell next = neighbour_of(from, DIR_E);
  EXPECT_EQ(cell_of(c), next);
  EXPECT_EQ(cell_word(from), CELL_EXIT);
  EXPECT_EQ(cell_occupant(next), 1);
  // Still drawn on the old cell until the step ends.
  EXPECT_EQ(c.pixel_x, get_cell_centre_pixel(from).x);
  // The step under way stays at path[0] until it ends.
  EXPECT_EQ(c.path[0], DIR_E);
  EXPECT_EQ(c.frame_count, kHumanFrames[ACTION_WALK]);
  EXPECT_EQ(sound_ids(), std::vector<int32_t>{SOUND_HERO_STEP});
}

TEST_F(ActionsTest, WalkWithoutAStepClaimsNothing) {
  CharacterRecord& c = characters[0];
  set_character_action(0, ACTION_WALK);
  EXPECT_EQ(cell_of(c), (Cell{100, 50}));
  EXPECT_EQ(cell_occupant({100, 50}), 1);
  // No step to take: the character stays put and is not asked to decide.
  EXPECT_EQ(c.orders & ORDER_THINK, 0);
}

TEST_F(ActionsTest, WalkIntoTheTargetBecomesABlow) {
  CharacterRecord& c = characters[0];
  const Cell there = neighbour_of({100, 50}, DIR_NE);
  // Occupant 10 is the chase target, so the first step runs into it.
  place(9, there, 4);
  c.orders = ORDER_CHASE;
  c.target = 10;
  c.flags = 0;  // sheathed: the blow draws the weapon
  c.path[0] = DIR_NE;
  c.path[1] = DIR_E;
  set_character_action(0, ACTION_WALK_UNARMED);
  EXPECT_EQ(c.action, ACTION_STRIKE);
  EXPECT_EQ(c.frame_count, kHumanFrames[ACTION_STRIKE]);
  EXPECT_TRUE(c.flags & ARMED);
  EXPECT_EQ(c.target, 10);
  EXPECT_EQ((Cell{c.dest_row, c.dest_col}), there);
  // The path is cleared, the target's cell becomes the destination and the hero keeps its own
  // cell.
  EXPECT_EQ(c.path[0], DIR_NONE);
  EXPECT_EQ(cell_of(c), (Cell{100, 50}));
  EXPECT_EQ(cell_occupant(there), 10);
  // The step sound starts before the blow turns the walk into a strike.
  EXPECT_EQ(sound_ids(), (std::vector<int32_t>{SOUND_HERO_STEP, SOUND_STRIKE}));
}

// at is where the walker starts, step its first path entry, next_word what its east neighbour's
// cell word holds, and orders the walker's orders.
struct BlockedWalk {
  const char* name;
  Cell at;
  uint8_t step;
  uint16_t next_word;
  uint8_t orders;
};
// Gives gtest a readable name for each case.
void PrintTo(const BlockedWalk& k, std::ostream* os) { *os << k.name; }

const BlockedWalk kBlockedWalks[] = {
    {"someone else", {100, 50}, DIR_E, 7, ORDER_MOVE},
    {"a wall", {100, 50}, DIR_E, CELL_BLOCKED, ORDER_CHASE},
    {"the target without an attack order", {100, 50}, DIR_E, 10, ORDER_MOVE},
    {"off the grid", {0, 50}, DIR_N, 0, ORDER_MOVE},
    {"a step that is no direction", {100, 50}, 9, 0, ORDER_MOVE},
};

class BlockedWalkTest : public ActionsTest, public ::testing::WithParamInterface<BlockedWalk> {};

TEST_P(BlockedWalkTest, StopsAtFrameZeroAndAsksToDecide) {
  const BlockedWalk& k = GetParam();
  CharacterRecord& c = characters[0];
  // The hero is moved to the case's start cell with vacate then occupy, so cell and record agree.
  vacate_cell({100, 50}, 1);
  c.row = static_cast<uint16_t>(k.at.row);
  c.col = static_cast<uint16_t>(k.at.col);
  occupy_cell(k.at, 1);
  place(9, neighbour_of({100, 50}, DIR_E), 4);
  // Overwrites whatever placing index 9 wrote, so the east cell holds exactly the case's word.
  cell_word(neighbour_of({100, 50}, DIR_E)) = k.next_word;
  c.orders = k.orders;
  c.target = 10;
  c.path[0] = k.step;
  set_character_action(0, ACTION_WALK);
  EXPECT_EQ(c.action, ACTION_WALK);
  EXPECT_EQ(c.frame, 0);
  // A blocked step leaves the walk at frame 0 with its path cleared, its cell kept, and a decision
  // asked for.
  EXPECT_TRUE(c.orders & ORDER_THINK);
  EXPECT_EQ(c.path[0], DIR_NONE);
  EXPECT_EQ(cell_of(c), k.at);
  EXPECT_EQ(cell_occupant(k.at), 1);
}

INSTANTIATE_TEST_SUITE_P(ActionsTest, BlockedWalkTest, ::testing::ValuesIn(kBlockedWalks),
                         [](const auto& info) { return test::case_name(info.param.name); });

TEST_F(ActionsTest, MovingOffACellNotItsOwnLeavesTheCellAlone) {
  // A character whose record names a cell it does not hold (never placed)
  // must not wipe that cell's wall when it walks away.
  CharacterRecord& c = place(3, {60, 60}, 0);
  // The wall overwrites the cell after placing, so record 3 names a cell that does not name it.
  cell_word({60, 60}) = CELL_BLOCKED;
  c.path[0] = DIR_W;
  set_character_action(3, ACTION_WALK);
  EXPECT_EQ(cell_word({60, 60}), CELL_BLOCKED);
  // Stepping west gives column 59, where index 3 now shows as occupant 4.
  EXPECT_EQ(cell_occupant({60, 59}), 4);
}

TEST_F(ActionsTest, HumanStartSounds) {
  // A human of another body set, two columns right of the hero; weapon_slot picks between shot,
  // blow and unarmed-blow sounds.
  CharacterRecord& c = place(2, {100, 52}, 0);
  c.body_set = 1;
  struct Case {
    int32_t action;
    uint8_t weapon_slot;
    int32_t sound;  // -1: none
  };
  const Case cases[] = {
      {ACTION_WALK, 0, -1},  // only the hero's steps are heard
      {ACTION_RECOIL, 0, 36 + 8},         {ACTION_RECOIL_UNARMED, 0, 36 + 8},
      {ACTION_DIE, 0, 34 + 8},            {ACTION_DIE_UNARMED, 0, 34 + 8},
      {ACTION_SHOOT, 1, SOUND_SHOT},      {ACTION_STRIKE, 0, SOUND_STRIKE},
      {ACTION_STRIKE, 1, SOUND_STRIKE},   {ACTION_STRIKE, 2, SOUND_STRIKE_UNARMED},
  };
  for (const auto& k : cases) {
    forget_sounds();
    c.weapon_slot = k.weapon_slot;
    // The generator's state before the action, to count the draws it made.
    const uint32_t draws = random_state();
    set_character_action(2, k.action);
    // Each of these sounds varies in pitch: its one draw is the rate's.
    EXPECT_EQ(random_state(), state_after_draws(draws, k.sound < 0 ? 0 : 1)) << "action " << k.action;
    if (k.sound < 0) {
      EXPECT_TRUE(nothing_heard()) << k.action;
    } else {
      // Two columns right of the hero: volume and pan of that cell.
      EXPECT_EQ(test::heard_effects(backend.headless_sound()),
                (std::vector<test::HeardEffect>{{k.sound, -725, 125, false}}))
          << k.action;
    }
  }
}

// The first seed from `from` whose first draw % 100 is above (or not above) 95.
uint32_t seed_with_first_draw(bool above_95, uint32_t from = 1) {
  for (uint32_t seed = from;; ++seed) {
    random_seed(seed);
    if ((random_next() % 100 > 95) == above_95) return seed;
  }
}

TEST_F(ActionsTest, StandingPlaysTheIdleSoundOnOneDrawInTwentyFive) {
  characters[0].body_set = 2;
  for (int32_t action : {ACTION_STAND, ACTION_STAND_UNARMED}) {
    for (bool heard : {true, false}) {
      forget_sounds();
      // Heard means a first draw with % 100 above 95, one of 96 to 99: 4 values in 100, one in 25.
      const uint32_t seed = seed_with_first_draw(heard);
      random_seed(seed);
      set_character_action(0, action);
      // The chance's draw, and the pitch's when the sound starts.
      EXPECT_EQ(random_state(), state_after_draws(seed, heard ? 2 : 1));
      EXPECT_EQ(sound_ids(), heard ? std::vector<int32_t>{35 + 16} : std::vector<int32_t>{}) << action;
    }
  }
}

TEST_F(ActionsTest, CreatureStartSounds) {
  CharacterRecord& m = place(5, {100, 50 - 3}, 3, CREATURE | 'C');  // k = 2
  // As the cases pin, from base the blow is +0, the death +2, the growl +3 and the recoil +4.
  const int32_t base = SOUND_MONSTER_BASE + 8 * 2;
  struct Case {
    int32_t action;
    int32_t sound;  // -1 none
    bool draws;  // only the pitch of a sound that starts
  };
  const Case cases[] = {
      {ACTION_RECOIL, base + 4, true}, {ACTION_DIE, base + 2, true},  {ACTION_STRIKE, base, true},
      {ACTION_SHOOT, -1, false},        {ACTION_STAND_UNARMED, -1, false}, {ACTION_WALK_UNARMED, -1, false},
      {ACTION_RECOIL_UNARMED, -1, false}, {ACTION_DIE_UNARMED, -1, false},
  };
  for (const auto& k : cases) {
    forget_sounds();
    const uint32_t draws = random_state();
    set_character_action(5, k.action);
    // The state moves exactly when a sound starts: its pitch draw.
    EXPECT_EQ(random_state() != draws, k.draws) << k.action;
    EXPECT_EQ(sound_ids(), k.sound < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{k.sound}) << k.action;
  }

  // A growl when standing (draw above 95) or walking (draw above 75).
  forget_sounds();
  // A first draw above 95: the stand growls, the first base + 3.
  random_seed(seed_with_first_draw(true));
  set_character_action(5, ACTION_STAND);
  uint32_t walk_seed = 1;
  // Finds a first draw of 76 to 95: enough for a walking growl, too low for a standing one.
  for (;; ++walk_seed) {
    random_seed(walk_seed);
    const int32_t r = random_next() % 100;
    if (r > 75 && r <= 95) break;
  }
  random_seed(walk_seed);
  set_character_action(5, ACTION_WALK);  // heard while walking, not while standing
  random_seed(walk_seed);
  set_character_action(5, ACTION_STAND);
  // The first stand's growl and the walk's growl; the stand with the walk's seed stays silent.
  EXPECT_EQ(sound_ids(), (std::vector<int32_t>{base + 3, base + 3}));

  // A dead body replaying its death stays silent.
  forget_sounds();
  // The DEAD mark silences the replayed death.
  m.kind |= DEAD;
  set_character_action(5, ACTION_DIE);
  EXPECT_TRUE(nothing_heard());
}

TEST_F(ActionsTest, StopCharacterAsksToDecideAndSendsIdleMembersFollowing) {
  struct Case {
    const char* name;
    int32_t index;
    uint8_t group;
    uint8_t orders;
    uint8_t expected;
  };
  const Case cases[] = {
      {"the hero never follows", 0, 0, 0, ORDER_THINK},
      {"an idle party member follows", 4, 0, 0, ORDER_THINK | ORDER_FOLLOW},
      {"a party member with a move order does not", 4, 0, ORDER_MOVE, ORDER_THINK | ORDER_MOVE},
      {"nor one closing in", 4, 0, ORDER_CLOSE_IN, ORDER_THINK | ORDER_CLOSE_IN},
      {"a member of another group does not", 4, 7, 0, ORDER_THINK},
  };
  for (const auto& k : cases) {
    // Index 4 is placed at {140, 40} in the case's group; the hero is index 0.
    CharacterRecord& c = k.index == 0 ? characters[0] : place(k.index, {140, 40}, k.group);
    c.orders = k.orders;
    c.action = ACTION_WALK;
    stop_character(k.index);
    EXPECT_EQ(c.orders, k.expected) << k.name;
    EXPECT_EQ(c.action, ACTION_STAND) << k.name;
  }
  // Already standing in its stance: the animation is not restarted.
  CharacterRecord& c = characters[0];
  // Flags 0 leaves the weapon sheathed, so the unarmed stand is this stance's stand.
  c.flags = 0;
  set_character_action(0, ACTION_STAND_UNARMED);
  advance_character_animation(0);
  stop_character(0);
  // Frame 1 is kept: stopping did not restart the stand.
  EXPECT_EQ(c.frame, 1);
  // Standing armed while sheathed: the stance's own stand starts.
  c.action = ACTION_STAND;
  stop_character(0);
  EXPECT_EQ(c.action, ACTION_STAND_UNARMED);
  EXPECT_EQ(c.frame, 0);
}

TEST_F(ActionsTest, StartWalkPlansAndStartsTheFirstStep) {
  CharacterRecord& c = characters[0];
  c.flags = 0;
  c.orders = ORDER_CHASE | ORDER_THINK;
  // Returns 1 when a path is found; ORDER_THINK is dropped from the new orders, and a sheathed
  // walker walks unarmed.
  ASSERT_EQ(start_character_walk(0, {100, 53}, ORDER_MOVE | ORDER_THINK), 1);
  EXPECT_EQ(c.orders, ORDER_MOVE);
  EXPECT_EQ(c.action, ACTION_WALK_UNARMED);
  EXPECT_EQ((Cell{c.dest_row, c.dest_col}), (Cell{100, 53}));
  // Three steps east from column 50: the first (to 51) is claimed, path[0] to path[2] hold the
  // steps and path[3] ends them.
  EXPECT_EQ(cell_of(c), (Cell{100, 51}));  // the first step is claimed
  EXPECT_EQ(c.path[0], DIR_E);
  EXPECT_EQ(c.path[2], DIR_E);
  EXPECT_EQ(c.path[3], DIR_NONE);
  EXPECT_EQ(ai_searches_this_tick, 1);
}

TEST_F(ActionsTest, FailedStartWalkKeepsOnlyTheStepUnderWay) {
  CharacterRecord& c = characters[0];
  c.path[0] = DIR_W;
  c.path[1] = DIR_W;
  c.path[2] = DIR_W;
  cell_word({90, 50}) = CELL_BLOCKED;
  // A walled destination returns 0; the orders still become ORDER_MOVE and the walker stands.
  EXPECT_EQ(start_character_walk(0, {90, 50}, ORDER_MOVE), 0);
  EXPECT_EQ(c.orders, ORDER_MOVE);
  EXPECT_EQ(c.path[0], DIR_W);
  EXPECT_EQ(c.path[1], DIR_NONE);
  EXPECT_EQ(c.action, ACTION_STAND);
}

TEST_F(ActionsTest, TurnTowardTakesOneStep) {
  struct Case {
    int8_t facing;
    int32_t toward;
    int8_t result;
  };
  // Facings run 0 to 7 and wrap: 7 toward 0 gives 0; from 2 toward 6 both ways are 4 steps and the
  // clockwise step gives 3.
  const Case cases[] = {
      {7, 0, 0}, {0, 7, 7}, {2, 6, 3},  // a turn by 4 goes clockwise
      {6, 2, 7}, {3, 1, 2}, {1, 3, 2},
      {4, 4, 5},   // facing it already: still one step clockwise
      {-1, 5, 6},  // a facing of -1 counts as 7
  };
  CharacterRecord& c = characters[0];
  // The stand is row 0, so the offsets follow (0 * 8 + facing) * 12.
  set_character_action(0, ACTION_STAND);
  for (const auto& k : cases) {
    c.facing = k.facing;
    turn_toward(0, k.toward);
    EXPECT_EQ(c.facing, k.result) << int{k.facing} << " toward " << k.toward;
    EXPECT_EQ(c.frame_offsets, static_cast<uint32_t>((0 * 8 + k.result) * 12));
  }
}

TEST_F(ActionsTest, TargetInCell) {
  CharacterRecord& x = characters[0];
  x.orders = ORDER_SHOOT;
  x.target = 10;
  const Cell there{104, 50};
  CharacterRecord& y = place(9, there, 4);
  // Occupant 10 is the shot's target, so its number comes back.
  EXPECT_EQ(get_target_in_cell(0, there), 10);

  struct Case {
    const char* name;
    void (*change)(CharacterRecord& x, CharacterRecord& y);
  };
  const Case cases[] = {
      {"no attack order", [](CharacterRecord& x, CharacterRecord&) { x.orders = ORDER_MOVE | ORDER_THINK; }},
      {"another target", [](CharacterRecord& x, CharacterRecord&) { x.target = 11; }},
      {"a map object as target", [](CharacterRecord& x, CharacterRecord&) { x.target = -10; }},
      {"the own group", [](CharacterRecord&, CharacterRecord& y) { y.group = 0; }},
      {"dying", [](CharacterRecord&, CharacterRecord& y) { y.action = ACTION_DIE; }},
      {"dead", [](CharacterRecord&, CharacterRecord& y) { y.kind |= DEAD; }},
  };
  for (const auto& k : cases) {
    // Both records are restored after each case, so each case changes one thing from the working
    // setup.
    const CharacterRecord saved_x = x, saved_y = y;
    k.change(x, y);
    EXPECT_EQ(get_target_in_cell(0, there), 0) << k.name;
    x = saved_x;
    y = saved_y;
  }
  // The target is set to the cell's own word each time, yet an empty cell, a wall, and this number
  // all give 0.
  for (uint16_t word : {uint16_t{0}, CELL_BLOCKED, uint16_t{2001}}) {
    x.target = static_cast<int16_t>(word);
    cell_word(there) = word;
    EXPECT_EQ(get_target_in_cell(0, there), 0) << word;
  }
  EXPECT_EQ(get_target_in_cell(0, {320, 0}), 0);
}

}  // namespace
}  // namespace orveld
