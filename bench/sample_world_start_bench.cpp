// The wait of a player who starts ./play and a new game: the game's start-up
// (window, settings, display, sound and the start-up load), then the menu's
// New game (the hero-creation screen) and Start (the people's world, quest
// and flame files and its first map with every sprite set), on the headless
// back-end, over the sample data set written beforehand into a scratch
// directory. Beside it, from the same run: reading every file of the set.
// The peak memory of a start is measured in a child process forked for it,
// beside the peak of a child that does nothing.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/cp866.h"
#include "common/state_registry.h"
#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/window.h"
#include "sample_data/sample_data_set.h"
#include "services/game_memory.h"
#include "services/shutdown_request.h"
#include "shell/entry_point.h"
#include "shell/hero_creation.h"
#include "shell/screen_states.h"

namespace orveld {
namespace {

constexpr double kMiB = 1024.0 * 1024.0;

std::string scratch_dir() {
  std::string dir = (std::filesystem::temp_directory_path() / "orveld-bench-XXXXXX").string();
  if (mkdtemp(dir.data()) == nullptr) std::abort();
  return dir;
}

/// The sample set in a scratch directory, removed at the end.
struct SampleSet {
  SampleSet() { sample_data::write_sample_data_set(dir); }
  ~SampleSet() { std::filesystem::remove_all(dir); }
  const std::string dir = scratch_dir();
};

/// Runs the work in a forked child and gives the child's peak resident
/// memory in bytes (which starts from what the child shares with this
/// process), -1 when the work failed.
double peak_memory_of(const std::function<bool()>& work) {
  int answer[2];
  if (pipe(answer) != 0) return -1;
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    close(answer[0]);
    rusage usage{};
    const long peak_kib = work() && getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_maxrss : -1;
    const bool sent = write(answer[1], &peak_kib, sizeof peak_kib) == sizeof peak_kib;
    _exit(sent ? 0 : 1);
  }
  close(answer[1]);
  long peak_kib = -1;
  if (read(answer[0], &peak_kib, sizeof peak_kib) != sizeof peak_kib) peak_kib = -1;
  close(answer[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return peak_kib < 0 ? -1 : static_cast<double>(peak_kib) * 1024.0;
}

/// Every file of the set read into memory.
size_t read_every_file(const std::string& dir) {
  size_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bytes += data.size();
    benchmark::DoNotOptimize(data.data());
  }
  return bytes;
}

/// A fresh program on the headless back-end, its files in dir.
void fresh_program(platform::HeadlessBackend& backend, const std::string& dir) {
  platform::set_backend(&backend);
  reset_all_state();
  platform::set_file_root(dir);
}

/// The start-up and the first map of a new game, as the game runs them;
/// false when the game asked to end instead (fatal_message says why).
bool start_up_and_enter_first_map() {
  if (!start_up(platform::SW_SHOWNORMAL) || quit_requested) return false;
  screen_state = SCREEN_NEW_HERO;  // the menu's New game
  prepare_hero_creation();
  if (quit_requested) return false;
  screen_state = SCREEN_START_GAME;  // Start, with the hero as the screen proposes it
  serve_new_game_start();
  return !quit_requested && screen_state == SCREEN_GAME;
}

void leave_program() {
  reset_all_state();
  platform::set_file_root("");
  platform::set_backend(nullptr);
}

void BM_Baseline_ReadSampleSet(benchmark::State& state) {
  const SampleSet set;
  size_t bytes = 0;
  for (auto _ : state) bytes = read_every_file(set.dir);
  state.counters["set_MiB"] = static_cast<double>(bytes) / kMiB;
}
BENCHMARK(BM_Baseline_ReadSampleSet)->Unit(benchmark::kMillisecond);

void BM_StartUpAndFirstMapOfSampleWorld(benchmark::State& state) {
  const SampleSet set;
  for (auto _ : state) {
    state.PauseTiming();
    platform::HeadlessBackend backend;
    fresh_program(backend, set.dir);
    state.ResumeTiming();
    const bool entered = start_up_and_enter_first_map();
    state.PauseTiming();
    if (!entered) {
      state.SkipWithError(("the sample world did not start: " + cp866_to_utf8(fatal_message)).c_str());
      leave_program();
      return;
    }
    state.counters["pool_used_MiB"] = static_cast<double>(pool_size - pool_free_bytes) / kMiB;
    leave_program();
    state.ResumeTiming();
  }
  // The same process state for both children: one that does nothing, one that starts.
  state.counters["idle_peak_MiB"] = peak_memory_of([] { return true; }) / kMiB;
  state.counters["peak_MiB"] = peak_memory_of([&set] {
                                 platform::HeadlessBackend backend;
                                 fresh_program(backend, set.dir);
                                 return start_up_and_enter_first_map();
                               }) / kMiB;
}
BENCHMARK(BM_StartUpAndFirstMapOfSampleWorld)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orveld
