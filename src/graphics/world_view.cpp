/*
 * Draws the world view each frame and holds the per-frame values the layers read. draw_world_view
 * first sets the view origin, ambient light, hit-test point, clip and flicker levels. It then
 * draws the ground layer before the object layer, between the begin and end of the worn-equipment
 * frame. These globals are registered for reset and state digests.
 */
#include "graphics/world_view.h"

#include "common/random.h"
#include "common/state_registry.h"
#include "graphics/ambient_light.h"
#include "graphics/blitter_state.h"
#include "graphics/ground_layer.h"
#include "graphics/object_layer.h"
#include "world/sprite_hit_test.h"
#include "graphics/worn_equipment_frame.h"
#include "services/input_capture.h"
#include "world/selection.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {

CharacterRecord* hovered_character = nullptr;
MapObjectRecord* hovered_object = nullptr;
int32_t view_origin_x = 0;
int32_t view_origin_y = 0;
int32_t ambient_light = 0;
int32_t flicker_mid = 0;
int32_t flicker_high = 0;

void draw_world_view(uint16_t* frame) {
  // The world's origin on screen: view_left 0 with scroll_x 100 gives -100.
  view_origin_x = view_left - scroll_x;
  view_origin_y = view_top - scroll_y;
  ambient_light = compute_ambient_light();
  // The hit-test point is set before the layers draw, so it is current while they run.
  hit_test_x = mouse_x;
  hit_test_y = mouse_y;
  // The world stays clear of the inventory strip while it is shown.
  set_clip_rect(view_left, view_top, view_right, strip_character != 0 ? strip_top - 1 : view_bottom);
  // Two draws of the one generator per frame drawn, the middle one first.
  flicker_mid = random_next() % 4 + 8;
  // The order of the two draws fixes which value each flicker level gets from the sequence.
  flicker_high = random_next() % 8 + 16;
  begin_worn_equipment_frame();
  draw_ground_layer(frame);
  draw_object_layer(frame);
  end_worn_equipment_frame();
}

void reset_world_view() {
  hovered_character = nullptr;
  hovered_object = nullptr;
  view_origin_x = 0;
  view_origin_y = 0;
  ambient_light = 0;
  flicker_mid = 0;
  flicker_high = 0;
}

namespace {

void digest_state(StateDigest& d) {
  // The hovered pointers are digested against the starts of their tables, not as bare addresses.
  d.add_address(hovered_character, characters.data());
  d.add_address(hovered_object, map_objects.data());
  d.add_all(view_origin_x, view_origin_y, ambient_light, flicker_mid, flicker_high);
}

const StateEntry kState{"world_view", reset_world_view, digest_state};

}  // namespace

}  // namespace orveld
