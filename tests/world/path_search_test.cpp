// The path search on hand-drawn maps. The wave is not always the cheapest
// route, so these pin its own answers (worked out on paper and by an
// independent model of the wave), never a shortest-path oracle.

#include "world/path_search.h"
#include "world/path_search_reference.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "path_compare/path_maps.h"
#include "test_support.h"
#include "world/cell_grid.h"
#include "world/decision_budget.h"
#include "world/world_tables.h"
#include "world/world_test_support.h"

namespace orveld {
namespace {

using Path = std::array<uint8_t, kPathLength>;

constexpr int32_t kWalker = 1;
constexpr int32_t kTarget = 2;
constexpr int32_t kOther = 3;

class PathSearchTest : public test::GameTest {
 protected:
  // Draws a map with its top-left cell at (row0, col0); everything around it
  // is blocked. '.' free, '#' blocked, 'S' the walker, 'D' the destination
  // (free), 'T' the walker's target, 'x' someone else.
  void draw(const std::vector<std::string>& rows, Cell origin = {100, 50}) {
    for (auto& row : cell_grid)
      for (auto& cell : row) cell = CELL_BLOCKED;
    for (size_t i = 0; i < rows.size(); ++i)
      for (size_t j = 0; j < rows[i].size(); ++j) {
        const Cell c{origin.row + static_cast<int32_t>(i), origin.col + static_cast<int32_t>(j)};
        uint16_t word = 0;
        switch (rows[i][j]) {
          case '#': word = CELL_BLOCKED; break;
          case 'S': word = kWalker; start = c; break;
          case 'T': word = kTarget; dest = c; break;
          case 'D': dest = c; break;
          case 'x': word = kOther; break;
        }
        cell_word(c) = word;
      }
  }

  int32_t search(int32_t end_occupant = 0) { return find_path_between(start, dest, end_occupant, path); }

  static Path steps(std::initializer_list<uint8_t> s) {
    Path p;
    p.fill(DIR_NONE);
    std::copy(s.begin(), s.end(), p.begin());
    return p;
  }

