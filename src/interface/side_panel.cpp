#include "interface/side_panel.h"

#include "graphics/display_device.h"
#include "graphics/draw_queues.h"
#include "interface/panel_buttons.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {

int32_t side_panel_layout() { return display_mode_index == 0 ? 0 : 1; }

void draw_side_panel() {
  const InterfaceImage backdrop = interface_image(IMAGE_PANEL_BACKDROP);
  queue_sprite_command(backdrop.sprite, backdrop.palette, {0, 0}, {0, 0, screen_right, screen_bottom});
  draw_panel_buttons();
  if (party_group < 0 || party_group >= kGroupCount) return;
  // The party's records follow the hero's; a count past the portraits'
  // places draws nothing more (draw_party_portrait bounds each one).
  const int32_t members = groups[party_group].member_count;
  for (int32_t i = 0; i < members; ++i) draw_party_portrait(hero + i);
}

void draw_panel_buttons() {
  const auto& positions = panel_button_positions[side_panel_layout()];
  // The backdrop below the portraits is laid again under the buttons.
  const InterfaceImage backdrop = interface_image(IMAGE_PANEL_BACKDROP);
  queue_sprite_command(backdrop.sprite, backdrop.palette, {0, 0},
                       {0, positions[0].y - 2, view_left - 1, screen_bottom});
  const ClipRect clip{0, 0, view_left - 1, screen_bottom};
  for (int32_t b = 0; b < kPanelButtons; ++b) {
    const uint8_t state = panel_button_states[b];
    const bool pressed = (state & kButtonPressed) != 0;
    const InterfaceImage picture = interface_image(state & ~kButtonPressed & 0xFF);
    const Point at = positions[b];
    queue_sprite_command(picture.sprite, picture.palette, {at.x, pressed ? at.y - 2 : at.y}, clip);
  }
}

}  // namespace orveld
