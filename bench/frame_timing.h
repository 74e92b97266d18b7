#pragma once
// The timing shared by the frame benchmarks: each frame drawn right after a
// memcpy of a whole 800 x 600 frame, so that both are timed under the same load.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace orveld::bench {

inline constexpr int32_t kFrameWidth = 800;
inline constexpr int32_t kFrameHeight = 600;
inline constexpr int64_t kFramePixels = int64_t{kFrameWidth} * kFrameHeight;

using Clock = std::chrono::steady_clock;

/// Times draw_frame on the frame, each time right after a memcpy of a whole
/// frame into the same frame (which also gives every draw the same background).
/// Reports pixels and bytes of frame per second for the draw alone, and
/// x_memcpy: the draw's time over the memcpy's, both under the same load.
template <typename DrawFrame>
void run_frame_benchmark(benchmark::State& state, std::vector<uint16_t>& frame, DrawFrame draw_frame) {
  const std::vector<uint16_t> background = frame;
  double draw_seconds = 0, memcpy_seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    std::memcpy(frame.data(), background.data(), kFramePixels * 2);
    benchmark::ClobberMemory();
    const auto copied = Clock::now();
    draw_frame();
    benchmark::ClobberMemory();
    const auto drawn = Clock::now();
    memcpy_seconds += std::chrono::duration<double>(copied - start).count();
    const double draw = std::chrono::duration<double>(drawn - copied).count();
    draw_seconds += draw;
    state.SetIterationTime(draw);
  }
  state.SetItemsProcessed(state.iterations() * kFramePixels);
  state.SetBytesProcessed(state.iterations() * kFramePixels * 2);
  state.counters["x_memcpy"] = draw_seconds / memcpy_seconds;
}

}  // namespace orveld::bench
