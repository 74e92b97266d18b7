#pragma once
// A started game on the headless back-end, driven message by message.

#include <algorithm>
#include <string>
#include <vector>

#include "common/step_trace.h"
#include "fixtures/minimal_data_set.h"
#include "platform/call_log.h"
#include "platform/headless/input_script.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "shell/app_state.h"
#include "shell/entry_point.h"
#include "test_support.h"

namespace orveld::test {

class ShellTest : public GameTest {
 protected:
  platform::CallLogRecording call_log_on;  // these tests read the call log
  /// The least data the start-up load accepts.
  void write_startup_files() { fixtures::write_minimal_data_set(dir.path()); }
  /// Starts the game as WinMain does, up to its message loop, with an empty log.
  void start() {
    write_startup_files();
    ASSERT_TRUE(start_up(platform::SW_SHOWNORMAL));
    platform::clear_call_log();
  }
  /// Hands scripted input (the runner's script format) to the back-end.
  void schedule(const char* script) {
    std::vector<platform::ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(platform::parse_input_script(script, events, error)) << error;
    for (const auto& e : events) backend.schedule(e);
  }
  void post(uint32_t message, uint32_t wparam = 0, int32_t lparam = 0) {
    platform::post_message(main_window, message, wparam, lparam);
  }
  /// Runs loop steps until one is idle or ended; returns the last step.
  LoopStep run_until_idle() {
    for (;;) {
      const LoopStep step = main_loop_step();
      if (step == LoopStep::idle || step == LoopStep::ended) return step;
    }
  }
  /// Entries of the call log that start with the prefix.
  static std::vector<std::string> logged(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : platform::call_log())
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
  }
  /// Position of an entry in the call log (-1 when absent).
  static int log_index(const std::string& entry) { return index_in(platform::call_log(), entry); }
  /// Steps of the step trace that start with the prefix.
  static std::vector<std::string> traced(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& step : traced_steps())
      if (step.rfind(prefix, 0) == 0) out.push_back(step);
    return out;
  }
  /// Position of a step in the step trace (-1 when absent).
  static int trace_index(const std::string& step) { return index_in(traced_steps(), step); }

 private:
  static int index_in(const std::vector<std::string>& entries, const std::string& entry) {
    const auto it = std::find(entries.begin(), entries.end(), entry);
    return it == entries.end() ? -1 : static_cast<int>(it - entries.begin());
  }
};

}  // namespace orveld::test
