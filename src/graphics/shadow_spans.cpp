#include "graphics/shadow_spans.h"

#include <algorithm>
#include <limits>

#include "common/state_registry.h"
#include "graphics/blitter_state.h"
#include "graphics/display_device.h"
#include "world/view.h"

namespace orveld {

static_assert(kShadowSpanBudget - 1 <= kShadowSpanPoolSize, "the budget must never admit more nodes than the pool holds");

// At start-up the state is that of a fresh reset, so spans added before the
// first frame still stay within the pool.
std::array<int32_t, kShadowRows> shadow_span_rows = [] {
  std::array<int32_t, kShadowRows> rows;
  rows.fill(kNoShadowSpan);
  return rows;
}();
std::array<ShadowSpan, kShadowSpanPoolSize> shadow_span_pool{};
int32_t shadow_spans_taken = 0;
int32_t shadow_span_budget = kShadowSpanBudget;

namespace {

/// Per screen row, the pool index of its last span; meaningful only while the
/// row has a first one, so a reset leaves them as they are.
std::array<int32_t, kShadowRows> shadow_span_tails = shadow_span_rows;

/// The rows of the clip rectangle that have a list: [first, last].
struct RowRange {
  int64_t first;
  int64_t last;
};
RowRange clipped_rows() {
  return {std::max<int64_t>(clip_rect.top, 0), std::min<int64_t>(clip_rect.bottom, kShadowRows - 1)};
}

int32_t saturate_to_i32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

/// Takes a node for [x0, x1] and links it into row's list, before every node
/// with the same or a larger x0. False once the budget is spent.
bool insert_span(int32_t row, int32_t x0, int32_t x1) {
  if (--shadow_span_budget == 0) {
    shadow_span_budget = 1;
    return false;
  }
  const int32_t node = shadow_spans_taken++;
  shadow_span_pool[node].x0 = x0;
  shadow_span_pool[node].x1 = x1;
  int32_t& head = shadow_span_rows[row];
  int32_t& tail = shadow_span_tails[row];
  if (head == kNoShadowSpan || x0 <= shadow_span_pool[head].x0) {
    shadow_span_pool[node].next = head;
    if (head == kNoShadowSpan) tail = node;
    head = node;
    return true;
  }
  // Shadows mostly come left to right, so most spans go last: no walk for them.
  if (shadow_span_pool[tail].x0 < x0) {
    shadow_span_pool[node].next = kNoShadowSpan;
    shadow_span_pool[tail].next = node;
    tail = node;
    return true;
  }
  int32_t before = head;
  while (shadow_span_pool[before].next != kNoShadowSpan && shadow_span_pool[shadow_span_pool[before].next].x0 < x0)
    before = shadow_span_pool[before].next;
  shadow_span_pool[node].next = shadow_span_pool[before].next;
  shadow_span_pool[before].next = node;
  return true;
}

/// Halves the pixels of columns [first, last] of one row, limited to the clip's columns.
void darken_columns(uint16_t* row_pixels, int64_t first, int64_t last, PixelFormat format) {
  first = std::max<int64_t>(first, clip_rect.left);
  last = std::min<int64_t>(last, clip_rect.right);
  for (int64_t x = first; x <= last; ++x) row_pixels[x] = darken_pixel(row_pixels[x], format);
}

}  // namespace

void reset_shadow_spans() {
  const int32_t rows = std::clamp(screen_height, 0, kShadowRows);
  std::fill_n(shadow_span_rows.begin(), rows, kNoShadowSpan);
  shadow_spans_taken = 0;
  shadow_span_budget = kShadowSpanBudget;
}

void add_shadow_spans(RleSprite mask, Point at) {
  const int64_t x = at.x, y = at.y;
  if (x > clip_rect.right || x + mask.width() - 1 < clip_rect.left || y > clip_rect.bottom ||
      y + mask.height() - 1 < clip_rect.top)
    return;
  const RowRange rows = clipped_rows();
  const uint8_t* stream = mask.first_row();
  for (int32_t r = 0; r < mask.height(); stream += mask.row_length(r), ++r) {
    const int64_t screen_row = y + r;
    if (screen_row < rows.first) continue;
    if (screen_row > rows.last) return;
    int64_t column = x;
    for (const uint8_t* p = stream; *p != kRleEndOfRow; ++p) {
      const int32_t run = *p & kRleRunMask;
      if ((*p & kRleTransparentFlag) == 0) {
        // A run outside the clip's columns still takes a node, as an inverted span.
        const int64_t x0 = std::max<int64_t>(column, clip_rect.left);
        const int64_t x1 = std::min<int64_t>(column + run - 1, clip_rect.right);
        if (!insert_span(static_cast<int32_t>(screen_row), saturate_to_i32(x0), saturate_to_i32(x1))) return;
      }
      column += run;
    }
  }
}

void darken_shadow_spans(uint16_t* frame) {
  const PixelFormat format = pixel_format_of_colour_depth(colour_depth);
  const RowRange rows = clipped_rows();
  for (int64_t row = rows.first; row <= rows.last; ++row) {
    uint16_t* row_pixels = frame + row * surface_pitch;
    int64_t covered = -1;  // the last column of this row already darkened
    for (int32_t node = shadow_span_rows[row]; node != kNoShadowSpan; node = shadow_span_pool[node].next) {
      const ShadowSpan& span = shadow_span_pool[node];
      if (covered >= span.x0) {
        darken_columns(row_pixels, covered + 1, span.x1, format);
        covered = std::max<int64_t>(covered, span.x1);
      } else {
        covered = span.x1;
        darken_columns(row_pixels, span.x0, span.x1, format);
      }
    }
  }
}

namespace {

void reset_state() {
  shadow_span_rows.fill(kNoShadowSpan);
  shadow_span_tails.fill(kNoShadowSpan);
  shadow_span_pool.fill({});
  shadow_spans_taken = 0;
  shadow_span_budget = kShadowSpanBudget;
}

void digest_state(StateDigest& d) {
  d.add_all(shadow_span_rows, shadow_span_tails, shadow_spans_taken, shadow_span_budget);
  for (int32_t i = 0; i < shadow_spans_taken; ++i)
    d.add_all(shadow_span_pool[i].x0, shadow_span_pool[i].x1, shadow_span_pool[i].next);
}

const StateEntry kState{"shadow_spans", reset_state, digest_state};

}  // namespace

}  // namespace orveld
