// Runs of orveld-random-play: a run passes only when its opening brings the
// hero into the game world, in the layout the run plays in.

#include <gtest/gtest.h>

#include <sstream>

#include "random_play/seed_runs.h"
#include "test_support.h"

namespace orveld {
namespace {

using random_play::Layout;

TEST(RandomPlayRuns, ARunPassesOnlyWhenItReachesTheGameWorldInItsLayout) {
  struct Case {
    Layout layout;
    uint32_t ticks;
    bool reaches_the_world;
  };
  const Case cases[] = {
      {Layout::k640x480, 80, true},
      {Layout::k800x600, 80, true},
      {Layout::k800x600, 20, false},  // over before the opening's Start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(random_play::layout_name(c.layout)) + ", " + std::to_string(c.ticks) +
                 " ticks");
    test::ScratchDir work;
    const random_play::Settings settings{
        .ticks = c.ticks, .work_dir = work.path().string(), .layout = c.layout};
    std::ostringstream out;
    const random_play::Tally tally = random_play::run_seeds({1}, settings, out);
    EXPECT_EQ(tally.all_passed(), c.reaches_the_world) << out.str();
    EXPECT_EQ(tally.never_in_game, c.reaches_the_world ? 0u : 1u) << out.str();
    EXPECT_EQ(tally.passed, c.reaches_the_world ? 1u : 0u) << out.str();
  }
}

}  // namespace
}  // namespace orveld
