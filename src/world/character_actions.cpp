/*
 * Starts characters' actions and the walks that lead to them. set_character_action is the single
 * entry point: it recentres the drawn position and plays the action's start sound by people or
 * creature kind. It then resets the frame count from the animation set, refreshes the sprite and,
 * for a walk with a step left, moves the cell claim forward through claim_next_cell.
 * start_character_walk finds a path and starts the walk, and stop_character returns to the
 * stance's stand and marks the character to think. get_target_in_cell tells claim_next_cell
 * whether a blocked step is a blow at the walker's own target.
 */
#include "world/character_actions.h"

#include "common/random.h"
#include "services/sound_effects.h"
#include "world/cell_grid.h"
#include "world/character_animation.h"
#include "world/path_search.h"
#include "world/positional_sound.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

constexpr int32_t kCreatureBlow = 0;
constexpr int32_t kCreatureDeath = 2;
constexpr int32_t kCreatureGrowl = 3;
constexpr int32_t kCreatureRecoil = 4;
constexpr int32_t kNoSound = -1;

bool is_walk(int32_t action) { return action == ACTION_WALK || action == ACTION_WALK_UNARMED; }

// The start sound of a creature's action (only actions 0 to 5 have one); the
// random draw is made only for the actions that play by chance.
int32_t creature_start_sound(const CharacterRecord& c, int32_t action) {
  // Each creature letter has its own block of kSoundsPerCreature ids from SOUND_MONSTER_BASE;
  // letter 'C' uses the third block.
  const int32_t base = SOUND_MONSTER_BASE + kSoundsPerCreature * (creature_letter(c) - 'A');
  switch (action) {
    // The draw % 100 > 95 holds for 96..99, four draws in a hundred; the walk's > 75 holds for 24
    // in a hundred.
    case ACTION_STAND: return random_next() % 100 > 95 ? base + kCreatureGrowl : kNoSound;
    case ACTION_WALK: return random_next() % 100 > 75 ? base + kCreatureGrowl : kNoSound;
    case ACTION_RECOIL: return base + kCreatureRecoil;
    case ACTION_DIE: return base + kCreatureDeath;
    case ACTION_STRIKE: return base + kCreatureBlow;
    default: return kNoSound;  // the shot's sound comes with its second frame
  }
}

int32_t human_start_sound(int32_t character, const CharacterRecord& c, int32_t action) {
  // body_set picks the people's block of kSoundsPerPeople ids for the idle, hit and death sounds.
  const int32_t people = kSoundsPerPeople * c.body_set;
  switch (action) {
    case ACTION_STAND:
    case ACTION_STAND_UNARMED:
      return random_next() % 100 > 95 ? SOUND_HUMAN_IDLE + people : kNoSound;
    case ACTION_WALK:
    // Only the hero's steps are heard.
    case ACTION_WALK_UNARMED: return character == hero ? SOUND_HERO_STEP : kNoSound;
    case ACTION_RECOIL:
    case ACTION_RECOIL_UNARMED: return SOUND_HUMAN_HIT + people;
    case ACTION_DIE:
    case ACTION_DIE_UNARMED: return SOUND_HUMAN_DIE + people;
    case ACTION_SHOOT: return SOUND_SHOT;
    case ACTION_STRIKE: return c.weapon_slot == 2 ? SOUND_STRIKE_UNARMED : SOUND_STRIKE;
    default: return kNoSound;
  }
}

void play_start_sound(int32_t character, int32_t action) {
  const CharacterRecord& c = characters[character];
  int32_t id = kNoSound;
  // A human chooses a sound whether alive or dead; a creature only while not dead.
  if (!is_creature(c)) {
    id = human_start_sound(character, c, action);
  } else if (!is_dead(c)) {
    // A body whose death is replayed at a map load stays silent.
    id = creature_start_sound(c, action);
  }
  if (id != kNoSound) play_sound_at(id, cell_of(c));
}

