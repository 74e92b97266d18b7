#pragma once
// A game of the sample data set driven by the script of an end-to-end run.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "sample_data/sample_data_set.h"
#include "shell/shell_fixture.h"

namespace orveld::test {

class SampleRunTest : public ShellTest {
 protected:
  /// Writes the sample data set and schedules the script of the end-to-end
  /// run `run`, which the back-end closes after `tick_limit` ticks; WinMain
  /// then plays it.
  void schedule_sample_run(uint32_t tick_limit, const std::string& run = "sample_world_run") {
    sample_data::write_sample_data_set(dir.path());
    backend.set_auto_advance(true);
    backend.set_tick_limit(tick_limit);
    std::ifstream in(ORVELD_SOURCE_DIR "/tests/end_to_end/" + run + ".script");
    ASSERT_TRUE(in) << run;
    std::stringstream script;
    script << in.rdbuf();
    schedule(script.str().c_str());
  }
};

}  // namespace orveld::test
