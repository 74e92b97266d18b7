// Blitting a whole 800 x 600 frame's worth of opaque run-length sprites (and darkening a busy frame's shadows),
// beside a plain memcpy of the same frame. Each figure is in pixels per
// second (items) and bytes of frame per second; "x_memcpy" is how many times
// longer the frame took than a memcpy of the frame timed alongside it.

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "fixtures/rle_sprite_writer.h"
#include "frame_timing.h"
#include "graphics/blend_tables.h"
#include "graphics/blitter_state.h"
#include "graphics/display_device.h"
#include "graphics/rle_blitters.h"
#include "graphics/shadow_spans.h"
#include "graphics/sprite_preparation.h"

namespace {

using namespace orveld;
using namespace orveld::bench;

constexpr int32_t kSpriteSize = 100;  // 8 x 6 sprites of 100 x 100 cover the frame

/// A fully opaque sprite of random payload (one literal run per row).
std::vector<uint8_t> opaque_sprite(int32_t payload_bytes, uint16_t value_mask) {
  std::mt19937 rng(42);
  const size_t pixels = kSpriteSize * kSpriteSize;
  std::vector<uint8_t> opaque(pixels, 1), payload;
  for (size_t i = 0; i < pixels; ++i) {
    const uint16_t v = static_cast<uint16_t>(rng() & value_mask);
    payload.push_back(static_cast<uint8_t>(v));
    if (payload_bytes == 2) payload.push_back(static_cast<uint8_t>(v >> 8));
  }
  return fixtures::encode_rle_sprite(kSpriteSize, kSpriteSize, opaque, payload, payload_bytes);
}

/// Points that tile the frame with sprites.
template <typename Draw>
void for_each_tile(Draw draw) {
  for (int32_t y = 0; y < kFrameHeight; y += kSpriteSize)
    for (int32_t x = 0; x < kFrameWidth; x += kSpriteSize) draw(Point{x, y});
}

void set_up_full_screen() {
  set_clip_rect(0, 0, kFrameWidth - 1, kFrameHeight - 1);
  set_surface_pitch(kFrameWidth);
}

// The baseline on its own: a second memcpy of a whole frame (x_memcpy near 1).
void BM_MemcpyFrame(benchmark::State& state) {
  std::vector<uint16_t> source(kFramePixels, 0x1234), frame(kFramePixels);
  run_frame_benchmark(state, frame, [&] { std::memcpy(frame.data(), source.data(), kFramePixels * 2); });
}
BENCHMARK(BM_MemcpyFrame)->UseManualTime();

void BM_Rle8Frame(benchmark::State& state) {
  set_up_full_screen();
  const std::vector<uint8_t> sprite = opaque_sprite(1, 0xFF);
  std::vector<uint16_t> palette(256), frame(kFramePixels);
  for (size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint16_t>(i * 257);
  run_frame_benchmark(state, frame, [&] {
    for_each_tile([&](Point at) { draw_rle8_sprite(frame.data(), RleSprite(sprite.data()), palette.data(), at); });
  });
}
BENCHMARK(BM_Rle8Frame)->UseManualTime();

void BM_Rle16Frame(benchmark::State& state) {
  set_up_full_screen();
  const std::vector<uint8_t> sprite = opaque_sprite(2, 0xFFFF);
  std::vector<uint16_t> frame(kFramePixels);
  run_frame_benchmark(state, frame, [&] {
    for_each_tile([&](Point at) { draw_rle16_sprite(frame.data(), RleSprite(sprite.data()), at); });
  });
}
BENCHMARK(BM_Rle16Frame)->UseManualTime();

// The floor of the RLE16 frame's work: the same rows' payloads copied
// straight from the same stream to the same places by the library's memcpy
// (called through a pointer, so it is never inlined), with no run decoding.
// BM_Rle16Frame's x_memcpy over this one's is what the decoding costs.
void BM_Rle16RowsCopiedFrame(benchmark::State& state) {
  set_up_full_screen();
  const std::vector<uint8_t> sprite_bytes = opaque_sprite(2, 0xFFFF);
  const RleSprite sprite(sprite_bytes.data());
  // Each row of the opaque sprite is one literal run: its control byte, the
  // payload, the terminator.
  struct Row {
    const uint8_t* payload;
    size_t bytes;
  };
  std::vector<Row> rows;
  const uint8_t* stream = sprite.first_row();
  for (int32_t r = 0; r < sprite.height(); stream += sprite.row_length(r), ++r)
    rows.push_back({stream + 1, static_cast<size_t>(sprite.row_length(r)) - 2});
  void* (*volatile library_memcpy)(void*, const void*, size_t) = std::memcpy;
  std::vector<uint16_t> frame(kFramePixels);
  run_frame_benchmark(state, frame, [&] {
    for_each_tile([&](Point at) {
      uint16_t* dest = frame.data() + int64_t{at.y} * kFrameWidth + at.x;
      for (const Row& row : rows) {
        library_memcpy(dest, row.payload, row.bytes);
        dest += kFrameWidth;
      }
    });
  });
}
BENCHMARK(BM_Rle16RowsCopiedFrame)->UseManualTime();

void BM_AdditiveFrame(benchmark::State& state) {
  set_up_full_screen();
  build_blend_tables(PIXEL_FORMAT_565);
  std::vector<uint8_t> sprite = opaque_sprite(2, 0x7FFF);
  prepare_additive_sprite(sprite.data(), PIXEL_FORMAT_565);
  std::vector<uint16_t> frame(kFramePixels, 0x8410);
  run_frame_benchmark(state, frame, [&] {
    for_each_tile([&](Point at) { draw_additive_sprite(frame.data(), RleSprite(sprite.data()), at); });
  });
}
BENCHMARK(BM_AdditiveFrame)->UseManualTime();

// A busy frame's shadows: 300 elliptic masks of 60 x 24 spread over the frame
// (many overlapping), collected and then darkened in one pass.
void BM_ShadowFrame(benchmark::State& state) {
  set_up_full_screen();
  screen_height = kFrameHeight;
  colour_depth = 16;
  constexpr int32_t kMaskWidth = 60, kMaskHeight = 24;
  std::vector<uint8_t> opaque;
  for (int32_t y = 0; y < kMaskHeight; ++y)
    for (int32_t x = 0; x < kMaskWidth; ++x) {
      const double dx = (x + 0.5) / kMaskWidth * 2 - 1, dy = (y + 0.5) / kMaskHeight * 2 - 1;
      opaque.push_back(dx * dx + dy * dy <= 1);
    }
  const std::vector<uint8_t> mask = fixtures::encode_rle_sprite(kMaskWidth, kMaskHeight, opaque, {}, 0);
  std::mt19937 rng(7);
  std::vector<Point> places(300);
  for (Point& at : places)
    at = {std::uniform_int_distribution<int32_t>(-20, kFrameWidth - 40)(rng),
          std::uniform_int_distribution<int32_t>(-10, kFrameHeight - 14)(rng)};
  std::vector<uint16_t> frame(kFramePixels, 0xFFFF);
  run_frame_benchmark(state, frame, [&] {
    reset_shadow_spans();
    for (const Point at : places) add_shadow_spans(RleSprite(mask.data()), at);
    darken_shadow_spans(frame.data());
  });
}
BENCHMARK(BM_ShadowFrame)->UseManualTime();

}  // namespace
