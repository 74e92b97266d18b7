// The headless runner's command line and its frame dumps.

#include <sstream>
#include <string>
#include <vector>

#include "headless_runner/frame_dumps.h"
#include "headless_runner/runner_options.h"
#include "shell/entry_point.h"
#include "shell/shell_fixture.h"

namespace orveld {
namespace {

TEST(RunnerOptions, FramesAreAskedForByTickFromOneOn) {
  struct Case {
    std::vector<std::string> args;
    const char* error;  // empty: accepted
  };
  // Requests may come in any tick order; tick 0, a non-numeric tick, an empty file name and a
  // missing value are each refused with their own message.
  const Case cases[] = {
      {{"DIR", "--dump-frame", "3:a.png", "--dump-frame", "1:b.png"}, ""},
      {{"DIR", "--dump-frame", "0:a.png"}, "no frame 0 in '0:a.png': tick 1 presents the first frame"},
      {{"DIR", "--dump-frame", "x:a.png"}, "bad frame dump 'x:a.png' (TICK:FILE.png)"},
      {{"DIR", "--dump-frame", "3:"}, "bad frame dump '3:' (TICK:FILE.png)"},
      {{"DIR", "--dump-frame"}, "--dump-frame needs a value"},
  };
  for (const auto& c : cases) {
    runner::Options options;
    std::string error;
    // parse_arguments must return true exactly when the case expects an empty error, and the error
    // text must match; args[2] labels the failing case.
    EXPECT_EQ(runner::parse_arguments(c.args, options, error), *c.error == '\0') << c.args[2];
    EXPECT_EQ(error, c.error);
  }
  runner::Options options;
  std::string error;
  // The requests are kept in the order given, not sorted by tick: tick 3 stays ahead of tick 1.
  ASSERT_TRUE(runner::parse_arguments(cases[0].args, options, error));
  ASSERT_EQ(options.frames.size(), 2u);
  EXPECT_EQ(options.frames[0].tick, 3u);
  EXPECT_EQ(options.frames[0].file, "a.png");
  EXPECT_EQ(options.frames[1].tick, 1u);
  EXPECT_EQ(options.frames[1].file, "b.png");
}

class FrameDumpRun : public test::ShellTest {
 protected:
  /// Runs the game for three ticks with the frames asked for; returns
  /// whether every one was written, with what was reported.
  bool run(const std::vector<runner::FrameRequest>& requests) {
    // Auto-advance with a tick limit of 3 makes WinMain run exactly three ticks, and the observer
    // hands each finished tick's headless display to frames, so only requests for ticks 1 to 3 can
    // be written.
    write_startup_files();
    backend.set_auto_advance(true);
    backend.set_tick_limit(3);
    runner::FrameDumps frames(requests);
    backend.set_tick_observer(
        [&](uint32_t tick) { frames.after_tick(tick, backend.headless_display(), report); });
    EXPECT_EQ(WinMain(0, 0, "", 1), 1);
    // all_written reports any request whose tick never came or whose file failed.
    return frames.all_written(report);
  }
  std::string path(const std::string& name) const { return (dir.path() / name).string(); }
  std::ostringstream report;
};

TEST_F(FrameDumpRun, EveryFrameThatCameIsWritten) {
  EXPECT_TRUE(run({{1, path("one.png")}, {3, path("three.png")}}));
  EXPECT_EQ(report.str(), "");
  EXPECT_GT(dir.read("one.png").size(), 24u);
  EXPECT_GT(dir.read("three.png").size(), 24u);
}

TEST_F(FrameDumpRun, AFrameWhoseTickNeverComesFailsTheRunAndIsNamed) {
  // In a three-tick run tick 5 never arrives, so the run fails even though tick 2 is still
  // written.
  EXPECT_FALSE(run({{2, path("two.png")}, {5, path("five.png")}}));
  EXPECT_EQ(report.str(),
            "orveld-headless: no frame 5 for " + path("five.png") + ": the run ended after 3 ticks\n");
  EXPECT_TRUE(dir.exists("two.png"));
  EXPECT_FALSE(dir.exists("five.png"));
}

TEST_F(FrameDumpRun, AFrameThatCannotBeWrittenFailsTheRunAndIsNamed) {
  // The "missing" subdirectory is never created, so the write of frame 2 into it fails.
  const std::string file = path("missing/two.png");
  EXPECT_FALSE(run({{2, file}}));
  EXPECT_EQ(report.str(), "orveld-headless: cannot write frame 2 to " + file + "\n");
}

}  // namespace
}  // namespace orveld
