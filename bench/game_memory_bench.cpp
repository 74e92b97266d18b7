// Cost of freeing a pool block: one move of the bytes behind it and one pass
// over the handle table, beside a bare move of the same bytes as baseline.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "services/game_memory.h"

namespace {

constexpr int32_t kRegion = 8 * 1024 * 1024;
constexpr int32_t kBlock = 64 * 1024;
constexpr int32_t kBlocks = kRegion / kBlock - 1;

void BM_FreeTheBlockAtTheBase(benchmark::State& state) {
  using namespace orveld;
  allocate_game_memory(kRegion, kRegion);
  for (int i = 0; i < kBlocks; ++i) allocate_pool_block(kBlock);
  int32_t lowest = 0;  // the handle of the block at the base
  for (auto _ : state) {
    // Free the block at the base (every later block moves down), then put
    // it back at the end: the next handle is now at the base, and every
    // iteration moves the same bytes.
    free_pool_block(lowest);
    benchmark::DoNotOptimize(allocate_pool_block(kBlock));
    lowest = (lowest + 1) % kBlocks;
  }
  free_game_memory();
}
BENCHMARK(BM_FreeTheBlockAtTheBase);

void BM_BaselineMoveOfTheSameBytes(benchmark::State& state) {
  std::vector<uint8_t> region(kRegion);
  const size_t moved = static_cast<size_t>(kBlocks - 1) * kBlock;
  for (auto _ : state) {
    std::memmove(region.data(), region.data() + kBlock, moved);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BaselineMoveOfTheSameBytes);

}  // namespace
