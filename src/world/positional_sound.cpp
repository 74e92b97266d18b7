/*
 * Derives a sound effect's volume from the straight-line pixel distance between its cell's centre
 * and the hero's cell centre, and its pan from the column difference alone; play_sound_at passes
 * both to the sound service.
 */
#include "world/positional_sound.h"

#include <cmath>

#include "common/saturate.h"
#include "services/sound_effects.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

constexpr int32_t kSilent = -10000;
constexpr int32_t kHearingRange = 1600;  // pixels

Cell hero_cell() {
  const CharacterRecord& h = characters[hero];
  return {h.row, h.col};
}

}  // namespace

int32_t get_sound_volume(Cell cell) {
  const Pixel at = get_cell_centre_pixel(cell);
  const Pixel ear = get_cell_centre_pixel(hero_cell());
  const double dx = ear.x - at.x;
  const double dy = ear.y - at.y;
  const int32_t d = truncate_to_int(std::sqrt(dx * dx + dy * dy));
  if (d > kHearingRange) return kSilent;
  // Linear fall-off: at 800 pixels, 800 x -10000 / 1600 gives -5000; at 0 pixels the volume is 0,
  // the loudest.
  return d * kSilent / kHearingRange;
}

int32_t get_sound_pan(Cell cell) {
  const int32_t columns = cell.col - hero_cell().col;
  if (columns == 0) return 0;
  // Three columns left gives -30000 x 0.00625 = -187.5, truncated to -187.
  return truncate_to_int(static_cast<double>(columns * 10000) * 0.00625);
}

void play_sound_at(int32_t id, Cell cell) {
  play_sound_effect(id, get_sound_volume(cell), get_sound_pan(cell), 0);
}

}  // namespace orveld
