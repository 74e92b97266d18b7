// The mode of a creature group (calm, attacking, returning home), the alarm
// of a group whose member is hit, and the place a creature flees to.

#include "common/random.h"
#include "world/monster_ai.h"
#include "world/monster_targets.h"
#include "world/party_members.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {

int32_t update_monster_group_mode(int32_t group) {
  GroupRecord* g = group_record(group);
  if (g == nullptr) return 0;
  if (party_member_inside_home(*g)) {
    g->enemy_group = static_cast<uint8_t>(hero_group());
    g->mode = GROUP_ATTACKING;
    return 1;
  }
  const CharacterRange members = group_members(group);
  for (int32_t i = members.first; i < members.end; ++i) {
    if (is_alive(characters[i]) && !inside_home(characters[i], *g)) {
      g->mode = GROUP_RETURNING;
      return 1;
    }
  }
  g->mode = GROUP_CALM;
  return 0;
}

void alarm_group(int32_t group) {
  GroupRecord* g = group_record(group);
  if (g == nullptr) return;
  g->mode = GROUP_ATTACKING;
  const CharacterRange members = group_members(group);
  for (int32_t i = members.first; i < members.end; ++i) {
    CharacterRecord& m = characters[i];
    // Cutting the path after the present step makes the member stop there
    // and ask for a decision. Chasers keep their way, Moroks their jumps.
    if ((m.orders & ORDER_CHASE) == 0 && m.kind != MONSTER_MOROK) m.path[1] = DIR_NONE;
  }
}

bool pick_flee_offset(int32_t character, int32_t& row_offset, int32_t& col_offset) {
  const CharacterRecord& c = characters[character];
  const int32_t rows = visible_tile_rows;
  const int32_t cols = visible_tile_cols;
  const int32_t side = random_next() % 4;
  // Two view spans away on one side; the scan runs along that side.
  const bool along_columns = side < 2;
  const int32_t fixed = along_columns ? (side == 0 ? -2 * rows : 2 * rows)
                                      : (side == 2 ? -2 * cols : 2 * cols);
  const int32_t span = along_columns ? cols : rows;
  for (int32_t scan = -span; scan < span; ++scan) {
    const int32_t dr = along_columns ? fixed : scan;
    const int32_t dc = along_columns ? scan : fixed;
    if (is_free_cell({c.row + dr, c.col + dc})) {
      row_offset = dr;
      col_offset = dc;
      return true;
    }
  }
  return false;
}

}  // namespace orveld
