#pragma once
// What a pile looks like on the ground: the interface picture chosen for it
// and where that picture is drawn on its cell.

#include <cstdint>

#include "economy/ground_pile_record.h"

namespace orveld {

inline constexpr uint16_t IMAGE_PILE_ARROWS = 153;  // a single bundle of arrows
inline constexpr uint16_t IMAGE_PILE_HEAP = 163;    // gold, several items, or no better picture

/// The interface image slot drawn for a pile.
uint16_t get_pile_image(const GroundPileRecord& pile);

/// Width and height of an interface picture in pixels.
struct PictureSize {
  int32_t width = 0;
  int32_t height = 0;
};
using PictureMeasure = PictureSize (*)(int32_t slot);

/// The interface pictures belong to the graphics, which hand over how to
/// measure them; until then every picture measures 0 x 0. Answers the
/// measure it replaces.
PictureMeasure set_pile_picture_measure(PictureMeasure measure);

/// Centres the pile's picture on its cell: `draw_x`, `draw_y`.
void place_pile_picture(GroundPileRecord& pile);

}  // namespace orveld
