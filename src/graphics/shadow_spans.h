#pragma once
// Shadows are not drawn mask by mask. While the object layer walks its
// sprites, each shadow mask is reduced to the screen runs it covers, kept per
// screen row in lists sorted by their left end; one pass then darkens every
// covered pixel exactly once, however many shadows overlap there.

#include <array>
#include <cstdint>

#include "common/rle_sprite.h"
#include "graphics/pixel_format.h"
#include "graphics/screen_geometry.h"

namespace orveld {

/// Screen rows with a span list (the larger layout's height).
inline constexpr int32_t kShadowRows = 600;
/// Span nodes available per frame.
inline constexpr int32_t kShadowSpanPoolSize = 12000;
/// The budget set at every reset: it admits one node fewer than itself, so the whole pool.
inline constexpr int32_t kShadowSpanBudget = kShadowSpanPoolSize + 1;
/// The end of a row's list (and a row without spans).
inline constexpr int32_t kNoShadowSpan = -1;

/// A covered run of one screen row: its first and last column (inclusive;
/// x0 > x1 for a run clipped away) and the next node of the row.
struct ShadowSpan {
  int32_t x0 = 0;
  int32_t x1 = 0;
  int32_t next = kNoShadowSpan;  // index into shadow_span_pool
};

/// Per screen row, the pool index of its first span (kNoShadowSpan: none).
extern std::array<int32_t, kShadowRows> shadow_span_rows;
/// The nodes, taken in order and never freed within a frame.
extern std::array<ShadowSpan, kShadowSpanPoolSize> shadow_span_pool;
/// Nodes taken from the pool since the last reset.
extern int32_t shadow_spans_taken;
/// Lowered by each node taken; the node that would bring it to 0 is refused.
extern int32_t shadow_span_budget;

/// Empties the lists of the screen's rows, rewinds the pool and sets the budget.
void reset_shadow_spans();
/// Adds the covered runs of a shadow mask placed with its top-left corner at
/// `at`, limited to the clip rectangle. Once the budget runs out, the rest of
/// the frame's shadows are dropped.
void add_shadow_spans(RleSprite mask, Point at);
/// Darkens, in the clip rectangle's rows, every pixel some span covers, once.
void darken_shadow_spans(uint16_t* frame);

/// A pixel with each colour channel halved.
constexpr uint16_t darken_pixel(uint16_t pixel, PixelFormat format) {
  // Clearing each channel's lowest bit keeps it from shifting into the next.
  const uint16_t keep = format == PIXEL_FORMAT_565 ? 0xF7DF : 0x7BDF;
  return static_cast<uint16_t>((pixel & keep) >> 1);
}

}  // namespace orveld
