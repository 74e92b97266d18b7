#pragma once
// Run-length hotspot masks: a zone value for every pixel of the interface in
// each display layout, and for every pixel of the travel-map picture.
//
// A mask has a row table with one entry per pixel row: -1 for a row without
// zones (value 0 everywhere), otherwise the byte offset of the row's runs.
// The runs are pairs of bytes (zone value, run length) covering x from 0
// onward; a pair with length 0 covers the rest of the row and ends it.
//
// The masks are made when first asked for, from the zones' boxes painted
// in table order: where two boxes overlap, the later zone wins, except
// between round zones (the side panel's buttons), which the round shapes
// inside their boxes decide.

#include <cstdint>
#include <span>
#include <vector>

#include "graphics/travel_map_frame.h"

namespace orveld {

struct HotspotMask {
  int32_t width;  // pixels the rectangles were painted on
  std::vector<int32_t> rows;
  std::vector<uint8_t> runs;
};

/// A zone's box, bounds inclusive. A round zone stands for a round button:
/// the ellipse inscribed in its box.
struct HotspotZoneBox {
  uint8_t value;
  int32_t x0, y0, x1, y1;
  bool round = false;
};

/// 1 when the pixel lies inside the ellipse inscribed in the box (pixel
/// centres against the box's outer edges).
bool inside_zone_ellipse(const HotspotZoneBox& box, int32_t x, int32_t y);

/// Paints the boxes on a width x height field of zeros and run-length codes
/// it. Boxes are painted in order, a later one winning where two overlap;
/// a pixel in the boxes of round zones goes to the one whose ellipse it lies
/// deepest in, or nearest to when it lies in none: the round shapes decide
/// where boxes overlap, and each round zone keeps the rest of its box that
/// no other zone's shape covers.
HotspotMask build_hotspot_mask(int32_t width, int32_t height, std::span<const HotspotZoneBox> boxes);

/// The zone value at (x, y). y must lie inside the mask's rows (any other y
/// gives 0); x is not bounded: past the last run it is the final pair's value.
uint8_t get_hit_zone(int32_t x, int32_t y, const HotspotMask& mask);

/// The interface mask of a display layout (0 = 640 x 480, 1 = 800 x 600).
const HotspotMask& interface_hotspot_mask(int layout);

/// The round zones of the seven side-panel buttons (values 1 to 7, button
/// b answering zone b + 1) in a layout; their pictures draw the same shapes.
std::span<const HotspotZoneBox> side_panel_button_zones(int layout);

/// The travel-map mask, relative to the travel-map picture: value v is the
/// place of map v + 1. Every row has runs (no -1 rows).
const HotspotMask& travel_map_hotspot_mask();

/// The maps that have a place on the travel map.
inline constexpr uint8_t travel_map_places[30] = {1,  3,  4,  5,  7,  10, 11, 12, 14, 15,
                                                  16, 17, 19, 20, 22, 23, 24, 25, 27, 28,
                                                  29, 30, 32, 33, 35, 36, 37, 38, 39, 40};

}  // namespace orveld
