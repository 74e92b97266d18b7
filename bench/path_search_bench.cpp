// Path searches across a whole 320 x 160 grid, one search per iteration,
// each by the game's fast search and by the reference wave side by side,
// beside a baseline from the same run: clearing the cell grid once (a memset
// of its 102,400 bytes).
//
// Maps: an open field with 15% scattered obstacles (a long diagonal walk), a
// corridor maze whose walls are two rows thick (a walker can step two rows
// at once) and open at alternating ends, and the same field with the
// destination walled in, so the wave floods everything it can reach, the
// same on open ground, and a walk across the whole open grid; and, for
// scale, a short walk of the kind most orders make.

#include <benchmark/benchmark.h>

#include <array>
#include <cstring>

#include "common/state_registry.h"
#include "world/cell_grid.h"
#include "path_compare/path_maps.h"
#include "world/path_search.h"
#include "world/path_search_reference.h"

namespace orveld {
namespace {

// A fixed generator, so that every run searches the same maps.
uint32_t clutter_state = 12345;
uint32_t next_clutter() {
  clutter_state = clutter_state * 1103515245u + 12345u;
  return (clutter_state >> 16) & 0x7FFF;
}

void draw_field(int32_t percent) {
  reset_all_state();
  clutter_state = 12345;
  for (auto& row : cell_grid)
    for (auto& cell : row) cell = next_clutter() % 100 < static_cast<uint32_t>(percent) ? CELL_BLOCKED : 0;
}

void draw_maze() {
  reset_all_state();
  path_compare::draw_corridor_maze();
}

// A ring two cells thick around the destination, with one free cell inside.
void wall_in(Cell dest) {
  for (int32_t r = dest.row - 5; r <= dest.row + 5; ++r)
    for (int32_t c = dest.col - 3; c <= dest.col + 3; ++c) {
      const bool inside = r >= dest.row - 2 && r <= dest.row + 2 && c >= dest.col - 1 && c <= dest.col + 1;
      cell_grid[r][c] = inside ? 0 : CELL_BLOCKED;
    }
}

enum class Search { kFast, kReference };

void run_searches(benchmark::State& state, Search search, Cell start, Cell dest) {
  cell_word(start) = 1;
  cell_word(dest) = 0;
  ReferencePathSearch reference;
  std::array<uint8_t, kPathLength> path{};
  int32_t steps = 0;
  for (auto _ : state) {
    steps = search == Search::kFast ? find_path_between(start, dest, 0, path)
                                    : reference.find_path_between(start, dest, 0, path);
    benchmark::DoNotOptimize(path);
  }
  state.counters["steps"] = steps;
}

void BM_Baseline_ClearCellGrid(benchmark::State& state) {
  for (auto _ : state) {
    std::memset(cell_grid, 0, sizeof(cell_grid));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Baseline_ClearCellGrid);

void BM_FindPath_OpenField(benchmark::State& state, Search search) {
  draw_field(15);
  run_searches(state, search, {4, 4}, {315, 155});
}

void BM_FindPath_ShortWalkInClutter(benchmark::State& state, Search search) {
  draw_field(15);
  run_searches(state, search, {150, 70}, {175, 82});
}

void BM_FindPath_CorridorMaze(benchmark::State& state, Search search) {
  draw_maze();
  run_searches(state, search, {0, 0}, {319, 80});
}

void BM_FindPath_UnreachableTarget(benchmark::State& state, Search search) {
  draw_field(15);
  const Cell dest{160, 80};
  wall_in(dest);
  run_searches(state, search, {4, 4}, dest);
}

void BM_FindPath_UnreachableOnOpenGround(benchmark::State& state, Search search) {
  draw_field(0);
  const Cell dest{160, 80};
  wall_in(dest);
  run_searches(state, search, {4, 4}, dest);
}

void BM_FindPath_WholeOpenGrid(benchmark::State& state, Search search) {
  draw_field(0);
  run_searches(state, search, {0, 0}, {319, 159});
}

#define PATH_BENCHMARK(name)                              \
  BENCHMARK_CAPTURE(name, fast, Search::kFast);           \
  BENCHMARK_CAPTURE(name, reference, Search::kReference)

PATH_BENCHMARK(BM_FindPath_OpenField);
PATH_BENCHMARK(BM_FindPath_ShortWalkInClutter);
PATH_BENCHMARK(BM_FindPath_CorridorMaze);
PATH_BENCHMARK(BM_FindPath_UnreachableTarget);
PATH_BENCHMARK(BM_FindPath_UnreachableOnOpenGround);
PATH_BENCHMARK(BM_FindPath_WholeOpenGrid);

}  // namespace
}  // namespace orveld
