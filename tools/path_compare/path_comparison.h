#pragma once
// Random path searches run through both the fast search and the reference
// wave, which must give the same answers, the same paths, the same charge
// to the decision budget, and leave the same costs and steps in their work
// grids.
//
// Maps are drawn in a window of the grid with everything around it blocked:
// cluttered fields, walled-in pockets, corridor mazes, windows against the
// grid's edges, and now and then the whole grid. Destinations may be held
// by the walker's target or by someone else; some searches go through
// find_path with a character; some start a refill; the work grids are never
// cleared between searches, so stale costs of earlier ones are always there.

#include <cstdint>
#include <string>

#include "world/path_search_reference.h"

namespace orveld::path_compare {

class PathComparison {
 public:
  explicit PathComparison(uint64_t seed);

  /// Draws (or keeps) a map, searches on it with both and answers an empty
  /// string when they agree, else what differs.
  std::string run_case();

 private:
  uint32_t next();
  int32_t below(int32_t n) { return static_cast<int32_t>(next() % static_cast<uint32_t>(n)); }
  Cell random_cell_in_window();
  void draw_map();
  void draw_clutter(int32_t percent);
  void draw_pockets();
  void draw_maze();
  std::string work_grid_difference(Cell dest) const;

  uint64_t state_;
  Cell origin_{};
  Cell size_{};
  ReferencePathSearch reference_;
};

}  // namespace orveld::path_compare
