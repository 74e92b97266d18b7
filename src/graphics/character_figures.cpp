#include "graphics/character_figures.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the body and its equipment; for now nothing is drawn.
const uint8_t* draw_character_figure(uint16_t*, int32_t, Point) {
  platform::log_call("draw_character_figure");
  return nullptr;
}

// TODO(orveld): the equipment in its drawing order.
void draw_character_equipment(uint16_t*, int32_t, bool) { platform::log_call("draw_character_equipment"); }

// TODO(orveld): the equipment's shadows.
void add_equipment_shadow_spans(int32_t) {}

}  // namespace orveld
