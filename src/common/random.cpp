#include "common/random.h"

namespace orveld {
namespace {
uint32_t g_seed = 1;
}

void random_seed(uint32_t seed) { g_seed = seed; }

int32_t random_next() {
  g_seed = g_seed * 1103515245u + 12345u;
  return static_cast<int32_t>((g_seed >> 16) & 0x7FFF);
}

uint32_t random_state() { return g_seed; }

}  // namespace orveld
