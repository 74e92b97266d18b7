#include "graphics/world_view.h"

#include "common/state_registry.h"
#include "platform/call_log.h"
#include "world/world_tables.h"

namespace orveld {

CharacterRecord* hovered_character = nullptr;
MapObjectRecord* hovered_object = nullptr;

// TODO(orveld): the ground layer and the object layer.
void draw_world_view(uint16_t*) { platform::log_call("draw_world_view"); }

void reset_world_view() {
  hovered_character = nullptr;
  hovered_object = nullptr;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_address(hovered_character, characters.data());
  d.add_address(hovered_object, map_objects.data());
}

const StateEntry kState{"world_view", reset_world_view, digest_state};

}  // namespace

}  // namespace orveld
