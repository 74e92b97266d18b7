// Runs random path searches through the fast search and the reference wave
// and reports every case where they differ.
//
//   orveld-path-compare [cases] [seed]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/state_registry.h"
#include "path_compare/path_comparison.h"

int main(int argc, char** argv) {
  const long long cases = argc > 1 ? std::atoll(argv[1]) : 1000000;
  const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 0) : 1;
  orveld::reset_all_state();
  orveld::path_compare::PathComparison comparison(seed);
  const auto began = std::chrono::steady_clock::now();
  long long differences = 0;
  for (long long i = 0; i < cases; ++i) {
    const std::string difference = comparison.run_case();
    if (difference.empty()) continue;
    if (++differences <= 20) std::printf("case %lld: %s\n", i, difference.c_str());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("%lld cases, seed %llu: %lld differences (%.1f s)\n", cases, seed, differences, seconds);
  return differences == 0 ? 0 : 1;
}
