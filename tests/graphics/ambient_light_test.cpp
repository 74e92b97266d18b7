// The ambient light over the day, in caves, and the roll of the sky.

#include "graphics/ambient_light.h"

#include <gtest/gtest.h>

#include "common/random.h"
#include "services/options.h"
#include "test_support.h"
#include "world/map_terrain.h"
#include "world/world_step.h"

namespace orveld {
namespace {

struct Light {
  int32_t high, mid, low;
  bool operator==(const Light&) const = default;
};

void PrintTo(const Light& l, std::ostream* os) { *os << "(" << l.high << ", " << l.mid << ", " << l.low << ")"; }

class AmbientLightTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    option_day_night = 1;
    current_map = 1;
  }
  Light at(int32_t step) {
    world_step_counter = step;
    const LightValue v = compute_ambient_light();
    EXPECT_EQ(v & 0xFF000000, 0) << step;
    return {light_high(v), light_mid(v), light_low(v)};
  }
};

TEST_F(AmbientLightTest, TheLightAtTheStepsOfTheDay) {
  struct Case {
    int32_t t, sky;
    Light light;
    int32_t night;
  } cases[] = {
      {1799, 1, {0, 0, 0}, 0},        {1800, 1, {0, 0, 0}, 0},         {1802, 1, {1, 0, 0}, 0},
      {1824, 1, {12, 6, 0}, 0},       {1830, 1, {12, 6, 0}, 0},        {3570, 1, {12, 6, 0}, 0},
      {3580, 1, {7, 3, 0}, 0},        {3595, 1, {0, 0, 0}, 0},         {5400, 1, {0, 0, 0}, 0},
      {5410, 1, {1, -2, -5}, 0},      {5500, 1, {10, -20, -50}, 0},    {5501, 1, {10, -20, -50}, 0},
      {8100, 1, {10, -20, -50}, 1},   {8106, 1, {9, -23, -51}, 1},     {8160, 1, {0, -50, -69}, 1},
      {8161, 1, {0, -50, -70}, 1},    {11700, 1, {0, -50, -70}, 1},    {11820, 1, {-60, -70, -70}, 1},
      {11880, 1, {-60, -70, -70}, 1}, {11900, 1, {-60, -60, -70}, 1},  {11900, 0, {-60, -70, -70}, 1},
      {11921, 1, {-60, -50, -70}, 1}, {11921, 0, {-60, -70, -70}, 1},  {16155, 1, {-60, -50, -70}, 1},
      {16175, 1, {-60, -60, -70}, 1}, {16196, 1, {-60, -70, -70}, 1},  {16175, 0, {-60, -70, -70}, 1},
      {16200, 1, {-60, -70, -70}, 1}, {16300, 1, {-30, -60, -20}, 1},  {16250, 1, {-45, -65, -45}, 1},
      {18900, 1, {-30, -60, -20}, 0}, {18960, 1, {-15, -30, -10}, 0},  {19020, 1, {0, 0, 0}, 0},
      {21599, 1, {0, 0, 0}, 0},       {21600 + 8160, 1, {0, -50, -69}, 1},
  };
  for (const Case& c : cases) {
    clear_sky = c.sky;
    EXPECT_EQ(at(c.t), c.light) << c.t << " sky " << c.sky;
    EXPECT_EQ(is_night, c.night) << c.t;
  }
}

// A negative step count (from a saved game, or past the counter's wrap) is
// read as unsigned: 2^32 is 1696 past a whole number of days, so -11596 is
// step 11700 of its day, deep in the night.
TEST_F(AmbientLightTest, ANegativeCountHasItsPlaceInTheDay) {
  clear_sky = 1;
  EXPECT_EQ(at(-11596), at(11700));
  EXPECT_EQ(is_night, 1);
  EXPECT_EQ(at(-11596), (Light{0, -50, -70}));
}

// The blue of nightfall, step by step: the sum 50 + h x 2/3 must be truncated
// as the exact value, not as its double rounding.
TEST_F(AmbientLightTest, NightfallDarkensBlueByTwoThirdsOfAHalfStep) {
  const int32_t want[] = {-50, -50, -51, -51, -52, -53, -53, -54, -55, -55, -56, -57, -57, -58, -59, -59,
                          -60, -61, -61, -62, -63, -63, -64, -65, -65, -66, -67, -67, -68, -69, -69};
  for (int32_t h = 0; h <= 30; ++h) EXPECT_EQ(at(8100 + 2 * h).low, want[h]) << "h " << h;
}

// Over a whole day: night from 8100 to 18899, every field within the
// tables, and the day repeats.
TEST_F(AmbientLightTest, AWholeDayOfSteps) {
  for (int32_t sky : {0, 1}) {
    int32_t night_steps = 0;
    for (int32_t t = 1; t < kDaySteps; ++t) {
      clear_sky = sky;
      const Light l = at(t);
      night_steps += is_night;
      EXPECT_EQ(is_night, t >= 8100 && t < 18900 ? 1 : 0) << t;
      for (int32_t field : {l.high, l.mid, l.low}) ASSERT_TRUE(field >= -99 && field <= 99) << t;
      ASSERT_EQ(at(t + 3 * kDaySteps), l) << t;
    }
    EXPECT_EQ(night_steps, 18900 - 8100);
    EXPECT_EQ(at(kDaySteps - 1), (Light{0, 0, 0}));
  }
}

// The sky is rolled only by a frame drawn at the day's first step, even in a
// cave or with the option off; it takes one draw of the generator.
TEST_F(AmbientLightTest, TheSkyIsRolledOnlyAtTheFirstStepOfADay) {
  for (int32_t option : {0, 1}) {
    option_day_night = option;
    const uint32_t before = random_state();
    at(1);
    at(kDaySteps - 1);
    EXPECT_EQ(random_state(), before) << "no draw away from the day's first step";
    random_seed(7);
    const int32_t draw = random_next();
    random_seed(7);
    clear_sky = 5;
    at(2 * kDaySteps);
    EXPECT_EQ(clear_sky, draw % 100 < 90 ? 1 : 0);
    EXPECT_NE(random_state(), 7u);
    fixed_light_map = 1;
    const uint32_t in_cave = random_state();
    at(0);
    EXPECT_NE(random_state(), in_cave) << "rolled in a cave too";
    fixed_light_map = 0;
  }
}

// Caves keep their own light whatever the time and the option; with the
// option off the open sky is neutral and it is never night.
TEST_F(AmbientLightTest, CavesKeepTheirLightAndTheOptionOffKeepsTheDay) {
  struct Case {
    int32_t map;
    Light light;
  } caves[] = {{42, {-70, 0, 0}}, {43, {-1, -1, -1}}, {44, {-20, -1, -70}},
               {45, {0, -50, -50}}, {50, {-1, -1, -1}}, {55, {-1, -1, -1}}};
  fixed_light_map = 1;
  for (int32_t option : {0, 1}) {
    option_day_night = option;
    for (const Case& c : caves) {
      current_map = c.map;
      EXPECT_EQ(at(12000), c.light) << c.map;
      EXPECT_EQ(is_night, 0) << c.map;
    }
  }
  EXPECT_EQ(cave_light[44], 0x00ECFFBA);
  fixed_light_map = 0;
  option_day_night = 0;
  for (int32_t t : {5410, 8160, 12000, 18960}) {
    EXPECT_EQ(at(t), (Light{0, 0, 0})) << t;
    EXPECT_EQ(is_night, 0) << t;
  }
}

}  // namespace
}  // namespace orveld
