/*
 * Holds the fixed button rectangles of the main menu, save-slot and options screens, with two
 * rectangles per button, one for each display layout. It also maps each options switch to the live
 * option value it turns on and off. button_in_layout and button_under_cursor both choose the
 * layout from display_mode_index: mode 0 uses the first rectangle and any other mode the second,
 * so the painted buttons and the hit test stay in step.
 */
#include "interface/menu_screen_buttons.h"

#include "graphics/display_device.h"
#include "services/input_capture.h"
#include "services/options.h"

namespace orveld {

// The row number is the MainMenuButton value, and each row gives the rectangle for layout 0 first
// and then for the other layout.
const ButtonRect main_menu_buttons[kMainMenuButtonCount + 1] = {
    {{{233, 130, 425, 161}, {290, 161, 590, 210}}},
    {{{231, 164, 404, 199}, {288, 205, 504, 250}}},
    {{{212, 200, 390, 240}, {265, 250, 488, 303}}},
    {{{224, 241, 352, 281}, {280, 303, 440, 354}}},
    {{{215, 282, 333, 321}, {268, 353, 416, 402}}},
    {{{222, 327, 300, 371}, {276, 409, 366, 464}}},
    button_list_end,
};

// Ten rows, one per save slot, with the list end as the eleventh entry.
const ButtonRect save_slot_buttons[11] = {
    {{{140, 69, 510, 100}, {175, 86, 638, 125}}},
    {{{140, 100, 510, 130}, {175, 125, 638, 162}}},
    {{{140, 131, 510, 160}, {175, 164, 638, 200}}},
    {{{140, 162, 510, 190}, {175, 203, 638, 238}}},
    {{{140, 193, 510, 220}, {175, 241, 638, 275}}},
    {{{140, 224, 510, 250}, {175, 280, 638, 313}}},
    {{{140, 255, 510, 280}, {175, 319, 638, 350}}},
    {{{140, 286, 510, 310}, {175, 358, 638, 388}}},
    {{{140, 317, 510, 340}, {175, 396, 638, 425}}},
    {{{140, 348, 510, 370}, {175, 435, 638, 463}}},
    button_list_end,
};

const ButtonRect options_buttons[kOptionsButtonCount + 1] = {
    {{{351, 112, 381, 142}, {435, 144, 475, 184}}},
    {{{474, 112, 504, 142}, {588, 144, 628, 184}}},
    {{{413, 166, 443, 196}, {513, 206, 553, 246}}},
    {{{413, 202, 443, 232}, {513, 250, 553, 290}}},
    {{{413, 236, 443, 266}, {513, 294, 553, 334}}},
    {{{413, 272, 443, 302}, {513, 338, 553, 378}}},
    {{{413, 306, 443, 336}, {513, 382, 553, 422}}},
    {{{413, 342, 443, 372}, {513, 426, 553, 466}}},
    {{{250, 420, 319, 480}, {300, 510, 399, 600}}},
    {{{320, 420, 390, 480}, {400, 510, 499, 600}}},
    button_list_end,
};

// Only switches 2 to 7 map to an option; the resolution, OK and Cancel buttons, and any
// out-of-range number, give null, so a caller must check the result before writing through it.
int32_t* switched_option(int32_t button) {
  switch (button) {
    case OPTIONS_ADDITIVE_FLAMES:
      return &option_additive_flames;
    case OPTIONS_SHADOWS:
      return &option_shadows;
    case OPTIONS_DAY_NIGHT:
      return &option_day_night;
    case OPTIONS_NIGHT_LIGHTS:
      return &option_night_lights;
    case OPTIONS_MUSIC:
      return &option_music;
    case OPTIONS_SOUND_EFFECTS:
      return &option_sound_effects;
    default:
      return nullptr;
  }
}

const LayoutRect& button_in_layout(const ButtonRect& button) {
  return button.layout[display_mode_index == 0 ? 0 : 1];
}

int32_t button_under_cursor(const ButtonRect* list) {
  // Passes the same layout choice as button_in_layout, so a hit always matches the rectangle that
  // was painted.
  return find_button_at(mouse_x, mouse_y, list, display_mode_index == 0 ? 0 : 1);
}

}  // namespace orveld
