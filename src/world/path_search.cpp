#include "world/path_search.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "common/state_registry.h"
#include "world/cell_grid.h"
#include "world/decision_budget.h"

namespace orveld {

int32_t path_generation_base = kPathBaseStart;

namespace {

// The work grid is indexed like the cell grid (row x 160 + col) with two
// extra rows above and below whose costs are the lowest value, so a step
// off the top or bottom fails the "already reached as cheaply" test. A step
// off the left or right side would wrap into the next row instead; cells of
// the first and last columns therefore take the general expansion below.
constexpr int32_t kPadRows = 2;
constexpr int32_t kPadCells = kPadRows * kGridCols;
constexpr int32_t kWorkCells = kGridRows * kGridCols + 2 * kPadCells;
constexpr int32_t kOffGrid = std::numeric_limits<int32_t>::min();

constexpr int32_t work_index(Cell c) { return c.row * kGridCols + c.col + kPadCells; }
constexpr Cell work_cell(int32_t at) { return {at / kGridCols - kPadRows, at % kGridCols}; }

// Per work cell: the cost with which it was last reached and the direction
// of the step that entered it. A queued cell's step is written when its
// entry is taken: its last entry is that of its last improvement.
int32_t path_costs[kWorkCells];
uint8_t path_steps[kWorkCells];

// Per work cell: its row parity, and whether it needs the general expansion
// (first or last column, first or last two rows, or a neighbour of the
// running search's destination).
constexpr uint8_t kOddRow = 1;
constexpr uint8_t kNearEdge = 2;
constexpr uint8_t kNextToDestination = 4;
constexpr uint8_t kGeneral = kNearEdge | kNextToDestination;

std::array<uint8_t, kWorkCells> make_cell_flags() {
  std::array<uint8_t, kWorkCells> flags{};
  for (int32_t row = 0; row < kGridRows; ++row)
    for (int32_t col = 0; col < kGridCols; ++col) {
      const bool edge = col == 0 || col == kGridCols - 1 || row < 2 || row >= kGridRows - 2;
      flags[work_index({row, col})] = static_cast<uint8_t>((row & 1) | (edge ? kNearEdge : 0));
    }
  return flags;
}
std::array<uint8_t, kWorkCells> path_cell_flags = make_cell_flags();

// The neighbour order of an expansion: the four diagonals (cost 10) in an
// order that depends on the row parity, then W, E, N, S (cost 14).
constexpr std::array<std::array<uint8_t, 8>, 2> kExpansionOrder = {{
    {{DIR_NW, DIR_NE, DIR_SW, DIR_SE, DIR_W, DIR_E, DIR_N, DIR_S}},
    {{DIR_NE, DIR_NW, DIR_SE, DIR_SW, DIR_W, DIR_E, DIR_N, DIR_S}},
}};

struct Neighbour {
  int32_t delta;  // change of the work-grid (and cell-grid) index
  Cell offset;
  int32_t cost;   // step cost
  uint8_t direction;
};

constexpr std::array<std::array<Neighbour, 8>, 2> make_expansion_table() {
  std::array<std::array<Neighbour, 8>, 2> table{};
  for (int32_t parity = 0; parity < 2; ++parity)
    for (int32_t i = 0; i < 8; ++i) {
      const uint8_t d = kExpansionOrder[parity][i];
      const Cell o = kNeighbourOffsets[parity][d];
      table[parity][i] = {o.row * kGridCols + o.col, o, i < 4 ? kDiagonalStepCost : kStraightStepCost, d};
    }
  return table;
}
constexpr auto kExpansion = make_expansion_table();

// A queued cell: its cost, and its work index with the entering direction in
// bits 16-18.
struct QueueEntry {
  int32_t cost;
  uint32_t cell_and_step;
};
static_assert(sizeof(QueueEntry) == 8);
static_assert(kWorkCells <= 0x10000, "a work index must fit in 16 bits");
constexpr int32_t kStepShift = 16;

// The queue never wraps: every entry of a search stays where it was put.
std::vector<QueueEntry> path_queue(4096);

// A search that has taken this many entries without reaching its
// destination floods from the destination to learn whether it can be
// reached at all, a few cells per entry taken.
constexpr size_t kFloodAfterEntries = 4096;
constexpr int32_t kFloodCellsPerEntry = 2;

// The flood's cells, and per work cell the number of the last flood that
// entered it (so the marks never need clearing).
std::vector<int32_t> flood_queue(kWorkCells);
uint32_t flood_marks[kWorkCells];
uint32_t flood_number = 0;

// Per work cell, the queue position of its latest entry; kept only once a
// search knows its destination is out of reach.
uint32_t latest_entries[kWorkCells];

// The walk that may spare a search its flood gives up after this many steps.
constexpr int32_t kWalkSteps = 1024;

// Starts a new flood or walk: every mark left by earlier ones is stale.
void next_flood_number() {
  if (++flood_number == 0) {
    std::fill(std::begin(flood_marks), std::end(flood_marks), 0u);
    flood_number = 1;
  }
}

// How far apart two cells lie on screen, in half cells: a diagonal step
// moves one across and one down, a straight one two across or two down.
int32_t screen_distance(Cell a, Cell b) {
  const int32_t across = 2 * (a.col - b.col) + (a.row & 1) - (b.row & 1);
  const int32_t down = a.row - b.row;
  return std::abs(across) + std::abs(down);
}

uint16_t occupant_at(int32_t at) { return (&cell_grid[0][0])[at - kPadCells] & CELL_OCCUPANT_MASK; }

// Every cell of the grid unreached, every border cell off the grid.
void fill_work_grid() {
  std::fill(std::begin(path_costs), std::end(path_costs), kOffGrid);
  std::fill(path_costs + kPadCells, path_costs + kWorkCells - kPadCells, kPathCostFill);
}

// Lowers the generation base for a new search; refills the grid when the
// base comes down to 0.
void start_generation() {
  path_generation_base -= kPathBaseStep;
  if (path_generation_base == 0) {
    fill_work_grid();
    path_generation_base = kPathBaseStart;
  }
}

void mark_destination_neighbours(Cell dest, bool mark) {
  for (int32_t d = 0; d < 8; ++d) {
    Cell n;
    if (!get_neighbour_cell(n, dest, d)) continue;
    uint8_t& f = path_cell_flags[work_index(n)];
    f = static_cast<uint8_t>(mark ? f | kNextToDestination : f & ~kNextToDestination);
  }
}

class Wave {
 public:
  explicit Wave(int32_t dest) : dest_(dest), queue_(path_queue.data()) {}

