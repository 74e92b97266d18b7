/*
 * Tests the step trace. While it is switched on, trace_step keeps formatted step strings in order
 * up to kStepTraceSize, counts the steps past that as dropped, and hands every step to the
 * observer. While it is off, nothing is kept or counted and the observer is not called. Switching
 * it on again starts it empty, and the fixture resets it after each test so the switch and the
 * observer never carry over.
 */
#include "common/step_trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orveld {
namespace {

using Steps = std::vector<std::string>;

class StepTrace : public ::testing::Test {
 protected:
  // reset_step_trace switches tracing off and forgets the observer, as the last test shows, so
  // each test starts from the off state.
  void TearDown() override { reset_step_trace(); }
};

TEST_F(StepTrace, OffItKeepsAndTellsNothing) {
  int observed = 0;
  set_step_observer([&](const std::string&) { ++observed; });
  trace_step("scroll_view");
  EXPECT_TRUE(traced_steps().empty());
  EXPECT_EQ(dropped_steps(), 0u);
  EXPECT_EQ(observed, 0);
}

TEST_F(StepTrace, OnItKeepsTheStepsInOrderWithTheirArguments) {
  enable_step_trace(true);
  Steps observed;
  set_step_observer([&](const std::string& step) { observed.push_back(step); });
  trace_step("scroll_view");
  trace_step("draw_panel", -1);
  trace_step("draw_inventory_strip", 12, 0);
  // Arguments follow the name after one space, several joined by commas: ("draw_inventory_strip",
  // 12, 0) gives "draw_inventory_strip 12,0".
  const Steps want = {"scroll_view", "draw_panel -1", "draw_inventory_strip 12,0"};
  EXPECT_EQ(traced_steps(), want);
  EXPECT_EQ(observed, want);
  clear_step_trace();
  EXPECT_TRUE(traced_steps().empty());
  enable_step_trace(false);
  trace_step("scroll_view");
  EXPECT_TRUE(traced_steps().empty());
}

TEST_F(StepTrace, AFullTraceKeepsItsFirstStepsAndCountsTheRest) {
  enable_step_trace(true);
  int observed = 0;
  set_step_observer([&](const std::string&) { ++observed; });
  // Of kStepTraceSize + 10 steps, the first kStepTraceSize are kept, so the last kept one is
  // numbered kStepTraceSize - 1, and the 10 later ones are only counted.
  for (size_t i = 0; i < kStepTraceSize + 10; ++i) trace_step("step", static_cast<int32_t>(i));
  const Steps steps = traced_steps();
  ASSERT_EQ(steps.size(), kStepTraceSize);
  EXPECT_EQ(steps.back(), "step " + std::to_string(kStepTraceSize - 1));
  EXPECT_EQ(dropped_steps(), 10u);
  EXPECT_EQ(observed, static_cast<int>(kStepTraceSize + 10));  // the observer sees every step
  enable_step_trace(true);  // switching it on again starts it empty
  EXPECT_TRUE(traced_steps().empty());
  EXPECT_EQ(dropped_steps(), 0u);
}

TEST_F(StepTrace, ResetSwitchesItOffAndForgetsTheObserver) {
  enable_step_trace(true);
  int observed = 0;
  set_step_observer([&](const std::string&) { ++observed; });
  trace_step("scroll_view");
  // After the reset the observer is not restored, so the step traced after switching on again
  // leaves observed at 1.
  reset_step_trace();
  enable_step_trace(true);
  trace_step("scroll_view");
  EXPECT_EQ(observed, 1);
  EXPECT_EQ(traced_steps(), Steps{"scroll_view"});
}

}  // namespace
}  // namespace orveld
