#include "graphics/light_tables.h"

#include <string>

#include "graphics/palette_bank.h"
#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the tables of the day-and-night light; for now nothing is built.
void build_light_tables() { platform::log_call("build_light_tables"); }

// TODO(orveld): the current light rows; for now the choice is only noted.
void select_light_rows(int32_t high, int32_t mid, int32_t low) {
  platform::log_call("select_light_rows " + std::to_string(high) + " " + std::to_string(mid) + " " +
                     std::to_string(low));
}

// TODO(orveld): the recolouring into the palette cache; for now the bank
// palette is given back untinted.
const uint16_t* make_tinted_palette(int32_t palette_offset) {
  platform::log_call("make_tinted_palette " + std::to_string(palette_offset));
  return palette_at_offset(palette_offset);
}

// TODO(orveld): the light maps; for now the frame is left as it is.
void apply_light_map(uint16_t*, const uint8_t*, Point, int32_t, int32_t) { platform::log_call("apply_light_map"); }

// TODO(orveld): the night terrain tables; for now nothing is prepared.
void build_terrain_light_tables(int32_t high, int32_t mid) {
  platform::log_call("build_terrain_light_tables " + std::to_string(high) + " " + std::to_string(mid));
}

// TODO(orveld): the lit terrain; for now the tile is only noted.
void draw_lit_terrain_tile(uint16_t*, const uint8_t*, const SplitColour*, const uint8_t*, const SplitColour*,
                           const uint8_t*, Point at) {
  platform::log_call("draw_lit_terrain_tile " + std::to_string(at.x) + " " + std::to_string(at.y));
}

}  // namespace orveld
