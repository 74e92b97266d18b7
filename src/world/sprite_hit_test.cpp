/*
 * Tests whether a run-length-encoded sprite has an opaque pixel under the shared hit point. It
 * skips to the hit row by the rows' lengths and then walks that row's runs. The hit point is
 * global state, reset and digested through the state entry.
 */
#include "world/sprite_hit_test.h"

#include "common/state_registry.h"

namespace orveld {

int32_t hit_test_x = 0;
int32_t hit_test_y = 0;

int32_t hit_test_sprite_pixel(RleSprite sprite, int32_t x, int32_t y) {
  const int32_t column = hit_test_x - x;
  const int32_t row = hit_test_y - y;
  if (column < 0 || column >= sprite.width() || row < 0 || row >= sprite.height()) return 0;
  const uint8_t* stream = sprite.first_row();
  for (int32_t r = 0; r < row; ++r) stream += sprite.row_length(r);
  int32_t start = 0;  // the first column of the run at `stream`
  // Column 4 with a transparent run of 3 then an opaque run of 5: start becomes 3 (4 is not below
  // it), then 8, and 4 < 8 returns 1.
  for (uint8_t control = *stream++; control != kRleEndOfRow; control = *stream++) {
    if (control & kRleTransparentFlag) {
      start += control & kRleRunMask;
      if (column < start) return 0;
    } else {
      start += control;
      if (column < start) return 1;
      // Opaque pixel bytes must be skipped to reach the next control byte.
      stream += control;  // one palette index per pixel
    }
  }
  return 0;
}

namespace {

void reset_state() {
  hit_test_x = 0;
  hit_test_y = 0;
}

void digest_state(StateDigest& d) { d.add_all(hit_test_x, hit_test_y); }

const StateEntry kState{"sprite_hit_test", reset_state, digest_state};

}  // namespace

}  // namespace orveld
