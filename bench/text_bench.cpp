// Drawing a screen of text (the journal's worth: 36 lines of the small font
// across the 800 x 600 frame) beside a plain copy of the same frame, and
// measuring the same lines without drawing them.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "common/cp866.h"
#include "graphics/blitter_state.h"
#include "graphics/fonts.h"

namespace {

using namespace orveld;

constexpr int32_t kFrameWidth = 800;
constexpr int32_t kFrameHeight = 600;
constexpr int32_t kLines = 36;
constexpr auto kLine = u8"Воевода велел передать: у старой мельницы видели Лешего, 1.3 кг"_cp866;

void BM_DrawTextPage(benchmark::State& state) {
  reset_font_state();
  std::vector<uint16_t> frame(kFrameWidth * kFrameHeight, 0);
  set_surface_pitch(kFrameWidth);
  set_clip_rect(0, 0, kFrameWidth - 1, kFrameHeight - 1);
  for (auto _ : state) {
    for (int32_t line = 0; line < kLines; ++line)
      draw_text(frame.data(), font_small, {10, 5 + 15 * line}, kLine.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_DrawTextPage);

void BM_MeasureTextPage(benchmark::State& state) {
  reset_font_state();
  for (auto _ : state) {
    int32_t width = 0;
    for (int32_t line = 0; line < kLines; ++line) width += measure_text(font_small, kLine.data());
    benchmark::DoNotOptimize(width);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_MeasureTextPage);

/// Baseline: copying the whole frame once.
void BM_FrameCopyBaseline(benchmark::State& state) {
  std::vector<uint16_t> frame(kFrameWidth * kFrameHeight, 0), background(frame.size(), 1);
  for (auto _ : state) {
    std::memcpy(frame.data(), background.data(), frame.size() * 2);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameCopyBaseline);

}  // namespace
