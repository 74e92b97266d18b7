#pragma once
// The long soak: the sample world played headless from a new game, tick by
// tick through the game's own order of work (the world steps with the
// groups' and villages' upkeep, missiles, piles, streaming and every request
// served), the party given random orders, and the world checked every so
// many world steps. A game that ends (the hero dead, the victory pile taken)
// is followed by a new one of the next people.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orveld::soak {

struct SoakOptions {
  int64_t steps = 1'000'000;     // world steps to run
  uint64_t seed = 1;             // of the party's orders and of the game's generator
  int64_t check_every = 1000;    // world steps between two checks
  bool draw_frames = true;       // present each tick's frame, as the window does
  int32_t max_faults = 20;       // the run stops once this many are found
};

struct SoakFault {
  int64_t step;  // world steps run when it was found
  std::string what;
};

struct SoakResult {
  int64_t steps = 0;
  int64_t ticks = 0;
  int64_t checks = 0;
  int32_t games = 0;
  std::vector<SoakFault> faults;
};

/// Writes the sample data set into `dir` and runs the soak there. The
/// head-less back-end must be installed; `before_check`, when given, runs
/// right before each check (tests break the world there).
SoakResult run_soak(const SoakOptions& options, const std::filesystem::path& dir,
                    const std::function<void()>& before_check = {});

}  // namespace orveld::soak
