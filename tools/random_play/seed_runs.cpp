/*
 * Plays each seed of a list in a forked child and sorts how each run ended. run_seeds writes the
 * sample world under the work directory, then SeedPool keeps up to `jobs` children going. start
 * writes the seed's script, clears a Progress slot in an anonymous shared mapping and forks; the
 * child copies the sample world, writes the layout's settings file, replays the script headless
 * and reports each tick into that slot. The parent polls every 50 ms, reaps exited children, kills
 * any whose tick count stops changing for hang_seconds, and finish adds each outcome to the Tally
 * and prints its line.
 */
#include "random_play/seed_runs.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

#include "headless_runner/headless_run.h"
#include "platform/headless/input_script.h"
#include "random_play/random_script.h"
#include "sample_data/sample_data_set.h"
#include "shell/screen_states.h"
#include "world/view.h"

namespace orveld::random_play {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A seed's files share the stem seed-N, so seed 7 gives the world directory seed-7, the log
// seed-7.log and the script seed-7.script.
std::string seed_path(const Settings& settings, uint32_t seed, const char* suffix) {
  return (fs::path(settings.work_dir) / ("seed-" + std::to_string(seed) + suffix)).string();
}
std::string world_path(const Settings& settings, uint32_t seed) {
  return seed_path(settings, seed, "");
}
std::string log_path(const Settings& settings, uint32_t seed) {
  return seed_path(settings, seed, ".log");
}
std::string sample_world_path(const Settings& settings) {
  return (fs::path(settings.work_dir) / "sample-world").string();
}

// What a run tells the pool while it plays, in memory the two processes share.
struct Progress {
  // The last tick number after_tick was given; the parent's watchdog counts any change in it as
  // progress.
  std::atomic<uint32_t> ticks{0};
  std::atomic<uint32_t> game_ticks{0};  // ticks that ended in the game world
  std::atomic<int32_t> screen{SCREEN_STARTING};  // the screen state after the last tick
  // The screen's size at the first tick in the game world.
  std::atomic<int32_t> width_in_game{0}, height_in_game{0};
};

// A file that cannot be opened gives an empty string.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The child's side: plays the seed's script on a fresh copy of the sample
// world with the layout's settings file, its output in the seed's log, and
// leaves with the run's status.
[[noreturn]] void play_in_child(const Settings& settings, uint32_t seed, Progress& progress) {
  const int log = open(log_path(settings, seed).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // std::_Exit leaves at once, without the exit handlers and without flushing the stdio buffers
  // copied from the parent.
  if (log < 0) std::_Exit(3);
  // From here on the child's standard output and error both go into the seed's log.
  dup2(log, STDOUT_FILENO);
  dup2(log, STDERR_FILENO);
  close(log);
  const std::string world = world_path(settings, seed);
  std::error_code ec;
  // A world left by an earlier run of the seed is removed first, and its error is ignored; the
  // error_code overload of copy clears ec on success, so only a failed copy counts.
  fs::remove_all(world, ec);
  fs::copy(sample_world_path(settings), world, fs::copy_options::recursive, ec);
  if (ec) {
    std::cerr << "cannot copy the sample world to " << world << ": " << ec.message() << "\n";
    std::exit(3);
  }
  const std::vector<uint8_t> cfg = settings_file_of(settings.layout);
  // Written over any ORVELD.CFG the copy brought; a failed open or write leaves the stream false.
  if (!(std::ofstream(fs::path(world) / "ORVELD.CFG", std::ios::binary)
            .write(reinterpret_cast<const char*>(cfg.data()), static_cast<std::streamsize>(cfg.size())))) {
    std::cerr << "cannot write the settings file in " << world << "\n";
    std::exit(3);
  }
  std::vector<platform::ScriptEvent> events;
  std::string error;
  // The script the parent wrote in SeedPool::start before forking.
  if (!platform::parse_input_script(read_file(script_path(settings, seed)), events, error)) {
    std::cerr << "bad script: " << error << "\n";
    std::exit(3);
  }
  runner::Options options;
  options.dir = world;
  options.ticks = settings.ticks;
  // The fixed start time makes the seed replay the same run, as the report's --time does.
  options.have_time = true;
  options.time = start_time(seed);
  const auto after_tick = [&](uint32_t tick) {
    progress.ticks.store(tick, std::memory_order_relaxed);
    // fetch_add returning 0 marks the first tick in the game world, the only one whose screen size
    // is stored.
    if (screen_state == SCREEN_GAME && progress.game_ticks.fetch_add(1, std::memory_order_relaxed) == 0) {
      progress.width_in_game.store(screen_width, std::memory_order_relaxed);
      progress.height_in_game.store(screen_height, std::memory_order_relaxed);
    }
    progress.screen.store(screen_state, std::memory_order_relaxed);
  };
  const int status = runner::run_headless(options, events, after_tick, std::cout, std::cerr);
  std::cout.flush();
  std::exit(status);  // through the exit handlers, where the leak checker reports
}

// The parent's record of a live child; last_progress starts at `started`, so a child that never
// sends a tick is also timed out.
struct Running {
  pid_t pid;
  uint32_t seed;
  size_t slot;
  uint32_t ticks_seen = 0;
  Clock::time_point started = Clock::now();
  Clock::time_point last_progress = started;
};

// The last lines of a file.
std::string tail_of(const std::string& path, size_t lines) {
  // Keeps at most `lines` lines, dropping the oldest as each new one comes; each kept line is
  // indented behind a bar for the report.
  std::deque<std::string> last;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    last.push_back(line);
    if (last.size() > lines) last.pop_front();
  }
  std::string text;
  for (const auto& line : last) text += "    | " + line + "\n";
  return text;
}

class SeedPool {
 public:
  SeedPool(const Settings& settings, std::ostream& out) : settings_(settings), out_(out) {
    // Shared rather than private, so the counters a forked child writes are seen by the parent;
    // placement new constructs each Progress in the raw mapping.
    void* shared = mmap(nullptr, sizeof(Progress) * settings.jobs, PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
      std::perror("orveld-random-play: mmap");
      std::exit(3);
    }
    progress_ = static_cast<Progress*>(shared);
    for (uint32_t i = 0; i < settings.jobs; ++i) new (&progress_[i]) Progress();
    free_slots_.resize(settings.jobs, true);
  }
  ~SeedPool() { munmap(progress_, sizeof(Progress) * settings_.jobs); }

