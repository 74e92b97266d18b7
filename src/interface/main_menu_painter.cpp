/*
 * Queues one picture per shown main-menu button at the button's top-left corner in the layout in
 * use, starting at Load when no game is running.
 */
#include "interface/main_menu_painter.h"

#include "interface/menu_screen_buttons.h"
#include "interface/screen_picture_commands.h"

namespace orveld {

void draw_main_menu(int32_t highlight, int32_t game_in_progress) {
  const int32_t first = game_in_progress != 0 ? MENU_CONTINUE : MENU_LOAD;
  for (int32_t b = first; b < kMainMenuButtonCount; ++b) {
    const LayoutRect& r = button_in_layout(main_menu_buttons[b]);
    // For example, button 3 highlighted draws picture 500 + 6 + 1 = 507, and unhighlighted it
    // draws 506.
    queue_screen_image(IMAGE_MENU_BUTTON + 2 * b + (b == highlight ? 1 : 0), {r.x0, r.y0});
  }
}

}  // namespace orveld