  // Returns true when the destination was reached.
  bool run(Cell start) {
    start_ = work_index(start);
    expand_general(start_, path_generation_base);
    for (;;) {
      if (found_) {
        drain();
        return true;
      }
      if (read_ == write_) return false;
      if (read_ == generation_end_) generation_end_ = write_;
      if (read_ == kFloodAfterEntries && !walk_meets_wave()) start_flood();
      if (flood_open_) advance_flood();
      make_room();
      const size_t position = read_++;
      const QueueEntry e = queue_[position];
      const int32_t at = static_cast<int32_t>(e.cell_and_step & 0xFFFF);
      // With the destination out of reach, only a cell's latest entry of a
      // generation counts: an earlier one, dearer, changes no cost or step
      // that the generation leaves behind.
      if (unreachable_ && latest_entries[at] != position && latest_entries[at] < generation_end_) continue;
      path_steps[at] = static_cast<uint8_t>(e.cell_and_step >> kStepShift);
      const uint8_t flags = path_cell_flags[at];
      if (flags & kGeneral)
        expand_general(at, e.cost);
      else if (flags & kOddRow)
        expand_plain<1>(at, e.cost, std::make_index_sequence<8>{});
      else
        expand_plain<0>(at, e.cost, std::make_index_sequence<8>{});
    }
  }

 private:
  // Whether `next`, a neighbour on the grid of a free cell that leads to the
  // destination, shows the destination can be reached: the walker's cell,
  // or a cell this search has costed (free, and the wave will expand it).
  bool meets_wave(int32_t next) const {
    return next == start_ || path_costs[next] < path_generation_base + kPathBaseStep;
  }

