/*
 * Chooses a world sprite's palette: the lit one, or the bank's own, using offset 0 when the offset
 * names no palette.
 */
#include "graphics/world_palette.h"

#include "graphics/lit_palette.h"
#include "graphics/palette_bank.h"

namespace orveld {

const uint16_t* world_palette(int32_t palette_offset, bool unchanged) {
  if (!unchanged) return get_lit_palette(palette_offset);
  return palette_at_offset(is_palette_offset(palette_offset) ? palette_offset : 0);
}

}  // namespace orveld
