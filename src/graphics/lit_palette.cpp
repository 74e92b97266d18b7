#include "graphics/lit_palette.h"

#include "graphics/palette_bank.h"

namespace orveld {

// TODO(orveld): the day and night recolouring; until then the plain palette.
const uint16_t* get_lit_palette(int32_t palette_offset) {
  return palette_at_offset(is_palette_offset(palette_offset) ? palette_offset : 0);
}

}  // namespace orveld
