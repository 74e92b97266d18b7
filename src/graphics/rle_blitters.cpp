/*
 * Binds the shared run-length walk to three pixel operations, each drawing onto the frame with the
 * shared pitch and clip. 8-bit sprites use a palette lookup, 16-bit sprites are copied directly,
 * or 16-bit sprites are blended additively onto the pixels already in the frame.
 */
#include "graphics/rle_blitters.h"

#include "graphics/blend_tables.h"
#include "graphics/blitter_state.h"
#include "graphics/pixel_copy.h"
#include "graphics/rle_blit_engine.h"

namespace orveld {

namespace {

struct DirectColourPixels {
  using Pixel = uint16_t;
  // Each literal pixel takes two payload bytes, so the walk steps the stream two bytes per pixel.
  static constexpr int32_t kPayloadBytes = 2;
  void write(uint16_t* dest, const uint8_t* payload, int64_t count) const {
    copy_pixels(dest, payload, count);
  }
};

struct AdditivePixels {
  using Pixel = uint16_t;
  static constexpr int32_t kPayloadBytes = 2;
  void write(uint16_t* dest, const uint8_t* payload, int64_t count) const {
    // Each result blends the sprite pixel with the frame pixel already there, so what was drawn
    // before changes the outcome.
    for (int64_t i = 0; i < count; ++i) dest[i] = blend_additive_pixel(load_u16(payload + 2 * i), dest[i]);
  }
};

/// The frame as the shared pitch lays it out.
SurfaceView<uint16_t> frame_surface(uint16_t* frame) { return {frame, surface_pitch}; }

}  // namespace

void draw_rle8_sprite(uint16_t* frame, RleSprite sprite, const uint16_t* palette, Point at) {
  rle_blit::blit_rle_sprite(rle_blit::TableLookupPixels<uint16_t>{palette}, sprite, frame_surface(frame), clip_rect, at);
}

void draw_rle16_sprite(uint16_t* frame, RleSprite sprite, Point at) {
  rle_blit::blit_rle_sprite(DirectColourPixels{}, sprite, frame_surface(frame), clip_rect, at);
}

void draw_additive_sprite(uint16_t* frame, RleSprite sprite, Point at) {
  rle_blit::blit_rle_sprite(AdditivePixels{}, sprite, frame_surface(frame), clip_rect, at);
}

}  // namespace orveld
