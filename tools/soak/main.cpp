// orveld-soak: the long soak of the sample world at any size. Prints the
// world steps per second and every fault found, with its step and the seed.
//
//   orveld-soak [--steps N] [--seed S] [--check-every N] [--no-frames]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "economy/money_flows.h"
#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "soak/soak_run.h"

namespace {

// Fills the options from the flags, and fails on an unknown flag or on a flag without its value.
// strtoll gives 0 for text that is not a number, so "--steps abc" yields 0 and the final test
// rejects it.
bool parse(int argc, char** argv, orveld::soak::SoakOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--no-frames") {
      options.draw_frames = false;
    } else if (arg == "--steps" && has_value) {
      options.steps = std::strtoll(argv[++i], nullptr, 10);
    } else if (arg == "--seed" && has_value) {
      options.seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--check-every" && has_value) {
      options.check_every = std::strtoll(argv[++i], nullptr, 10);
    } else {
      return false;
    }
  }
  // Zero or negative counts are refused. The seed is not tested, since any value can seed the run.
  return options.steps > 0 && options.check_every > 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orveld;
  soak::SoakOptions options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: orveld-soak [--steps N] [--seed S] [--check-every N] [--no-frames]\n");
    return 2;
  }
  platform::HeadlessBackend backend;
  platform::set_backend(&backend);
  // mkdtemp replaces the trailing XXXXXX in place, so the string must end in those six characters.
  // Its buffer is writable through data(). If it fails, the program exits with 2, like a usage
  // error.
  std::string dir = (std::filesystem::temp_directory_path() / "orveld-soak-XXXXXX").string();
  if (mkdtemp(dir.data()) == nullptr) return 2;
  const auto start = std::chrono::steady_clock::now();
  const soak::SoakResult result = soak::run_soak(options, dir);
  // Wall time of the whole run, including starting the game and entering every new game. The
  // steps-per-second figure divides by it.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The sample data is deleted before the report, so the report lines only read the result.
  std::filesystem::remove_all(dir);
  for (const soak::SoakFault& f : result.faults)
    std::printf("seed %llu, step %lld: %s\n", static_cast<unsigned long long>(options.seed),
                static_cast<long long>(f.step), f.what.c_str());
  std::printf("seed %llu: %lld world steps (%lld ticks, %d games, %lld checks) in %.1f s, %.0f steps/s, %zu faults\n",
              static_cast<unsigned long long>(options.seed), static_cast<long long>(result.steps),
              static_cast<long long>(result.ticks), result.games, static_cast<long long>(result.checks), seconds,
              static_cast<double>(result.steps) / seconds, result.faults.size());
  std::printf("money brought in (taken out when negative):");
  // money_flows counts over the whole run, across every game. One number is printed per flow
  // index, in index order.
  for (int32_t f = 0; f < kMoneyFlowCount; ++f) std::printf(" %lld", static_cast<long long>(money_flows[f]));
  std::printf("\n");
  // Exits with 1 as soon as any fault was found, so scripts can tell a clean run from one with
  // faults.
  return result.faults.empty() ? 0 : 1;
}
