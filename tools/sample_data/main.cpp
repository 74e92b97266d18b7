// orveld-sample-data DIR: writes the sample data set into DIR (created when
// missing), ready for the game to be started there.

#include <cstdio>
#include <exception>

#include "sample_data/sample_data_set.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  try {
    orveld::sample_data::write_sample_data_set(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
