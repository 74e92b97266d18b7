#include "graphics/cursor_choice.h"

#include "economy/bow_readiness.h"
#include "economy/economy_tables.h"
#include "economy/ground_piles.h"
#include "graphics/world_view.h"
#include "services/input_capture.h"
#include "services/video_clips.h"
#include "world/cell_grid.h"
#include "world/pointer_cell.h"
#include "world/selection.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

bool inside_play_area(int32_t x, int32_t y) {
  return x >= view_left && x <= view_right && y >= view_top && y <= view_bottom;
}

// The hand's own picture wherever the cursor does not point into the world:
// outside the game or the play area, over an open panel or the inventory
// strip, while an item is held.
bool shows_hand(bool world_open) {
  if (!world_open || video_playing != 0 || cursor_mode != CURSOR_NORMAL) return true;
  if (!inside_play_area(mouse_x, mouse_y)) return true;
  return strip_character != 0 && mouse_y >= strip_top - 1;
}

// Whether some selected character (in selection order, up to the first
// empty entry) passes the test.
template <typename Test>
bool any_selected(Test test) {
  const int32_t count = selection_length();
  for (int32_t n = 0; n < count; ++n)
    if (test(characters[static_cast<size_t>(selection[n])])) return true;
  return false;
}

bool can_set_alight(const CharacterRecord& c) {
  return is_alive(c) && is_ready_to_shoot(c) && has_burning_arrows(c);
}

bool has_weapon_drawn(const CharacterRecord& c) { return is_alive(c) && (c.flags & ARMED) != 0; }

// A building of a village is shot at only with burning arrows.
bool shoots_hovered_object() {
  return hovered_object != nullptr && (hovered_object->flags & OBJECT_ATTACKABLE) != 0 &&
         current_village != kNoVillage && any_selected(can_set_alight);
}

const CharacterRecord* hero_record() {
  return hero >= 0 && hero < kCharacterCount ? &characters[static_cast<size_t>(hero)] : nullptr;
}

int32_t shape_over_character(const CharacterRecord& other) {
  const CharacterRecord* leader = hero_record();
  if (leader != nullptr && other.group == leader->group) return ctrl_held ? CURSOR_TALK : cursor_mode;
  if (any_selected(has_weapon_drawn)) return CURSOR_ATTACK;
  const bool hero_armed = leader != nullptr && (leader->flags & ARMED) != 0;
  if (other.dialogue != kNoDialogue && !shift_held && !hero_armed) return CURSOR_TALK;
  return CURSOR_FORBIDDEN;
}

// A visible pile on a free cell can be taken; someone standing there or a
// wall forbids the walk. A cell marked for a pile that has none shows no pile.
int32_t shape_over_cell(Cell cell) {
  const uint16_t word = cell_word(cell);
  if ((word & CELL_PILE) != 0 && (word & CELL_OCCUPANT_MASK) == 0) {
    const GroundPileRecord* pile = find_pile_at(cell.row, cell.col);
    if (pile != nullptr && pile->gold >= 0) return CURSOR_PICK_UP;
  }
  if ((word & CELL_OCCUPANT_MASK) != 0) return CURSOR_FORBIDDEN;
  return cursor_mode;
}

}  // namespace

int32_t choose_cursor_image(bool world_open) {
  if (shows_hand(world_open)) return cursor_mode;
  if (shoots_hovered_object()) return CURSOR_SHOOT_OBJECT;
  if (hovered_character != nullptr) return shape_over_character(*hovered_character);
  return shape_over_cell(pointer_cell());
}

}  // namespace orveld
