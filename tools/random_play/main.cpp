// orveld-random-play: random input on the sample world through the headless
// runner, seed after seed, until something breaks.

#include <charconv>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "random_play/random_script.h"
#include "random_play/seed_runs.h"

namespace {

// Printed by --help and, after the reason, following any bad argument.
const char* const kUsage =
    "usage: orveld-random-play [--seeds FIRST-LAST | --seed S] [--ticks N] [--jobs J]\n"
    "                          [--layout 640x480|800x600] [--hang-seconds S] [--work DIR]\n"
    "                          [--keep] [--print]\n"
    "Plays the sample world with random input (the pointer anywhere, both\n"
    "buttons, every key of the game view, other keys, the focus lost and\n"
    "regained), one run per seed, each in a process of its own. A run fails\n"
    "when it crashes, a sanitizer reports, the game stops with a fatal message,\n"
    "no tick comes for a while or it never reaches the game world; the seed,\n"
    "its script and how to play it again are printed.\n"
    "  --seeds A-B       the seeds A to B (default 1-3); --seed S: S alone\n"
    "  --ticks N         ticks per run (default 2000)\n"
    "  --jobs J          runs at the same time (default 1)\n"
    "  --layout L        the display layout, 640x480 (default) or 800x600: each\n"
    "                    run's world gets the settings file that chooses it\n"
    "  --hang-seconds S  a run without a tick for S seconds has hung (default 60)\n"
    "  --work DIR        scripts, logs and worlds (default random-play/)\n"
    "  --keep            keep the files of the runs that passed too\n"
    "  --print           print the script of the one seed and play nothing\n"
    "Exit status: 0 when every run passed, 1 after a failure, 2 for bad arguments.\n";

bool parse_u32(std::string_view text, uint32_t& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The seed range defaults to 1 to 3; settings carries everything else on to run_seeds.
struct Arguments {
  uint32_t first = 1, last = 3;
  bool print = false;
  orveld::random_play::Settings settings;
};

bool parse(const std::vector<std::string>& args, Arguments& a, std::string& error) {
  // Set before the loop so that a --work value replaces it.
  a.settings.work_dir = "random-play";
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // These two flags take no value; the conditional picks which bool to set.
    if (arg == "--keep" || arg == "--print") {
      (arg == "--keep" ? a.settings.keep : a.print) = true;
      continue;
    }
    // Every other argument needs a value after it. A last "--x" is reported as missing its value
    // and any other last word as unknown; a stray word earlier in the list takes the next argument
    // as its value and is then refused as an unknown option.
    if (i + 1 == args.size()) {
      error = arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unknown argument " + arg;
      return false;
    }
    const std::string& value = args[++i];
    bool ok = true;
    if (arg == "--seeds") {
      // The range is split at its first dash, so "5-10" gives 5 and 10; any further dash stays in
      // the second half and fails parse_u32.
      const size_t dash = value.find('-');
      // a.first <= a.last refuses a reversed range such as "9-3"; "5-5" is one seed.
      ok = dash != std::string::npos && parse_u32(value.substr(0, dash), a.first) &&
           parse_u32(value.substr(dash + 1), a.last) && a.first <= a.last;
    } else if (arg == "--seed") {
      ok = parse_u32(value, a.first);
      // Both ends are set, so a later --seed or --seeds replaces the range entirely.
      a.last = a.first;
    } else if (arg == "--ticks") {
      // Zero is refused for ticks, jobs and hang-seconds alike.
      ok = parse_u32(value, a.settings.ticks) && a.settings.ticks > 0;
    } else if (arg == "--jobs") {
      ok = parse_u32(value, a.settings.jobs) && a.settings.jobs > 0;
    } else if (arg == "--hang-seconds") {
      ok = parse_u32(value, a.settings.hang_seconds) && a.settings.hang_seconds > 0;
    } else if (arg == "--layout") {
      ok = orveld::random_play::parse_layout(value, a.settings.layout);
    } else if (arg == "--work") {
      a.settings.work_dir = value;
    } else {
      error = "unknown option " + arg;
      return false;
    }
    if (!ok) {
      error = "bad value '" + value + "' for " + arg;
      return false;
    }
  }
  // With the default range 1-3, --print also needs --seed or a one-seed range.
  if (a.print && a.first != a.last) error = "--print takes one seed";
  return error.empty();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orveld::random_play;
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Help is checked before parsing, so it takes effect even beside bad arguments.
  for (const auto& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
  }
  Arguments a;
  std::string error;
  if (!parse(args, a, error)) {
    std::cerr << "orveld-random-play: " << error << "\n" << kUsage;
    return 2;
  }
  if (a.print) {
    // The script depends only on the seed, tick count and layout; nothing is played or written.
    std::cout << random_script(a.first, a.settings.ticks, a.settings.layout);
    return 0;
  }
  // Resolved against the current directory here, once, before any run starts.
  a.settings.work_dir = std::filesystem::absolute(a.settings.work_dir).string();
  std::vector<uint32_t> seeds;
  // The counter is 64-bit because with last = 4294967295 a 32-bit counter would wrap to 0 and the
  // loop would never end.
  for (uint64_t s = a.first; s <= a.last; ++s) seeds.push_back(static_cast<uint32_t>(s));
  const auto started = std::chrono::steady_clock::now();
  // run_seeds is given std::cout for its own output and returns the totals summarised below.
  const Tally t = run_seeds(seeds, a.settings, std::cout);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << seeds.size() << " seeds, " << t.ticks << " ticks in " << static_cast<int>(seconds)
            << " s: " << t.passed << " passed (" << t.ended_early << " of them ended early), "
            << t.failed << " failed, " << t.crashed << " crashed, " << t.hung << " hung, "
            << t.never_in_game << " never reached the game world\n";
  // The exit status follows all_passed alone; the counts printed above are only a report.
  return t.all_passed() ? 0 : 1;
}
