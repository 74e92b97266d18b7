/*
 * Keeps one recoloured copy of each bank palette in slot offset / kPaletteBytes, tagged with what
 * made it. get_lit_palette rebuilds a slot only when the ambient light differs from its tag.
 * make_tinted_palette always rebuilds with the current rows and tags the slot kTintedTag, so the
 * next lit request for that palette rebuilds it.
 */
#include "graphics/lit_palette.h"

#include "common/state_registry.h"
#include "graphics/light_tables.h"
#include "graphics/world_view.h"

namespace orveld {

std::array<std::array<uint16_t, kPaletteColours>, kPaletteCount> lit_palette_cache{};
std::array<uint32_t, kPaletteCount> lit_palette_tags{};

// A palette is recoloured once per change of the light, not per pixel.
const uint16_t* get_lit_palette(int32_t palette_offset) {
  // An offset that names no bank palette is served as palette 0, in slot 0.
  if (!is_palette_offset(palette_offset)) palette_offset = 0;
  // Neutral light returns the bank palette itself and leaves the cache as it is.
  if (ambient_light == 0) return palette_at_offset(palette_offset);
  const int32_t slot = palette_offset / kPaletteBytes;
  auto& cached = lit_palette_cache[slot];
  const uint32_t tag = static_cast<uint32_t>(ambient_light);
  // After reset every tag is 0, which no nonzero light matches, so each slot is built on first
  // use.
  if (lit_palette_tags[slot] != tag) {
    lit_palette_tags[slot] = tag;
    recolour_palette(palette_at_offset(palette_offset), cached.data(), light_rows_for(ambient_light));
  }
  return cached.data();
}

const uint16_t* make_tinted_palette(int32_t palette_offset) {
  if (!is_palette_offset(palette_offset)) return palette_at_offset(0);
  const int32_t slot = palette_offset / kPaletteBytes;
  lit_palette_tags[slot] = kTintedTag;
  recolour_palette(palette_at_offset(palette_offset), lit_palette_cache[slot].data(), current_light_rows);
  return lit_palette_cache[slot].data();
}

void reset_lit_palettes() {
  for (auto& palette : lit_palette_cache) palette.fill(0);
  lit_palette_tags.fill(0);
}

namespace {

void digest_state(StateDigest& d) { d.add_all(lit_palette_cache, lit_palette_tags); }

const StateEntry kState{"lit_palette", reset_lit_palettes, digest_state};

}  // namespace

}  // namespace orveld
