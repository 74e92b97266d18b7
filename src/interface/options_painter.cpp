/*
 * Paints the options screen. It empties draw queue B, queues the background, and places one mark
 * on the chosen display button and one on every option switched on. The centring offset of the
 * mark is worked out once, from the first button's rectangle.
 */
#include "interface/options_painter.h"

#include "common/rle_sprite.h"
#include "graphics/draw_queues.h"
#include "graphics/interface_images.h"
#include "interface/menu_screen_buttons.h"
#include "interface/screen_picture_commands.h"

namespace orveld {

void draw_options_screen(int32_t display_choice) {
  draw_queue_b_count = 0;
  queue_screen_sprite(IMAGE_OPTIONS_BACKGROUND, {0, 0});
  // The mark sits in the middle of the first button; every button is offset alike.
  const RleSprite mark(interface_image(IMAGE_OPTIONS_MARK).sprite);
  const LayoutRect& first = button_in_layout(options_buttons[OPTIONS_640X480]);
  // For example, a button 100 wide with a mark 20 wide gives dx = (100 - 20) / 2 = 40.
  const int32_t dx = (first.x1 - first.x0 - mark.width()) / 2;
  const int32_t dy = (first.y1 - first.y0 - mark.height()) / 2;
  const auto mark_button = [&](int32_t button) {
    const LayoutRect& r = button_in_layout(options_buttons[button]);
    queue_screen_image(IMAGE_OPTIONS_MARK, {r.x0 + dx, r.y0 + dy});
  };
  mark_button(display_choice == 0 ? OPTIONS_640X480 : OPTIONS_800X600);
  // Every button from OPTIONS_ADDITIVE_FLAMES to OPTIONS_SOUND_EFFECTS is taken as a switch, in
  // enum order; a nonzero value gets a mark.
  for (int32_t button = OPTIONS_ADDITIVE_FLAMES; button <= OPTIONS_SOUND_EFFECTS; ++button)
    if (*switched_option(button) != 0) mark_button(button);
}

}  // namespace orveld
