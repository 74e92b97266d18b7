/*
 * Copies rectangles of raw 16-bit pixels between the frame and an image or buffer whose rows lie
 * width pixels apart. A shared row walker clips the rectangle once. It then passes each visible
 * row's frame offset, image offset and pixel count to a copy. The keyed draw skips zero pixels,
 * while save and restore copy whole visible rows with copy_pixels.
 */
#include "graphics/rect_blitters.h"

#include "graphics/blitter_state.h"
#include "graphics/pixel_copy.h"

namespace orveld {

namespace {

/// Calls copy_row(frame_offset, image_offset, count) for each visible row of
/// area, with the offsets of its first visible pixel in the frame and in the image.
template <typename CopyRow>
void for_each_visible_row(PixelRect area, CopyRow copy_row) {
  const VisibleSpan rows = visible_span(area.y, area.height, clip_rect.top, clip_rect.bottom);
  const VisibleSpan columns = visible_span(area.x, area.width, clip_rect.left, clip_rect.right);
  // Nothing is touched when the rectangle lies wholly outside the clip in either direction.
  if (rows.count <= 0 || columns.count <= 0) return;
  for (int64_t r = rows.skipped; r < rows.skipped + rows.count; ++r) {
    // Frame rows lie surface_pitch apart and image rows lie width apart. For example, with area at
    // (10, 20), 5 columns skipped and row 3, the frame offset is 23 x pitch + 15 and the image
    // offset is 3 x width + 5.
    const int64_t frame_offset = (area.y + r) * surface_pitch + area.x + columns.skipped;
    const int64_t image_offset = r * area.width + columns.skipped;
    copy_row(frame_offset, image_offset, columns.count);
  }
}

}  // namespace

void draw_keyed_image(uint16_t* frame, const uint16_t* image, PixelRect area) {
  for_each_visible_row(area, [&](int64_t frame_offset, int64_t image_offset, int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
      const uint16_t pixel = image[image_offset + i];
      // Zero is the key value, so a pixel of 0 (black in both formats) can never be written by
      // this copy.
      if (pixel != 0) frame[frame_offset + i] = pixel;
    }
  });
}

void save_rect(const uint16_t* frame, uint16_t* buffer, PixelRect area) {
  for_each_visible_row(area, [&](int64_t frame_offset, int64_t buffer_offset, int64_t count) {
    copy_pixels(buffer + buffer_offset, frame + frame_offset, count);
  });
}

void restore_rect(uint16_t* frame, const uint16_t* buffer, PixelRect area) {
  for_each_visible_row(area, [&](int64_t frame_offset, int64_t buffer_offset, int64_t count) {
    copy_pixels(frame + frame_offset, buffer + buffer_offset, count);
  });
}

}  // namespace orveld
