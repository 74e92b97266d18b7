#pragma once
// Copies between the frame and raw 16-bit images of width x height pixels
// (rows width pixels apart), clipped to clip_rect; the frame's rows lie
// surface_pitch pixels apart.

#include <cstdint>

#include "graphics/screen_geometry.h"

namespace orveld {

/// Copies the visible part of a raw image placed at area; pixels of value 0 leave the frame unchanged.
void draw_keyed_image(uint16_t* frame, const uint16_t* image, PixelRect area);

/// Copies the visible part of the frame's rectangle into the same place of a
/// width x height buffer; the buffer's part outside the clip is left alone.
void save_rect(const uint16_t* frame, uint16_t* buffer, PixelRect area);

/// Copies the visible part of the buffer back into the frame (the reverse of save_rect).
void restore_rect(uint16_t* frame, const uint16_t* buffer, PixelRect area);

}  // namespace orveld