  Cell start{}, dest{};
  Path path = steps({});
};

TEST_F(PathSearchTest, OpenGroundTakesTheCheaperSteps) {
  struct Case {
    Cell dest;
    int32_t n;
    Path path;
  };
  const Case cases[] = {
      {{100, 55}, 5, steps({DIR_E, DIR_E, DIR_E, DIR_E, DIR_E})},  // 70: straight east beats zigzags
      {{96, 50}, 2, steps({DIR_N, DIR_N})},      // 28: one N (14) beats NW then NE (20)
      {{98, 51}, 2, steps({DIR_NE, DIR_NE})},    // 20: two diagonals beat N then E (28)
      {{101, 51}, 1, steps({DIR_SE})},           // a free neighbour: one step
      {{100, 49}, 1, steps({DIR_W})},
  };
  for (const auto& c : cases) {
    for (auto& row : cell_grid) std::fill(std::begin(row), std::end(row), 0);
    start = {100, 50};
    cell_word(start) = kWalker;
    dest = c.dest;
    EXPECT_EQ(search(), c.n) << c.dest.row << "," << c.dest.col;
    EXPECT_EQ(path, c.path) << c.dest.row << "," << c.dest.col;
  }
}

TEST_F(PathSearchTest, HandWorkedMaps) {
  struct Case {
    const char* name;
    std::vector<std::string> map;
    int32_t n;
    Path path;
  };
  const Case cases[] = {
      // Around the wall's top: NE, NE, E, SE, SE, E, E (cost 82; the way
      // round the bottom costs the same but is reached later).
      {"wall",
       {"......",
        "..#...",
        "S.#..D",
        "..#...",
        "......"},
       7, steps({DIR_NE, DIR_NE, DIR_E, DIR_SE, DIR_SE, DIR_E, DIR_E})},
      // Up and over into a pocket: E, NE, NE, E, then S (14) rather than
      // SE then SW (20).
      {"pocket",
       {"#####",
        "#...#",
        "#.#.#",
        "S.#D#",
        "###.#"},
       5, steps({DIR_E, DIR_NE, DIR_NE, DIR_E, DIR_S})},
      // A cluttered field where the wave's answer costs 114 although a route
      // of 112 exists: the destination is first reached over fewer steps and
      // after that the wave queues nothing that could lead to the cheaper one.
      {"cluttered",
       {".#..#........", "#..##....#.#.", "...#.#D......", "#....###..##.", ".....#.....#.",
        "..####.#.#...", ".#........#.#", "##......#.##.", ".........#..#", "#....##.#....",
        "....##.#..#..", "..#.##.......", "#.#.#........", "..#.##.#....#", ".......#.....",
        "#...S#......#", ".#..#......##", ".#.#..##.#...", ".##.#........", "...##........",
        "...#.#.#..##.", "#.#.#.##...##"},
       9, steps({DIR_NE, DIR_E, DIR_NE, DIR_NE, DIR_N, DIR_N, DIR_N, DIR_N, DIR_N})},
  };
  for (const auto& c : cases) {
    draw(c.map);
    EXPECT_EQ(search(), c.n) << c.name;
    EXPECT_EQ(path, c.path) << c.name;
  }
}

TEST_F(PathSearchTest, RefusalsChangeNothingAndChargeNothing) {
  struct Case {
    const char* name;
    std::vector<std::string> map;
    int32_t end_occupant;
  };
  const Case cases[] = {
      {"blocked destination", {"S.", "..", "..", "#."}, 0},
      {"held by someone else", {"S.", "..", "..", "x."}, 0},
      {"held by the target without an attack order", {"S.", "..", "..", "T."}, 0},
      {"held by someone other than the walker's target", {"S.", "..", "..", "x."}, kTarget},
      // Every neighbour of the destination is taken, the walker's own cell
      // two rows above it included (it is no approach to a free cell).
      {"no free approach", {"xSx", "xxx", "xDx", "xxx", "xxx"}, 0},
  };
  for (const auto& c : cases) {
    draw(c.map);
    if (c.map[0] != "xSx") dest = {103, 50};
    path = steps({DIR_E, DIR_S});
    ai_searches_this_tick = 0;
    const int32_t base = path_generation_base;
    EXPECT_EQ(search(c.end_occupant), 0) << c.name;
    EXPECT_EQ(path, steps({DIR_E, DIR_S})) << c.name;
    EXPECT_EQ(ai_searches_this_tick, 0) << c.name;
    EXPECT_EQ(path_generation_base, base) << c.name;
  }
}

TEST_F(PathSearchTest, OwnCellIsNoDestination) {
  draw({"...", ".S.", "..."});
  dest = start;
  path = steps({DIR_W});
  EXPECT_EQ(search(), 0);
  EXPECT_EQ(path, steps({DIR_W}));
  EXPECT_EQ(ai_searches_this_tick, 0);
}

TEST_F(PathSearchTest, OffTheGridAnswersNoPathWithoutCharge) {
  draw({"S.."});
  path = steps({DIR_E});
  for (auto [from, to] : {std::pair{start, Cell{320, 10}}, std::pair{start, Cell{10, -1}},
                          std::pair{Cell{-2, 10}, Cell{100, 52}}, std::pair{Cell{5, 160}, Cell{100, 52}}}) {
    EXPECT_EQ(find_path_between(from, to, 0, path), 0);
    EXPECT_EQ(path, steps({DIR_E}));
  }
  EXPECT_EQ(ai_searches_this_tick, 0);
}

TEST_F(PathSearchTest, WalkerNextToItsTargetStepsIntoIt) {
  // The target's other neighbours are all taken: the approach is the
  // walker's own cell, and the path is the single step into the target.
  draw({"xxx", "xxx", "xTS", "xxx", "xxx"});
  EXPECT_EQ(search(kTarget), 1);
  EXPECT_EQ(path, steps({DIR_W}));
  EXPECT_EQ(ai_searches_this_tick, 1);
}

TEST_F(PathSearchTest, LongPathKeepsTheFirst31Steps) {
  draw({"S........................................D"});
  EXPECT_EQ(search(), 41);
  Path expected;
  expected.fill(DIR_E);
  expected[31] = DIR_NONE;
  EXPECT_EQ(path, expected);
}

TEST_F(PathSearchTest, UnreachableDestinationFloodsAndCharges) {
  draw({"S..#D."});
  path = steps({DIR_E});
  EXPECT_EQ(search(), 0);
  EXPECT_EQ(path, steps({}));  // emptied by the search
  EXPECT_EQ(ai_searches_this_tick, 1);
}

TEST_F(PathSearchTest, EachSearchLowersTheBaseAndTheRefillChangesNothing) {
  draw({"......", "..#...", "S.#..D", "..#...", "......"});
  EXPECT_EQ(path_generation_base, kPathBaseStart);
  ASSERT_EQ(search(), 7);
  const Path first = path;
  EXPECT_EQ(path_generation_base, kPathBaseStart - kPathBaseStep);
  ASSERT_EQ(search(), 7);
  EXPECT_EQ(path, first);

  // The search that brings the base down to 0 refills the grid and starts
  // again from the start base; the searches after it behave alike.
  path_generation_base = kPathBaseStep;
  ASSERT_EQ(search(), 7);
  EXPECT_EQ(path, first);
  EXPECT_EQ(path_generation_base, kPathBaseStart);
  ASSERT_EQ(search(), 7);
  EXPECT_EQ(path, first);
  EXPECT_EQ(path_generation_base, kPathBaseStart - kPathBaseStep);
  EXPECT_EQ(ai_searches_this_tick, 4);
}

TEST_F(PathSearchTest, CostsOfAnEarlierSearchNeverBlockALaterOne) {
  // Search the long way round first, then open a shortcut: the cells the
  // first search reached cheaply must count as unreached in the second.
  draw({"S.#.D", "....."});
  ASSERT_EQ(search(), 5);
  EXPECT_EQ(path, steps({DIR_SE, DIR_E, DIR_E, DIR_NE, DIR_E}));
  cell_word({100, 52}) = 0;
  ASSERT_EQ(search(), 4);
  EXPECT_EQ(path, steps({DIR_E, DIR_E, DIR_E, DIR_E}));
}

TEST_F(PathSearchTest, ACharacterMayEndOnlyOnItsOwnTargetWithAnAttackOrder) {
  draw({"S...T"});
  struct Case {
    uint8_t orders;
    int16_t target;
    int32_t n;
  };
  const Case cases[] = {
      {ORDER_CHASE, kTarget, 4}, {ORDER_CLOSE_IN, kTarget, 4}, {ORDER_SHOOT | ORDER_THINK, kTarget, 4},
      {ORDER_MOVE, kTarget, 0},   // no attack order
      {ORDER_CHASE, kOther, 0},   // someone else's cell
      {ORDER_CHASE, 0, 0},        // no target
      {ORDER_CHASE, -kTarget, 0}, // a map object is nobody on the grid
  };
  CharacterRecord& x = characters[0];
  for (const auto& k : cases) {
    x.row = static_cast<uint16_t>(start.row);
    x.col = static_cast<uint16_t>(start.col);
    x.dest_row = static_cast<uint16_t>(dest.row);
    x.dest_col = static_cast<uint16_t>(dest.col);
    x.orders = k.orders;
    x.target = k.target;
    EXPECT_EQ(find_path(x), k.n) << int{k.orders} << " " << k.target;
    if (k.n) {
      EXPECT_EQ(x.path[3], DIR_E);
    }
  }
}

TEST_F(PathSearchTest, ALongWalkNeitherBlocksNorIsBlockedByAnotherSearch) {
  // Through every corridor of the maze: costs far above 65,536.
  path_compare::draw_corridor_maze();
  const Cell top{0, 0}, bottom{319, 80};
  cell_word(top) = kWalker;
  ReferencePathSearch reference;
  Path expected = steps({});
  const int32_t n = reference.find_path_between(top, bottom, 0, expected);
  ASSERT_GT(n, 3000);

  // Alone, after a short walk near the bottom, repeated, and as the search
  // that refills the work grid: always the same walk.
  Path short_walk = steps({});
  cell_word({316, 70}) = kOther;
  ASSERT_EQ(find_path_between({316, 70}, {318, 90}, 0, short_walk), 21);
  for (const char* when : {"after a short walk", "repeated", "refilling"}) {
    if (std::string(when) == "refilling") path_generation_base = kPathBaseStep;
    EXPECT_EQ(find_path_between(top, bottom, 0, path), n) << when;
    EXPECT_EQ(path, expected) << when;
  }
  EXPECT_EQ(path_generation_base, kPathBaseStart);
}

TEST_F(PathSearchTest, NoRefillEverBlocksALaterSearch) {
  // Searches from the highest base after a refill reach costs up to the
  // dearest walk; the fill stays above them, and the lowest base stays
  // above every cost of the search before it.
  path_compare::draw_corridor_maze();
  const Cell top{0, 0}, bottom{319, 80};
  cell_word(top) = kWalker;
  const int32_t n = find_path_between(top, bottom, 0, path);
  ASSERT_GT(n, 3000);
  const Path expected = path;
  // The lowest base, the refill, and the first search after it.
  path_generation_base = 2 * kPathBaseStep;
  for (int32_t base : {kPathBaseStep, kPathBaseStart, kPathBaseStart - kPathBaseStep}) {
    EXPECT_EQ(find_path_between(top, bottom, 0, path), n) << base;
    EXPECT_EQ(path, expected) << base;
    EXPECT_EQ(path_generation_base, base);
  }
}

// Every cell the last search costed holds the same cost and step in the
// game's work grid as in the reference's (both bases the same).
void expect_same_work_grid(const ReferencePathSearch& reference, const char* name) {
  const int32_t costed_below = path_generation_base + kPathBaseStep;
  int32_t costed = 0, differing = 0;
  for (int32_t r = 0; r < kGridRows; ++r)
    for (int32_t c = 0; c < kGridCols; ++c) {
      const Cell cell{r, c};
      if (path_cost_at(cell) >= costed_below && reference.cost_at(cell) >= costed_below) continue;
      ++costed;
      if (path_cost_at(cell) != reference.cost_at(cell) || path_step_at(cell) != reference.step_at(cell))
        ++differing;
    }
  EXPECT_GT(costed, 4096) << name;
  EXPECT_EQ(differing, 0) << name;
}

TEST_F(PathSearchTest, FarSearchesThatFloodFromTheDestinationKeepTheirAnswers) {
  // Open ground, bare or with the destination in a walled pocket: closed,
  // opened on the side away from the walker (a walk from the destination
  // toward the walker is caught inside), and opened next to its
  // destination. The wave runs long enough to look for a proof that the
  // destination can be reached, and to flood from it when none is found.
  struct Case {
    const char* name;
    bool walled;
    Cell gap[2];  // the wall's two cells across; {0, 0}: no gap
  };
  const Case cases[] = {{"bare", false, {{0, 0}, {0, 0}}},
                        {"closed", true, {{0, 0}, {0, 0}}},
                        {"open far side", true, {{160, 85}, {160, 86}}},
                        {"open near", true, {{155, 80}, {156, 80}}}};
  const Cell from{4, 4}, to{160, 80};
  for (const auto& c : cases) {
    for (auto& row : cell_grid) std::fill(std::begin(row), std::end(row), 0);
    for (int32_t r = to.row - 5; r <= to.row + 5 && c.walled; ++r)
      for (int32_t col = to.col - 6; col <= to.col + 6; ++col)
        if (r <= to.row - 4 || r >= to.row + 4 || col <= to.col - 5 || col >= to.col + 5) cell_grid[r][col] = CELL_BLOCKED;
    for (Cell g : c.gap)
      if (g.row != 0) cell_word(g) = 0;
    cell_word(from) = kWalker;
    ReferencePathSearch reference;
    reference.set_generation_base(path_generation_base);
    Path expected = steps({DIR_E});
    path = expected;
    const int32_t n = reference.find_path_between(from, to, 0, expected);
    ai_searches_this_tick = 0;
    EXPECT_EQ(find_path_between(from, to, 0, path), n) << c.name;
    EXPECT_EQ(path, expected) << c.name;
    EXPECT_EQ(ai_searches_this_tick, 1) << c.name;
    EXPECT_EQ(n == 0, c.walled && c.gap[0].row == 0) << c.name;
    expect_same_work_grid(reference, c.name);
  }
}

}  // namespace
}  // namespace orveld
