#pragma once
// The path search as a plain wave, kept beside the fast one as the answer it
// must always give: the tests, the comparison tool and the benchmark run
// both. It has its own work grid, generation base and queue, so it never
// disturbs the game's search, but it charges the decision budget alike.

#include <cstdint>
#include <span>
#include <vector>

#include "world/character_record.h"
#include "world/geometry.h"
#include "world/wave_queue.h"

namespace orveld {

class ReferencePathSearch {
 public:
  ReferencePathSearch();

  /// As find_path and find_path_between (world/path_search.h).
  int32_t find_path(CharacterRecord& x);
  int32_t find_path_between(Cell start, Cell dest, int32_t end_occupant,
                            std::span<uint8_t, kPathLength> path);

  /// Refills the work grid and resets the base.
  void reset();
  int32_t generation_base() const { return base_; }
  void set_generation_base(int32_t base) { base_ = base; }

  /// The cost and the entering step a cell of the grid was last reached with.
  int32_t cost_at(Cell c) const;
  uint8_t step_at(Cell c) const;

 private:
  void start_generation();
  bool run_wave(Cell start, Cell dest);
  bool reach_destination(int32_t dest, int32_t cost, uint8_t direction);
  void drain_toward(int32_t dest);

  std::vector<int32_t> costs_;
  std::vector<uint8_t> steps_;
  int32_t base_ = 0;
  WaveQueue queue_;
};

}  // namespace orveld
