/*
 * Queues the save or load background, then each slot's name at its button's corner, clipped from
 * there to the screen's bottom-right.
 */
#include "interface/save_load_painter.h"

#include "data/save_slot_names.h"
#include "graphics/draw_queues.h"
#include "graphics/fonts.h"
#include "interface/menu_screen_buttons.h"
#include "interface/screen_picture_commands.h"
#include "world/view.h"

namespace orveld {

void draw_save_load_screen(int32_t saving, const char* new_name) {
  queue_screen_sprite(saving != 0 ? IMAGE_SAVE_BACKGROUND : IMAGE_LOAD_BACKGROUND, {0, 0});
  for (int32_t k = 0; k < kSaveSlotCount; ++k) {
    const LayoutRect& r = button_in_layout(save_slot_buttons[k]);
    const bool chosen = k == save_slot;
    // The chosen slot shows new_name only when saving; otherwise every slot shows its stored name.
    const char* name =
        chosen && saving != 0 ? new_name : save_slot_names[static_cast<size_t>(k)].data();
    queue_text_command(name, chosen ? &font_large : &font_large_alt, {r.x0, r.y0},
                       {r.x0, r.y0, screen_right, screen_bottom});
  }
}

}  // namespace orveld