  // Before flooding from the destination, a cheap proof that it can be
  // reached: a walk over free cells from the destination toward the walker,
  // each step to the unvisited free neighbour nearest the walker, that ends
  // beside the wave. The wave enters any free cell beside a cell it expands,
  // so it would come down the walk to the destination. A walk caught in a
  // dead end, or too long, proves nothing, and the flood decides. Neither
  // changes the wave's answer: they only tell whether it may skip entries.
  bool walk_meets_wave() {
    next_flood_number();
    const Cell goal = work_cell(start_);
    int32_t at = dest_;
    for (int32_t steps = 0; steps < kWalkSteps; ++steps) {
      int32_t best = -1;
      int32_t best_distance = std::numeric_limits<int32_t>::max();
      const bool met = visit_free_neighbours(at, [&](int32_t next, Cell c) {
        const int32_t distance = screen_distance(c, goal);
        if (distance < best_distance) {
          best = next;
          best_distance = distance;
        }
      });
      if (met) return true;
      if (best < 0) return false;
      flood_marks[best] = flood_number;
      at = best;
    }
    return false;
  }

  // The flood starts from the destination's free neighbours and never
  // enters the destination, as the wave never does.
  void start_flood() {
    next_flood_number();
    flood_read_ = flood_write_ = 0;
    flood_open_ = true;
    flood_from(dest_);
  }

  void advance_flood() {
    for (int32_t i = 0; i < kFloodCellsPerEntry && flood_open_; ++i) {
      if (flood_read_ == flood_write_) {
        close_flood_unreached();
        return;
      }
      flood_from(flood_queue[flood_read_++]);
    }
  }

  // Visits each neighbour of `at` on the grid that the walk or the flood
  // may enter: free, not the destination, not yet marked by this walk or
  // flood. Meeting the walker's cell or a cell this search has costed shows
  // the destination can be reached: the visits stop and the answer is true.
  template <typename Visit>
  bool visit_free_neighbours(int32_t at, Visit visit) const {
    const Cell p = work_cell(at);
    for (const Neighbour& n : kExpansion[p.row & 1]) {
      const Cell c{p.row + n.offset.row, p.col + n.offset.col};
      if (!is_cell_on_grid(c)) continue;
      const int32_t next = at + n.delta;
      if (next == dest_) continue;
      if (meets_wave(next)) return true;
      if (occupant_at(next) != 0 || flood_marks[next] == flood_number) continue;
      visit(next, c);
    }
    return false;
  }

  // Floods the free neighbours of `at`. Meeting the wave, the flood stops
  // and the search carries on as it is.
  void flood_from(int32_t at) {
    const bool met = visit_free_neighbours(at, [this](int32_t next, Cell) {
      flood_marks[next] = flood_number;
      flood_queue[flood_write_++] = next;
    });
    if (met) flood_open_ = false;
  }

  // The flood closed without meeting the wave: from here on only the
  // latest entries count, starting with those already waiting.
  void close_flood_unreached() {
    flood_open_ = false;
    unreachable_ = true;
    for (size_t i = read_; i < write_; ++i) latest_entries[queue_[i].cell_and_step & 0xFFFF] = static_cast<uint32_t>(i);
  }

  // Takes the oldest entry and writes its cell's step.
  QueueEntry take() {
    const QueueEntry e = queue_[read_++];
    path_steps[e.cell_and_step & 0xFFFF] = static_cast<uint8_t>(e.cell_and_step >> kStepShift);
    return e;
  }

  // Room for the eight entries one expansion may add.
  void make_room() {
    if (write_ + 8 <= path_queue.size()) return;
    path_queue.resize(path_queue.size() * 2);
    queue_ = path_queue.data();
  }

  void push(int32_t next, int32_t cost, uint8_t direction) {
    path_costs[next] = cost;
    if (unreachable_) latest_entries[next] = static_cast<uint32_t>(write_);
    queue_[write_++] = {cost, static_cast<uint32_t>(next) | static_cast<uint32_t>(direction) << kStepShift};
  }

  // A cell away from the edges and from the destination: no bounds and no
  // destination tests, the offsets known at compile time.
  template <int32_t Parity, size_t... I>
  void expand_plain(int32_t at, int32_t cost, std::index_sequence<I...>) {
    (try_plain<kExpansion[Parity][I]>(at, cost), ...);
  }

  template <Neighbour N>
  void try_plain(int32_t at, int32_t cost) {
    const int32_t next = at + N.delta;
    const int32_t c = cost + N.cost;
    if (path_costs[next] <= c || occupant_at(next) != 0) return;
    push(next, c, N.direction);
  }

