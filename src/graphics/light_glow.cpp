/*
 * Brightens the frame under a light map: each pixel keeps its blue bits through the 0x1F mask, and
 * its green and red are looked up in the bright rows for the map's percentage.
 */
#include "graphics/light_glow.h"

#include "graphics/blitter_state.h"
#include "graphics/light_tables.h"

namespace orveld {

void apply_light_map(uint16_t* frame, const uint8_t* map, Point at, int32_t width, int32_t height) {
  const VisibleSpan cols = visible_span(at.x, width, clip_rect.left, clip_rect.right);
  const VisibleSpan rows = visible_span(at.y, height, clip_rect.top, clip_rect.bottom);
  if (cols.count <= 0 || rows.count <= 0) return;
  // In 5-6-5, green has six bits and red starts at bit 11; in 5-5-5, both have five bits and red
  // starts at bit 10.
  const bool wide_green = light_tables_format == PIXEL_FORMAT_565;
  const uint32_t mid_mask = wide_green ? 0x3F : 0x1F;
  const int32_t high_shift = wide_green ? 11 : 10;
  const SurfaceView<uint16_t> surface{frame, surface_pitch};
  for (int64_t r = 0; r < rows.count; ++r) {
    // Starting at the clipped-off rows and columns keeps each map byte over its own frame pixel.
    const uint8_t* values = map + (rows.skipped + r) * width + cols.skipped;
    uint16_t* pixels = surface.at(at.x + cols.skipped, at.y + rows.skipped + r);
    for (int64_t c = 0; c < cols.count; ++c) {
      const uint8_t v = values[c];
      if (v == 0 || v > kLightPercentLimit) continue;
      const uint32_t p = pixels[c];
      pixels[c] = static_cast<uint16_t>((p & 0x1F) | bright_mid_rows[v][(p >> 5) & mid_mask] |
                                        bright_high_rows[v][(p >> high_shift) & 0x1F]);
    }
  }
}

}  // namespace orveld
