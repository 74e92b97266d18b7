/*
 * Holds the palette bank, maps byte offsets to palettes, and registers the bank for reset and
 * state digests.
 */
#include "graphics/palette_bank.h"

#include <cassert>

#include "common/state_registry.h"

namespace orveld {

std::array<uint16_t, kPaletteCount * kPaletteColours> palette_bank;

const uint16_t* palette_at_offset(int32_t offset) {
  assert(is_palette_offset(offset));
  // Offsets count bytes and entries are two bytes wide, so offset 1024 gives entry 512, the start
  // of palette 2.
  return palette_bank.data() + offset / 2;
}

void reset_palette_bank() { palette_bank.fill(0); }

namespace {

void digest_state(StateDigest& d) {
  d.add(palette_bank);
}

const StateEntry kState{"palette_bank", reset_palette_bank, digest_state};

}  // namespace

}  // namespace orveld
