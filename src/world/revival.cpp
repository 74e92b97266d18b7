#include "world/revival.h"

#include "common/random.h"
#include "world/cell_grid.h"
#include "world/character_actions.h"
#include "world/party.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr int32_t kSearchedCells = 100;
constexpr int32_t kMostRisings = 5;

struct Area {
  int32_t row_min, row_max, col_min, col_max;
};

// Creature and village groups rise in their home rectangle; the party and
// the neutral groups around the hero, two screens' worth either way.
Area search_area(const CharacterRecord& x) {
  if (x.group < kGroupCount && (groups[x.group].kind & (CREATURE_GROUP | VILLAGE_GROUP)) != 0) {
    const GroupRecord& g = groups[x.group];
    return {g.home_row_min, g.home_row_max, g.home_col_min, g.home_col_max};
  }
  const CharacterRecord& h = characters[hero];
  return {h.row - 2 * visible_tile_rows, h.row + 2 * visible_tile_rows,
          h.col - 2 * visible_tile_cols, h.col + 2 * visible_tile_cols};
}

int32_t random_start(int32_t min, int32_t max) {
  const int32_t span = max - min;
  return min + (span >= 2 ? random_next() % span : 0);
}

// From a random cell of the area, row by row through it; false after 100 cells.
bool find_cell_in_area(Cell& out, const Area& a) {
  Cell c;
  c.row = random_start(a.row_min, a.row_max);
  c.col = random_start(a.col_min, a.col_max);
  for (int32_t n = 0; n < kSearchedCells; ++n) {
    if (is_cell_on_grid(c) && cell_occupant(c) == 0) {
      out = c;
      return true;
    }
    if (++c.col > a.col_max) {
      c.col = a.col_min;
      if (++c.row > a.row_max) c.row = a.row_min;
    }
  }
  return false;
}

bool find_revival_cell(Cell& out, const CharacterRecord& x) {
  const Cell own{x.row, x.col};
  if (is_cell_on_grid(own) && cell_occupant(own) == 0) {
    out = own;
    return true;
  }
  return find_free_neighbour_cell(out, own) || find_cell_in_area(out, search_area(x));
}

}  // namespace

int32_t revive_character(int32_t character) {
  CharacterRecord& x = characters[character];
  Cell cell;
  if (!find_revival_cell(cell, x)) return 0;
  x.row = static_cast<uint16_t>(cell.row);
  x.col = static_cast<uint16_t>(cell.col);
  occupy_cell(cell, character_number(character));
  x.hit_points = kFullHitPoints;
  x.poison = 0;
  // The letter is read with the DEAD bit still set.
  if (is_creature(x) && creature_letter(x) == MONSTER_SKELETON)
    x.weapon_slot = static_cast<uint8_t>(1 + random_next() % kMostRisings);
  x.kind &= static_cast<uint8_t>(~DEAD);
  stop_character(character);
  if (x.group == characters[hero].group) request_portrait(character);
  return 1;
}

}  // namespace orveld
