/*
 * Draws random cells around the centre of the group's home rectangle, writing each into the
 * character's position, until one is on the grid and empty or the tries run out.
 */
#include "world/territory.h"

#include "common/random.h"
#include "world/cell_grid.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr int32_t kTries = 100;

// An offset within a half span, drawn with its sign (offset first, then sign).
int32_t random_offset(int32_t half_span) {
  // The offset is below half_span; with half_span 0 or 1 it is always 0, so only the centre is
  // tried.
  const int32_t offset = half_span >= 2 ? random_next() % half_span : 0;
  return random_next() % 2 != 0 ? offset : -offset;
}

}  // namespace

int32_t pick_free_cell_in_territory(int32_t character) {
  CharacterRecord& c = characters[character];
  if (c.group >= kGroupCount) return 0;
  const GroupRecord& g = groups[c.group];
  const int32_t half_rows = (g.home_row_max - g.home_row_min) / 2;
  const int32_t half_cols = (g.home_col_max - g.home_col_min) / 2;
  // Rows 10 to 20: half span 5, offsets 0 to 4, centre (10 + 20 + 1) / 2 = 15, so rows 11 to 19
  // can be drawn.
  const int32_t centre_row = (g.home_row_min + g.home_row_max + 1) / 2;
  const int32_t centre_col = (g.home_col_min + g.home_col_max + 1) / 2;
  for (int32_t i = 0; i < kTries; ++i) {
    const int32_t row = centre_row + random_offset(half_rows);
    const int32_t col = centre_col + random_offset(half_cols);
    c.row = static_cast<uint16_t>(row);
    c.col = static_cast<uint16_t>(col);
    const Cell cell{row, col};
    if (is_cell_on_grid(cell) && cell_occupant(cell) == 0) return 1;
  }
  return 0;
}

}  // namespace orveld