// The walk's step claims the next cell, or turns into a blow or a stop.
void claim_next_cell(int32_t character) {
  CharacterRecord& c = characters[character];
  const uint8_t step = c.path[0];
  const Cell from = cell_of(c);
  Cell next{};
  // A step outside 0..7 is treated like one that leaves the grid.
  const bool on_grid = step < 8 && get_neighbour_cell(next, from, step);
  // A blocked step empties the path, so walk_step_ended sees the walk as over. With the walker's
  // own target in that cell the walk becomes a strike at it; otherwise the walker is marked to
  // think.
  if (!on_grid || cell_occupant(next) != 0) {
    const int32_t target = on_grid ? get_target_in_cell(character, next) : 0;
    c.path[0] = DIR_NONE;
    if (target != 0) {
      c.target = static_cast<int16_t>(target);
      c.dest_row = static_cast<uint16_t>(next.row);
      c.dest_col = static_cast<uint16_t>(next.col);
      // ARMED is set before the strike starts, so the strike is always taken with weapons drawn.
      c.flags |= ARMED;
      set_character_action(character, ACTION_STRIKE);
    } else {
      c.orders |= ORDER_THINK;
    }
    return;
  }
  // The claim moves when the step starts, so the next cell is held for the whole step's animation.
  vacate_cell(from, character_number(character));
  c.row = static_cast<uint16_t>(next.row);
  c.col = static_cast<uint16_t>(next.col);
  occupy_cell(next, character_number(character));
}

}  // namespace

void set_character_action(int32_t character, int32_t action) {
  CharacterRecord& c = characters[character];
  const Pixel centre = get_cell_centre_pixel(cell_of(c));
  c.pixel_x = centre.x;
  c.pixel_y = centre.y;
  play_start_sound(character, action);
  c.action = static_cast<uint8_t>(action);
  c.frame = 0;
  // The count comes from the character's set, and is 1 when the set or its row does not exist.
  c.frame_count = static_cast<uint8_t>(get_action_frame_count(character, action));
  update_character_sprite(character);
  // Only a walk with a step left claims a cell; claim_next_cell may call back in here to start a
  // strike instead.
  if (is_walk(action) && c.path[0] != DIR_NONE) claim_next_cell(character);
}

int32_t start_character_walk(int32_t character, Cell dest, uint8_t order) {
  CharacterRecord& c = characters[character];
  c.dest_row = static_cast<uint16_t>(dest.row);
  c.dest_col = static_cast<uint16_t>(dest.col);
  // The given order replaces every earlier order bit, and the new order and destination stay set
  // even when no path is found.
  c.orders = order;
  c.path[1] = DIR_NONE;
  if (find_path(c) == 0) return 0;
  // ORDER_THINK is cleared only once a path exists.
  c.orders &= static_cast<uint8_t>(~ORDER_THINK);
  set_character_action(character, (c.flags & ARMED) ? ACTION_WALK : ACTION_WALK_UNARMED);
  return 1;
}

void stop_character(int32_t character) {
  CharacterRecord& c = characters[character];
  c.orders |= ORDER_THINK;
  // Any of these orders means the character is still busy and is not sent back to following.
  constexpr uint8_t kOrdersWithMotion = ORDER_CHASE | ORDER_CLOSE_IN | ORDER_SHOOT | ORDER_MOVE;
  if (character != hero && c.group == characters[hero].group && (c.orders & kOrdersWithMotion) == 0)
    c.orders |= ORDER_FOLLOW;
  const int32_t stand = (c.flags & ARMED) ? ACTION_STAND : ACTION_STAND_UNARMED;
  // The stand restarts only when it is not already the action, so a character already standing
  // keeps its frame.
  if (c.action != stand) set_character_action(character, stand);
}

int32_t get_target_in_cell(int32_t character, Cell cell) {
  const CharacterRecord& x = characters[character];
  // Without an attack order, or with a cell off the grid, there is no target.
  if ((x.orders & kAttackOrders) == 0 || !is_cell_on_grid(cell)) return 0;
  const int32_t n = cell_occupant(cell);
  // Only character numbers name characters; the blocked value and anything
  // beyond the table do not.
  if (n == 0 || n > kCharacterCount) return 0;
  const CharacterRecord& y = characters[character_index(n)];
  if (!is_alive(y)) return 0;
  // Only the walker's own target in another group counts; anyone else blocks the step.
  return x.target == n && y.group != x.group ? n : 0;
}

}  // namespace orveld