  void expand_general(int32_t at, int32_t cost) {
    const Cell p = work_cell(at);
    for (const Neighbour& n : kExpansion[p.row & 1]) {
      if (!is_cell_on_grid({p.row + n.offset.row, p.col + n.offset.col})) continue;
      const int32_t next = at + n.delta;
      const int32_t c = cost + n.cost;
      if (next == dest_) {
        found_ |= reach_destination(c, n.direction);
        continue;
      }
      // Once the destination is found no other cell is queued, not even in
      // this expansion. Already reached as cheaply, anyone standing there,
      // or a wall: skipped.
      if (found_ || path_costs[next] <= c || occupant_at(next) != 0) continue;
      push(next, c, n.direction);
    }
  }

  // A cheaper arrival at the destination takes its cost and step; the
  // destination itself is never queued, whoever stands on it.
  bool reach_destination(int32_t cost, uint8_t direction) {
    if (path_costs[dest_] <= cost) return false;
    path_costs[dest_] = cost;
    path_steps[dest_] = direction;
    return true;
  }

  // After the destination is found nothing more is queued or improved, but
  // the cells still waiting are taken: only the steps of the destination's
  // neighbours into it can change anything.
  void drain() {
    while (read_ != write_) {
      const QueueEntry e = take();
      const int32_t at = static_cast<int32_t>(e.cell_and_step & 0xFFFF);
      const uint8_t flags = path_cell_flags[at];
      if (!(flags & kNextToDestination)) continue;
      for (const Neighbour& n : kExpansion[flags & kOddRow])
        if (at + n.delta == dest_) reach_destination(e.cost + n.cost, n.direction);
    }
  }

  const int32_t dest_;
  int32_t start_ = 0;
  QueueEntry* queue_;
  size_t read_ = 0;
  size_t write_ = 0;
  size_t generation_end_ = 0;  // the queue position where the next generation begins
  bool found_ = false;
  size_t flood_read_ = 0;
  size_t flood_write_ = 0;
  bool flood_open_ = false;
  bool unreachable_ = false;
};

}  // namespace

bool may_search_path(Cell start, Cell dest, int32_t end_occupant) {
  if (!is_cell_on_grid(start) || !is_cell_on_grid(dest)) return false;
  const int32_t occupant = cell_occupant(dest);
  if (occupant == CELL_BLOCKED) return false;
  if (occupant != 0 && occupant != end_occupant) return false;
  // The destination needs a neighbour on the grid that is free or, when it
  // is held by the walker's target, is the walker's own cell.
  for (int32_t d = 0; d < 8; ++d) {
    Cell n;
    if (!get_neighbour_cell(n, dest, d)) continue;
    if (cell_occupant(n) == 0 || (occupant != 0 && n == start)) return true;
  }
  return false;
}

int32_t path_end_occupant(const CharacterRecord& x) {
  // Only an attacker may end on an occupied cell, and only on its target's;
  // a target of 0 or below names nobody on the grid.
  return (x.orders & kAttackOrders) && x.target > 0 ? x.target : 0;
}

int32_t find_path_between(Cell start, Cell dest, int32_t end_occupant,
                          std::span<uint8_t, kPathLength> path) {
  if (!may_search_path(start, dest, end_occupant)) return 0;
  std::fill(path.begin(), path.end(), static_cast<uint8_t>(DIR_NONE));
  ai_searches_this_tick += 1;
  start_generation();
  mark_destination_neighbours(dest, true);
  const bool found = Wave(work_index(dest)).run(start);
  mark_destination_neighbours(dest, false);
  if (!found) return 0;
  return trace_path(start, dest, [](Cell t) { return path_steps[work_index(t)]; }, path);
}

int32_t path_cost_at(Cell c) { return path_costs[work_index(c)]; }
uint8_t path_step_at(Cell c) { return path_steps[work_index(c)]; }

int32_t find_path(CharacterRecord& x) {
  return find_path_between({x.row, x.col}, {x.dest_row, x.dest_col}, path_end_occupant(x), x.path);
}

void reset_path_search_state() {
  fill_work_grid();
  std::memset(path_steps, 0x7F, sizeof(path_steps));
  path_generation_base = kPathBaseStart;
  std::fill(std::begin(flood_marks), std::end(flood_marks), 0u);
  flood_number = 0;
}

namespace {

void digest_state(StateDigest& d) { d.add_all(path_costs, path_steps, path_generation_base); }

const StateEntry kState{"path_search", reset_path_search_state, digest_state};

}  // namespace

}  // namespace orveld
