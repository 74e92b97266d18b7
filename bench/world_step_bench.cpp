// One world step of the battle map (all 2000 characters: the party, a pack
// of ants chasing it, pairs of packs fighting each other, 974 villagers
// going to their posts, strolling, and one village falling upon another),
// timed step by step over an evolving fight, beside a baseline from the same
// run: a memcpy of the whole character table, made right before each step.
// Every 400 steps the battle is built again from the next seed, outside the
// timing, so that the packs are still fighting.
//
// Two battles:
// - Battle2000: the usual one, each pair of packs at home in its own block
//   of the map; the ants hunt the party. Aims: a median under 100 us, p99
//   under 0.5 ms, max under 1.5 ms a step.
// - Battle2000_WholeMapHunt: every pack ranges over the whole grid, so from
//   the first group upkeep on all 17 packs hunt the party across the map:
//   every chase a long path search. The worst case; aim: a median under
//   600 us.
//
// Counters: median_us, p99_us and max_us of the step, over_1ms (the share of
// steps above 1 ms: those with long path searches), baseline_us (median of
// the memcpy) and x_baseline (the medians' ratio).
//
// BattleDigests is no timing: it runs the same steps of both battles and
// gives the digest of the world after every step folded into one
// (digest_hi, digest_lo), so that two builds can show they play the same
// battles (bench/compare_world_step.sh).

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
constexpr int32_t kStepsPerRun = 4000;

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  const size_t at = static_cast<size_t>(p * static_cast<double>(v.size() - 1));
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(at), v.end());
  return v[at];
}

// The battles of a run, one after another from seed 1, kStepsPerBattle
// steps each.
class Battles {
 public:
  explicit Battles(fixtures::BattleRanges ranges) : ranges_(ranges) { platform::set_backend(&backend_); }
  ~Battles() {
    reset_all_state();
    platform::set_backend(nullptr);
  }

  // Builds the next battle when the last one has run its steps.
  void prepare_step() {
    if (step_in_battle_ == kStepsPerBattle) {
      reset_all_state();
      fixtures::build_battle_scenario(sprites_, seed_++, ranges_);
      step_in_battle_ = 0;
    }
    ++step_in_battle_;
  }

 private:
  platform::HeadlessBackend backend_;
  fixtures::CharacterSprites sprites_;
  fixtures::BattleRanges ranges_;
  uint32_t seed_ = 1;
  int32_t step_in_battle_ = kStepsPerBattle;
};

void run_battle(benchmark::State& state, fixtures::BattleRanges ranges) {
  Battles battles(ranges);
  static std::array<CharacterRecord, kCharacterCount> copy;
  std::vector<double> steps, baselines;
  for (auto _ : state) {
    battles.prepare_step();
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
}

void BM_WorldStep_Battle2000(benchmark::State& state) { run_battle(state, fixtures::BattleRanges::kOwnBlocks); }
BENCHMARK(BM_WorldStep_Battle2000)->UseManualTime()->Iterations(kStepsPerRun)->Repetitions(3);

void BM_WorldStep_Battle2000_WholeMapHunt(benchmark::State& state) {
  run_battle(state, fixtures::BattleRanges::kWholeGrid);
}
BENCHMARK(BM_WorldStep_Battle2000_WholeMapHunt)->UseManualTime()->Iterations(kStepsPerRun)->Repetitions(3);

void BM_WorldStep_BattleDigests(benchmark::State& state) {
  StateDigest folded;
  for (auto _ : state) {
    for (const auto ranges : {fixtures::BattleRanges::kOwnBlocks, fixtures::BattleRanges::kWholeGrid}) {
      Battles battles(ranges);
      for (int32_t step = 0; step < kStepsPerRun; ++step) {
        battles.prepare_step();
        run_world_step();
        folded.add(fixtures::world_digest());
      }
    }
  }
  state.counters["digest_hi"] = static_cast<double>(folded.value() >> 32);
  state.counters["digest_lo"] = static_cast<double>(folded.value() & 0xFFFFFFFFu);
}
BENCHMARK(BM_WorldStep_BattleDigests)->Iterations(1);

}  // namespace
