#pragma once
// Runs of random play, each in a child process of its own with a watchdog:
// a crash, a sanitizer's report, a fatal message, a run whose ticks stop
// coming or one that never reaches the game world in its layout is a
// failure, reported with the seed and the script that plays it again.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "random_play/play_layout.h"

namespace orveld::random_play {

struct Settings {
  uint32_t ticks = 2000;
  /// Runs at the same time.
  uint32_t jobs = 1;
  /// A run that sends no tick for this long has hung.
  uint32_t hang_seconds = 60;
  /// Where the sample world, the scripts and the logs go.
  std::string work_dir;
  /// Keeps the script, log and world of runs that passed too.
  bool keep = false;
  Layout layout = Layout::k640x480;
};

struct Tally {
  uint32_t passed = 0;
  uint32_t failed = 0;  // an exit status other than 0: a sanitizer's report or a fatal message
  uint32_t crashed = 0;
  uint32_t hung = 0;
  // Ended in order, but never reached the game world, or reached it in
  // another layout than the run's.
  uint32_t never_in_game = 0;
  uint32_t ended_early = 0;  // passed, but the game ended before the last tick
  uint64_t ticks = 0;
  bool all_passed() const { return failed == 0 && crashed == 0 && hung == 0 && never_in_game == 0; }
};

/// Plays every seed, writing a line per run and a full report of each
/// failure to `out`.
Tally run_seeds(const std::vector<uint32_t>& seeds, const Settings& settings, std::ostream& out);

/// The paths of a seed's files under the work directory.
std::string script_path(const Settings& settings, uint32_t seed);

}  // namespace orveld::random_play
