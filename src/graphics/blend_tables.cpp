#include "graphics/blend_tables.h"

#include "common/state_registry.h"

namespace orveld {

std::array<uint8_t, 65536> blend_weight_table;
std::array<uint16_t, 65536> blend_red_green_table;
std::array<uint16_t, 1024> blend_blue_table;

namespace {

/// A field value times w / 32 with its lowest bit dropped, as red and green are kept.
constexpr uint32_t scaled_even(uint32_t field, uint32_t w, uint32_t field_mask) {
  return ((field * w) >> 5) & field_mask;
}

}  // namespace

void build_blend_tables(PixelFormat format) {
  const bool wide_green = format == PIXEL_FORMAT_565;
  reset_blend_tables();  // entries that no colour reaches stay 0

  for (uint32_t b = 0; b < 32; ++b)
    for (uint32_t w = 0; w < 32; ++w) blend_blue_table[(b << 5) + w] = static_cast<uint16_t>((b * w) >> 5);

  // Ascending order matters: a later colour with the same premultiplied value wins.
  const uint32_t colour_count = wide_green ? 65536 : 32768;
  for (uint32_t c = 0; c < colour_count; ++c) {
    const PremultipliedColour p = premultiply_colour(static_cast<uint16_t>(c), format);
    blend_weight_table[p.colour] = static_cast<uint8_t>(64 - 2 * p.brightness);
  }

  const uint32_t red_shift = wide_green ? 11 : 10;
  const uint32_t green_levels = wide_green ? 64 : 32;
  const uint32_t green_mask = wide_green ? 0x3E : 0x1E;
  for (uint32_t r = 0; r < 32; ++r)
    for (uint32_t g = 0; g < green_levels; ++g)
      for (uint32_t w = 0; w < 32; ++w)
        blend_red_green_table[(r << red_shift) + (g << 5) + w] =
            static_cast<uint16_t>((scaled_even(r, w, 0x1E) << red_shift) + (scaled_even(g, w, green_mask) << 5));
}

void reset_blend_tables() {
  blend_weight_table.fill(0);
  blend_red_green_table.fill(0);
  blend_blue_table.fill(0);
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(blend_weight_table, blend_red_green_table, blend_blue_table);
}

const StateEntry kState{"blend_tables", reset_blend_tables, digest_state};

}  // namespace

}  // namespace orveld
