#pragma once
// The travel map's regions: over the travel-map picture, the regions of the
// maps the party has visited are revealed from the picture of all regions
// coloured, the current map's region in red.

#include <cstdint>
#include <span>

#include "graphics/interface_images.h"
#include "graphics/screen_geometry.h"

namespace orveld {

/// The travel-map mask as the overlay reads it: per row of the picture,
/// where its {region, count} pairs start in `runs` (-1: no pairs). The
/// region is a map number - 1; a count of 0 ends the row and stands for the
/// rest of it.
struct TravelMapMask {
  std::span<const int32_t> rows;
  std::span<const uint8_t> runs;
};

/// What the overlay of the visited regions reads.
struct RegionOverlay {
  TravelMapMask mask;
  std::span<const uint8_t> visited_maps;  // byte m - 1 nonzero when map m is known
  int32_t current_map;
  InterfaceImage regions;           // the picture of all regions coloured
  const uint16_t* current_palette;  // what the current map's region is drawn with
};

/// Reveals the regions picture, placed at `box` (its screen corner and
/// size), on every run of the mask that belongs to a visited map: each run
/// is drawn through a clip of its one pixel row, kept within the play area.
void draw_visited_regions(uint16_t* frame, const RegionOverlay& overlay, PixelRect box);

/// Paints the travel-map picture over the play area and reveals the visited
/// maps' regions, the current one with red raised by 24 percent.
void draw_world_map_regions(uint16_t* frame, const TravelMapMask& mask, std::span<const uint8_t> visited_maps);

}  // namespace orveld