  Tally run(const std::vector<uint32_t>& seeds) {
    size_t next = 0;
    // With jobs 2 and seeds {5, 6, 7}, 5 and 6 start at once and 7 starts on the first pass after
    // one of them is reported.
    while (next < seeds.size() || !running_.empty()) {
      while (next < seeds.size() && running_.size() < settings_.jobs) start(seeds[next++]);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      for (size_t i = 0; i < running_.size();) {
        if (check(running_[i])) {
          free_slots_[running_[i].slot] = true;
          // i is not advanced here, since the erase moves the next run into place i.
          running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
          ++i;
        }
      }
    }
    return tally_;
  }

 private:
  void start(uint32_t seed) {
    {
      // The block closes the stream before the fork, so the child reads the whole script.
      std::ofstream script(script_path(settings_, seed), std::ios::binary);
      script << random_script(seed, settings_.ticks, settings_.layout);
    }
    size_t slot = 0;
    while (!free_slots_[slot]) ++slot;
    free_slots_[slot] = false;
    // Constructing anew zeroes the counters, so the new run is not judged by its slot's last
    // ticks.
    new (&progress_[slot]) Progress();  // the slot's last run is over
    // Flushed before fork, or text buffered in the parent would be written a second time by the
    // child.
    out_.flush();
    std::cout.flush();
    const pid_t pid = fork();
    if (pid < 0) {
      std::perror("orveld-random-play: fork");
      std::exit(3);
    }
    if (pid == 0) play_in_child(settings_, seed, progress_[slot]);
    running_.push_back({pid, seed, slot});
  }

  // True when the run is over (and reported).
  bool check(Running& run) {
    const uint32_t ticks = progress_[run.slot].ticks.load(std::memory_order_relaxed);
    const auto now = Clock::now();
    if (ticks != run.ticks_seen) {
      run.ticks_seen = ticks;
      run.last_progress = now;
    }
    int status = 0;
    // With WNOHANG a child still running returns 0 and is checked again on the next pass.
    if (waitpid(run.pid, &status, WNOHANG) == run.pid) {
      finish(run, status, false);
      return true;
    }
    if (now - run.last_progress < std::chrono::seconds(settings_.hang_seconds)) return false;
    kill(run.pid, SIGKILL);
    // The blocking waitpid reaps the killed child, so no zombie is left behind.
    waitpid(run.pid, &status, 0);
    finish(run, status, true);
    return true;
  }

