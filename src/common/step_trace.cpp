/*
 * Records the tick's steps in a fixed array inside one file-scope trace. Each trace_step overload
 * packs its name and up to two arguments into a Step and hands it to note. Readers, the observer
 * and the state digest all turn a step into text through step_text. enable_step_trace empties the
 * trace before setting the flag, so a trace switched on starts from nothing.
 */
#include "common/step_trace.h"

#include <array>

#include "common/state_registry.h"

namespace orveld {
namespace {

struct Step {
  const char* name;
  std::array<int32_t, 2> args;
  int arg_count;
};

struct StepTrace {
  bool on = false;
  std::array<Step, kStepTraceSize> steps{};
  size_t count = 0;
  size_t dropped = 0;
  std::function<void(const std::string&)> observer;
};
StepTrace g_trace;

std::string step_text(const Step& step) {
  std::string text = step.name;
  for (int i = 0; i < step.arg_count; ++i) {
    // A space comes before the first argument and a comma before the second, so name "hit" with 3
    // and 7 gives "hit 3,7".
    text += i == 0 ? ' ' : ',';
    text += std::to_string(step.args[static_cast<size_t>(i)]);
  }
  return text;
}

void note(const Step& step) {
  if (!g_trace.on) return;
  if (g_trace.count < kStepTraceSize)
    g_trace.steps[g_trace.count++] = step;
  else
    ++g_trace.dropped;
  // The observer runs even for a dropped step. It runs after the step is stored, so a traced_steps
  // call inside it already sees this step.
  if (g_trace.observer) g_trace.observer(step_text(step));
}

}  // namespace

void trace_step(const char* name) { note({name, {0, 0}, 0}); }
void trace_step(const char* name, int32_t arg) { note({name, {arg, 0}, 1}); }
void trace_step(const char* name, int32_t arg1, int32_t arg2) { note({name, {arg1, arg2}, 2}); }

void enable_step_trace(bool on) {
  clear_step_trace();
  g_trace.on = on;
}

std::vector<std::string> traced_steps() {
  std::vector<std::string> out;
  for (size_t i = 0; i < g_trace.count; ++i) out.push_back(step_text(g_trace.steps[i]));
  return out;
}

size_t dropped_steps() { return g_trace.dropped; }

// The flag and the observer stay as they are; reset_step_trace is what clears those.
void clear_step_trace() {
  g_trace.count = 0;
  g_trace.dropped = 0;
}

void set_step_observer(std::function<void(const std::string&)> observer) {
  g_trace.observer = std::move(observer);
}

void reset_step_trace() { g_trace = StepTrace{}; }

namespace {

void digest_state(StateDigest& d) {
  d.add_all(g_trace.on, g_trace.count, g_trace.dropped);
  for (size_t i = 0; i < g_trace.count; ++i) d.add_string(step_text(g_trace.steps[i]));
  d.add(static_cast<uint8_t>(g_trace.observer != nullptr));
}

const StateEntry kState{"step_trace", reset_step_trace, digest_state};

}  // namespace

}  // namespace orveld
