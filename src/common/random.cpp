/*
 * Keeps the generator's single seed, registered as "random", so a reset returns it to 1.
 */
#include "common/random.h"

#include "common/state_registry.h"

namespace orveld {
namespace {
constexpr uint32_t kStartSeed = 1;
uint32_t g_seed = kStartSeed;
}

void random_seed(uint32_t seed) { g_seed = seed; }

int32_t random_next() {
  g_seed = g_seed * 1103515245u + 12345u;
  // Bits 16 to 30 of the new seed give 0 to 32767.
  return static_cast<int32_t>((g_seed >> 16) & 0x7FFF);
}

uint32_t random_state() { return g_seed; }

namespace {

void reset_random() { g_seed = kStartSeed; }

void digest_state(StateDigest& d) {
  d.add(g_seed);
}

const StateEntry kState{"random", reset_random, digest_state};

}  // namespace

}  // namespace orveld
