#pragma once
// Run-length hotspot masks: a zone value for every pixel of the interface in
// each display layout, and for every pixel of the travel-map picture.
//
// A mask has a row table with one entry per pixel row: -1 for a row without
// zones (value 0 everywhere), otherwise the byte offset of the row's runs.
// The runs are pairs of bytes (zone value, run length) covering x from 0
// onward; a pair with length 0 covers the rest of the row and ends it.
//
// The masks are made when first asked for, from the zones' rectangles
// painted in table order: where two rectangles overlap, the later zone wins.

#include <cstdint>
#include <span>
#include <vector>

namespace orveld {

struct HotspotMask {
  int32_t width;  // pixels the rectangles were painted on
  std::vector<int32_t> rows;
  std::vector<uint8_t> runs;
};

/// A zone's rectangle, bounds inclusive.
struct HotspotZoneBox {
  uint8_t value;
  int32_t x0, y0, x1, y1;
};

/// Paints the boxes in order on a width x height field of zeros (a later box
/// wins where two overlap) and run-length codes it.
HotspotMask build_hotspot_mask(int32_t width, int32_t height, std::span<const HotspotZoneBox> boxes);

/// The zone value at (x, y). y must lie inside the mask's rows (any other y
/// gives 0); x is not bounded: past the last run it is the final pair's value.
uint8_t get_hit_zone(int32_t x, int32_t y, const HotspotMask& mask);

/// The interface mask of a display layout (0 = 640 x 480, 1 = 800 x 600).
const HotspotMask& interface_hotspot_mask(int layout);

/// The travel-map mask, relative to the travel-map picture: value v is the
/// place of map v + 1. Every row has runs (no -1 rows).
const HotspotMask& travel_map_hotspot_mask();

/// Where the travel-map picture lies, relative to the play area's origin.
struct TravelMapFrame {
  int32_t x, y, width, height;
};
inline constexpr TravelMapFrame travel_map_frame[2] = {{13, 13, 502, 361}, {80, 60, 502, 361}};

/// The maps that have a place on the travel map.
inline constexpr uint8_t travel_map_places[30] = {1,  3,  4,  5,  7,  10, 11, 12, 14, 15,
                                                  16, 17, 19, 20, 22, 23, 24, 25, 27, 28,
                                                  29, 30, 32, 33, 35, 36, 37, 38, 39, 40};

}  // namespace orveld
