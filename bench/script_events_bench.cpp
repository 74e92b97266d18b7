// The headless back-end's scripted input over a long run: the same 10,000
// ticks driven by a short script and by one ten times longer, in the shape
// of the game's message loop (messages drained, a tick when it falls due,
// otherwise the clock jumps to the next moment). The events are spread over
// the whole run, half by tick and half by the clock, so the long script
// hands over ten times the messages; what must not grow with its length is
// the cost of looking for the events that are due.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "common/state_registry.h"
#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/messages.h"
#include "platform/window.h"

namespace orveld {
namespace {

constexpr uint32_t kTicks = 10000;
constexpr uint32_t kTickMs = 100;

int32_t quiet_proc(platform::WindowHandle w, uint32_t m, uint32_t wp, int32_t lp) {
  return platform::default_window_proc(w, m, wp, lp);
}

// `events` key presses spread evenly over the run, every other one by the clock.
void schedule_spread(platform::HeadlessBackend& backend, uint32_t events) {
  for (uint32_t i = 0; i < events; ++i) {
    platform::ScriptEvent e;
    const uint64_t tick = uint64_t{i} * kTicks / events;
    e.when = i % 2 == 0 ? platform::ScriptEvent::When::at_tick : platform::ScriptEvent::When::at_ms;
    e.at = static_cast<uint32_t>(e.when == platform::ScriptEvent::When::at_tick ? tick
                                                                              : tick * kTickMs + 7);
    e.message = platform::WM_KEYDOWN;
    e.wparam = 0x41 + i % 26;
    backend.schedule(e);
  }
}

void BM_ScriptedRun(benchmark::State& state) {
  const auto events = static_cast<uint32_t>(state.range(0));
  uint64_t messages = 0;
  for (auto _ : state) {
    state.PauseTiming();
    reset_all_state();
    platform::HeadlessBackend backend;
    platform::set_backend(&backend);
    platform::register_window_class({0, quiet_proc, "", "Bench"});
    const platform::WindowHandle window =
        platform::create_window(0, "Bench", "Bench", 0, 0, 0, 640, 480);
    backend.set_auto_advance(true);
    state.ResumeTiming();
    schedule_spread(backend, events);
    uint32_t next_tick = kTickMs;
    platform::Message m;
    while (backend.ticks_sent() < kTicks) {
      if (platform::peek_message(m)) {
        ++messages;
        continue;
      }
      if (static_cast<int32_t>(backend.time_ms() - next_tick) >= 0) {
        next_tick += kTickMs;
        backend.tick_sent();
      } else {
        backend.idle(next_tick);
      }
    }
    state.PauseTiming();
    platform::destroy_window(window);
    platform::set_backend(nullptr);
    state.ResumeTiming();
  }
  state.counters["messages"] = benchmark::Counter(static_cast<double>(messages),
                                                  benchmark::Counter::kAvgIterations);
  state.counters["per_tick_ns"] = benchmark::Counter(
      static_cast<double>(kTicks), benchmark::Counter::kIsIterationInvariantRate |
                                       benchmark::Counter::kInvert);
}
// The short script and the one ten times longer, over the same ticks.
BENCHMARK(BM_ScriptedRun)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orveld