  void finish(const Running& run, int status, bool hung) {
    // The child is gone, so these counters are final. The first matching case names the failure:
    // hung, a signal, a non-zero exit, no game ticks, then the wrong screen size; an empty `what`
    // is a pass.
    const Progress& progress = progress_[run.slot];
    const uint32_t ticks = progress.ticks.load(std::memory_order_relaxed);
    const uint32_t game_ticks = progress.game_ticks.load(std::memory_order_relaxed);
    const int32_t width = progress.width_in_game.load(std::memory_order_relaxed);
    const int32_t height = progress.height_in_game.load(std::memory_order_relaxed);
    const std::string entered_at = std::to_string(width) + " x " + std::to_string(height);
    const ScreenLayout& screen = screen_of(settings_.layout);
    // A run that never reached the game reads 0 x 0 here, but the game_ticks case is taken first.
    const bool in_layout = width == screen.width && height == screen.height;
    tally_.ticks += ticks;
    const double seconds = std::chrono::duration<double>(Clock::now() - run.started).count();
    std::string what;
    if (hung) {
      ++tally_.hung;
      what = "hung: no tick for " + std::to_string(settings_.hang_seconds) + " s";
    } else if (WIFSIGNALED(status)) {
      ++tally_.crashed;
      what = "crashed: signal " + std::to_string(WTERMSIG(status));
    } else if (WEXITSTATUS(status) != 0) {
      ++tally_.failed;
      what = "failed: exit status " + std::to_string(WEXITSTATUS(status));
    } else if (game_ticks == 0) {
      // Its input never got past the menus (the opening's clicks missed their
      // buttons): the run played none of the game.
      ++tally_.never_in_game;
      what = "never reached the game world (screen state " +
             std::to_string(progress.screen.load(std::memory_order_relaxed)) + " at the end)";
    } else if (!in_layout) {
      // A run in the wrong layout is counted with those that never reached the game.
      ++tally_.never_in_game;
      what = "reached the game world at " + entered_at + ", not in its layout";
    }
    out_ << "seed " << run.seed << ": " << (what.empty() ? "passed" : what) << " after " << ticks
         << " ticks (" << game_ticks << " in the game world";
    if (game_ticks > 0) out_ << ", entered at " << entered_at;
    // Rounded to whole seconds: 2.6 s prints as 3, 2.4 s as 2.
    out_ << "), " << static_cast<int>(seconds + 0.5) << " s";
    // Only a pass can end early: 1500 of 2000 ticks still passes, but is also counted here.
    if (what.empty() && ticks < settings_.ticks) {
      ++tally_.ended_early;
      out_ << " (the game ended early)";
    }
    out_ << "\n";
    if (what.empty()) {
      ++tally_.passed;
      // Failed runs always keep their files, which the report's replay commands name.
      if (!settings_.keep) remove_files(run.seed);
      return;
    }
    const std::string script = script_path(settings_, run.seed);
    out_ << "  script: " << script << "\n"
         << "  log:    " << log_path(settings_, run.seed) << "\n"
         << "  again:  orveld-random-play --seed " << run.seed << " --ticks " << settings_.ticks
         << " --layout " << layout_name(settings_.layout) << "\n"
         << "     or:  orveld-headless " << world_path(settings_, run.seed) << " --script "
         << script << " --ticks " << settings_.ticks << " --time " << start_time_text(run.seed)
         << "\n"
         << "  (on a fresh copy of the sample world, orveld-sample-data DIR, with the run's "
            "ORVELD.CFG)\n"
         << "  the log's end:\n"
         << tail_of(log_path(settings_, run.seed), 40);
  }

  void remove_files(uint32_t seed) {
    // Errors are ignored: a file already gone is no failure.
    std::error_code ec;
    fs::remove_all(world_path(settings_, seed), ec);
    fs::remove(log_path(settings_, seed), ec);
    fs::remove(script_path(settings_, seed), ec);
  }

  // Held by reference, so the Settings given to run_seeds must outlive the pool.
  const Settings& settings_;
  std::ostream& out_;
  Progress* progress_ = nullptr;
  std::vector<bool> free_slots_;
  std::vector<Running> running_;
  Tally tally_;
};

}  // namespace

std::string script_path(const Settings& settings, uint32_t seed) {
  return seed_path(settings, seed, ".script");
}

Tally run_seeds(const std::vector<uint32_t>& seeds, const Settings& settings, std::ostream& out) {
  std::error_code ec;
  // The sample world is written afresh on each call, copied by every child, and removed once all
  // runs are over.
  fs::create_directories(settings.work_dir, ec);
  const std::string sample = sample_world_path(settings);
  fs::remove_all(sample, ec);
  sample_data::write_sample_data_set(sample);
  SeedPool pool(settings, out);
  const Tally tally = pool.run(seeds);
  fs::remove_all(sample, ec);
  return tally;
}

}  // namespace orveld::random_play
