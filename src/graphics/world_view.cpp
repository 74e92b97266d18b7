#include "graphics/world_view.h"

#include "platform/call_log.h"

namespace orveld {

CharacterRecord* hovered_character = nullptr;
MapObjectRecord* hovered_object = nullptr;

// TODO(orveld): the ground layer and the object layer.
void draw_world_view(uint16_t*) { platform::log_call("draw_world_view"); }

void reset_world_view() {
  hovered_character = nullptr;
  hovered_object = nullptr;
}

}  // namespace orveld
