// One world step of the battle map (all 2000 characters: the party, a pack
// chasing it, pairs of packs fighting each other, 974 villagers going to
// their posts, strolling, and one village falling upon another), timed
// step by step over an evolving fight, beside a baseline from the same run:
// a memcpy of the whole character table, made right before each step. Every
// 400 steps the battle is built again from the next seed, outside the timing,
// so that the packs are still fighting. The aim: a median under 1 ms per step
// on one core.
//
// Counters: median_us, p99_us and max_us of the step, over_1ms (the share of
// steps above 1 ms: those with long path searches), baseline_us (median of
// the memcpy) and x_baseline (the medians' ratio).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <vector>

#include "common/state_registry.h"
#include "fixtures/world_scenarios.h"
#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "world/world_step.h"
#include "world/world_tables.h"

namespace {

using namespace orveld;
using Clock = std::chrono::steady_clock;

constexpr int32_t kStepsPerBattle = 400;

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  const size_t at = static_cast<size_t>(p * static_cast<double>(v.size() - 1));
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(at), v.end());
  return v[at];
}

void BM_WorldStep_Battle2000(benchmark::State& state) {
  platform::HeadlessBackend backend;
  platform::set_backend(&backend);
  fixtures::CharacterSprites sprites;
  static std::array<CharacterRecord, kCharacterCount> copy;
  std::vector<double> steps, baselines;
  uint32_t seed = 1;
  int32_t step_in_battle = kStepsPerBattle;
  for (auto _ : state) {
    if (step_in_battle == kStepsPerBattle) {
      reset_all_state();
      fixtures::build_battle_scenario(sprites, seed++);
      step_in_battle = 0;
    }
    ++step_in_battle;
    const auto start = Clock::now();
    std::memcpy(copy.data(), characters.data(), sizeof(copy));
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
    const auto copied = Clock::now();
    run_world_step();
    benchmark::ClobberMemory();
    const auto stepped = Clock::now();
    const double baseline = std::chrono::duration<double>(copied - start).count();
    const double step = std::chrono::duration<double>(stepped - copied).count();
    baselines.push_back(baseline);
    steps.push_back(step);
    state.SetIterationTime(step);
  }
  const double median = percentile(steps, 0.5);
  const double baseline = percentile(baselines, 0.5);
  state.counters["median_us"] = median * 1e6;
  state.counters["p99_us"] = percentile(steps, 0.99) * 1e6;
  state.counters["max_us"] = percentile(steps, 1.0) * 1e6;
  const auto over = std::count_if(steps.begin(), steps.end(), [](double t) { return t > 1e-3; });
  state.counters["over_1ms"] = steps.empty() ? 0 : static_cast<double>(over) / static_cast<double>(steps.size());
  state.counters["baseline_us"] = baseline * 1e6;
  state.counters["x_baseline"] = baseline > 0 ? median / baseline : 0;
  state.SetItemsProcessed(state.iterations() * kCharacterCount);
  reset_all_state();
  platform::set_backend(nullptr);
}
BENCHMARK(BM_WorldStep_Battle2000)->UseManualTime()->Iterations(4000)->Repetitions(3);

}  // namespace
