/*
 * Draws the travel map over the play area and reveals the regions of visited maps.
 * draw_world_map_regions places the picture by display layout, builds a tinted palette for the
 * current map when the regions picture is paletted, and hands everything to draw_visited_regions.
 * That function walks the mask row by row and pair by pair; for each visited run, reveal_run
 * redraws the whole regions picture through a clip one pixel row high. The clip rectangle is
 * shared state, so after the overlay it stays at the last revealed run.
 */
#include "graphics/world_map_regions.h"

#include <algorithm>

#include "graphics/blitter_state.h"
#include "graphics/display_device.h"
#include "graphics/draw_queues.h"
#include "graphics/light_tables.h"
#include "graphics/lit_palette.h"
#include "graphics/palette_bank.h"
#include "graphics/rle_blitters.h"
#include "graphics/travel_map_frame.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

void draw_picture(uint16_t* frame, const uint8_t* sprite, const uint16_t* palette, Point at) {
  // DRAW_RLE16 in the palette slot marks a direct-colour picture; any other palette is used for an
  // 8-bit blit.
  if (palette == DRAW_RLE16)
    draw_rle16_sprite(frame, RleSprite(sprite), at);
  else
    draw_rle8_sprite(frame, RleSprite(sprite), palette, at);
}

bool is_visited(const RegionOverlay& overlay, uint8_t region) {
  // A region beyond the visited list counts as unvisited.
  return region < overlay.visited_maps.size() && overlay.visited_maps[region] != 0;
}

// Reveals columns `from` to `to` of screen row `y` when the region's map is
// visited. The clip stays on the play area, whatever the mask says.
void reveal_run(uint16_t* frame, const RegionOverlay& overlay, Point origin, int32_t y, int32_t from,
                int32_t to, uint8_t region) {
  if (!is_visited(overlay, region)) return;
  const int32_t left = std::max(from, view_left), right = std::min(to, view_right);
  if (y < view_top || y > view_bottom || left > right) return;
  set_clip_rect(left, y, right, y);
  // Regions are map numbers minus 1, so region 4 is current when current_map is 5.
  const bool current = region + 1 == overlay.current_map;
  draw_picture(frame, overlay.regions.sprite, current ? overlay.current_palette : overlay.regions.palette, origin);
}

}  // namespace

void draw_visited_regions(uint16_t* frame, const RegionOverlay& overlay, PixelRect box) {
  const Point origin{box.x, box.y};
  // For example, x 100 and width 502 give 602.
  const int32_t end = box.x + box.width;  // the first column past the picture
  const auto& runs = overlay.mask.runs;
  const int32_t rows = std::min(box.height, static_cast<int32_t>(overlay.mask.rows.size()));
  for (int32_t r = 0; r < rows; ++r) {
    const int32_t first = overlay.mask.rows[static_cast<size_t>(r)];
    if (first < 0) continue;
    const int32_t y = box.y + r;
    int32_t c = box.x;
    // A row never reaches past the picture, even where the mask would.
    for (size_t pair = static_cast<size_t>(first); pair + 1 < runs.size() && c < end; pair += 2) {
      const uint8_t region = runs[pair], count = runs[pair + 1];
      // A zero count stands for the rest of the row, so the reveal reaches view_right and the row
      // ends.
      if (count == 0) {
        reveal_run(frame, overlay, origin, y, c, view_right, region);
        break;
      }
      reveal_run(frame, overlay, origin, y, c, c + count - 1, region);
      c += count;
    }
  }
}

void draw_world_map_regions(uint16_t* frame, const TravelMapMask& mask, std::span<const uint8_t> visited_maps) {
  // Any layout index other than 0 uses the second frame.
  const TravelMapFrame& place = travel_map_frame[display_mode_index == 0 ? 0 : 1];
  const InterfaceImage regions = interface_image(IMAGE_REGION_TINT);
  const uint16_t* current_palette = regions.palette;
  const int32_t palette_offset = interface_images[IMAGE_REGION_TINT].palette;
  // Only a paletted regions picture whose offset names a bank palette is tinted; otherwise the
  // current region uses the picture's own palette.
  if (regions.palette != DRAW_RLE16 && is_palette_offset(palette_offset)) {
    select_light_rows(24, 0, 0);
    current_palette = make_tinted_palette(palette_offset);
  }
  // The whole play area is the clip for the base picture, before any run narrows it.
  set_clip_rect(view_left, view_top, view_right, view_bottom);
  const InterfaceImage map = interface_image(IMAGE_REGION_MAP);
  draw_picture(frame, map.sprite, map.palette, {view_left, view_top});
  draw_visited_regions(frame, {mask, visited_maps, current_map, regions, current_palette},
                       {view_left + place.x, view_top + place.y, place.width, place.height});
}

}  // namespace orveld
