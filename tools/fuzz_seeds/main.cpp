// orveld-fuzz-seeds DIR: writes the fuzz targets' seed inputs into
// DIR/<target>/ (created when missing).

#include <cstdio>
#include <exception>

#include "fuzz_seeds/fuzz_seeds.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  try {
    orveld::fuzz::write_fuzz_seeds(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
