/*
 * Serves the main menu. serve_menu_entry runs once when the menu is entered: it switches the state
 * to the main menu, discards pending mouse motion, returns any held item, loads or reuses the menu
 * pictures and draws the menu. serve_main_menu then redraws the menu every tick with the button
 * under the cursor highlighted. On a left click over a usable button it plays the click sound and
 * carries out that button's action.
 */
#include "shell/main_menu.h"

#include "common/step_trace.h"
#include "data/screen_pictures.h"
#include "graphics/draw_queues.h"
#include "interface/held_item.h"
#include "interface/main_menu_painter.h"
#include "interface/menu_screen_buttons.h"
#include "interface/screen_picture_commands.h"
#include "services/input_capture.h"
#include "services/shutdown_request.h"
#include "services/sound_effects.h"
#include "shell/hero_creation.h"
#include "shell/options_screen.h"
#include "shell/save_load_screens.h"
#include "shell/screen_states.h"

namespace orveld {
namespace {

// Continue and Save are neither highlighted nor chosen outside a game.
int32_t menu_button_under_cursor() {
  const int32_t button = button_under_cursor(main_menu_buttons);
  // Returning -1 means these buttons are neither highlighted nor accepted by the button < 0 test
  // in serve_main_menu.
  if (game_in_progress == 0 && (button == MENU_CONTINUE || button == MENU_SAVE)) return -1;
  return button;
}

void draw_menu(int32_t highlight) {
  trace_step("draw_main_menu", highlight);
  draw_main_menu(highlight, game_in_progress);
}

// Coming back from the options screen, whose pictures are the menu's, the
// menu background still lies at the start of the picture block.
void queue_menu_background() {
  queue_sprite_command(interface_pictures, DRAW_RLE16, {0, 0}, whole_screen());
}

void serve_menu_button(int32_t button) {
  switch (button) {
    case MENU_CONTINUE:
      resume_game_from_menu();
      break;
    case MENU_SAVE:
      open_save_screen();
      break;
    case MENU_LOAD:
      open_load_screen();
      break;
    case MENU_NEW_GAME:
      // The state is set to hero creation even when prepare_hero_creation returns early because of
      // an invalid hero index.
      screen_state = SCREEN_NEW_HERO;
      trace_step("prepare_hero_creation");
      prepare_hero_creation();
      break;
    case MENU_OPTIONS:
      open_options_screen();
      break;
    case MENU_EXIT:
      trace_step("request_shutdown", 0);
      // Exit asks for a shutdown with an empty message and code 0, unlike the fatal code used when
      // a map fails to load.
      request_shutdown("", 0);
      break;
    default:
      break;
  }
}

}  // namespace

void serve_menu_entry() {
  screen_state = SCREEN_MAIN_MENU;
  // Motion that came in before the menu appeared is discarded.
  mouse_dx = mouse_dy = 0;
  trace_step("return_held_item", 1);
  return_held_item(1);
  const int32_t highlight = menu_button_under_cursor();
  // Only a return from the options screen skips the reload, because the options screen uses the
  // menu's own pictures.
  if (return_state != SCREEN_OPTIONS) {
    trace_step("load_menu_images");
    load_menu_images();
  } else {
    trace_step("queue_menu_background");
    queue_menu_background();
  }
  draw_menu(highlight);
}

void serve_main_menu() {
  const int32_t button = menu_button_under_cursor();
  // The menu is redrawn on every tick, whether or not the player clicks.
  draw_menu(button);
  if (!(mouse_clicks & MOUSE_LEFT) || button < 0) return;
  trace_step("play_sound_effect", SOUND_CLICK);
  play_sound_effect(SOUND_CLICK, 0, 0, 0);
  serve_menu_button(button);
}

}  // namespace orveld
