#include "shell/game_tick.h"

#include "common/step_trace.h"
#include <iterator>
#include "economy/exchange.h"
#include "graphics/display_device.h"
#include "interface/held_item.h"
#include "interface/panel_buttons.h"
#include "interface/panels.h"
#include "interface/side_panel.h"
#include "interface/strip_bookkeeping.h"
#include "platform/messages.h"
#include "services/input_capture.h"
#include "shell/hero_creation.h"
#include "shell/in_game_tick.h"
#include "shell/main_menu.h"
#include "shell/options_screen.h"
#include "shell/save_load_screens.h"
#include "shell/screen_states.h"
#include "world/character_values.h"
#include "world/party.h"

namespace orveld {

namespace {

void serve_escape_in_game() {
  trace_step("return_held_item", 1);
  return_held_item(1);
  if (open_panel == PANEL_DIALOGUE) return;
  if (open_panel == PANEL_NONE) {
    screen_state = SCREEN_ENTER_MENU;
    game_in_progress = 1;
    return_state = SCREEN_GAME;
    return;
  }
  if (open_panel == PANEL_TRADE) {
    // Closing the trade screen cancels its exchange, as a map change does:
    // an offer carried over from another member lies in nobody's backpack.
    trace_step("cancel_open_exchange");
    cancel_open_exchange();
  }
  open_panel = PANEL_NONE;
  journal_scroll = 0;
  trace_step("restore_inventory_strip");
  restore_inventory_strip();
}

void serve_escape() {
  switch (screen_state) {
    case SCREEN_GAME:
      serve_escape_in_game();
      break;
    case SCREEN_MAIN_MENU:
      if (game_in_progress) resume_game_from_menu();
      break;
    case SCREEN_NEW_HERO:
      screen_state = SCREEN_ENTER_MENU;
      game_in_progress = 0;
      return_state = SCREEN_NEW_HERO;
      break;
    case SCREEN_LOAD_GAME:
    case SCREEN_SAVE_GAME:
      screen_state = SCREEN_ENTER_MENU;
      return_state = SCREEN_SAVE_GAME;
      break;
    case SCREEN_OPTIONS:
      cancel_options_screen();
      break;
    default:
      break;
  }
}

// Takes at most one entry of the key ring and gives this tick's key.
int32_t take_tick_key() {
  KeyEntry entry;
  if (!take_key(entry)) return 0;
  if (!entry.down) {
    // Only Shift and Ctrl write releases; the key stays their code, for
    // which no keyboard command exists.
    if (entry.code == static_cast<int32_t>(platform::VK_CONTROL)) ctrl_held = 0;
    if (entry.code == static_cast<int32_t>(platform::VK_SHIFT)) shift_held = 0;
    return entry.code;
  }
  switch (entry.code) {
    case platform::VK_CONTROL:
      ctrl_held = 1;
      return 0;
    case platform::VK_SHIFT:
      shift_held = 1;
      return 0;
    case platform::VK_ESCAPE:
      serve_escape();
      return 0;
    default:
      return entry.code;
  }
}

// The handler of a screen state, and its name in the step trace.
struct ScreenHandler {
  const char* name;
  void (*serve)();
};

// States 1 to 9, in order.
constexpr ScreenHandler kScreenHandlers[] = {
    {"serve_main_menu", serve_main_menu},
    {"serve_hero_creation", serve_hero_creation},
    {"serve_fatal_state", serve_fatal_state},
    {"serve_load_screen", serve_load_screen},
    {"serve_save_screen", serve_save_screen},
    {"serve_options_screen", serve_options_screen},
    {"serve_menu_entry", serve_menu_entry},
    {"serve_new_game_start", serve_new_game_start},
    {"serve_intro", serve_intro},
};
static_assert(std::size(kScreenHandlers) == SCREEN_INTRO - SCREEN_MAIN_MENU + 1);

void run_screen_state(int32_t key) {
  if (screen_state == SCREEN_GAME) {
    trace_step("run_in_game_tick");
    run_in_game_tick(key);
    return;
  }
  if (screen_state < SCREEN_MAIN_MENU || screen_state > SCREEN_INTRO) return;
  const ScreenHandler& handler = kScreenHandlers[screen_state - SCREEN_MAIN_MENU];
  trace_step(handler.name);
  handler.serve();
}

// A character shown in the inventory strip that developed during the tick
// gets its character sheet (when open) and its strip drawn again.
void serve_developed_characters() {
  if (developed_characters.none()) return;
  const bool shown_developed = strip_character >= 1 && strip_character <= kCharacterCount &&
                               developed_characters.test(static_cast<size_t>(strip_character - 1));
  developed_characters.reset();
  if (!shown_developed) return;
  if (open_panel == PANEL_CHARACTER) {
    trace_step("draw_panel", panel_drawing_number(PANEL_CHARACTER));
    draw_panel(panel_drawing_number(PANEL_CHARACTER));
  }
  trace_step("draw_inventory_strip", strip_character, 0);
  draw_inventory_strip(strip_character, 0);
}

// Portraits asked for during the tick are queued once each, in party order.
void serve_portrait_requests() {
  if (portrait_requests.none()) return;
  for (int32_t i = 0; i < kCharacterCount; ++i) {
    if (!portrait_requests.test(static_cast<size_t>(i))) continue;
    trace_step("draw_party_portrait", i);
    draw_party_portrait(i);
  }
  portrait_requests.reset();
}

// The hero struck back at an attacker during the world step: its weapons
// button shows pressed.
constexpr int32_t kWeaponsButton = 1;
constexpr uint8_t kWeaponsButtonStruck = 10;

void serve_weapons_button_request() {
  if (!(redraw_flags & REDRAW_WEAPONS_BUTTON)) return;
  redraw_flags &= static_cast<uint8_t>(~REDRAW_WEAPONS_BUTTON);
  trace_step("press_panel_button", kWeaponsButton, kWeaponsButtonStruck);
  press_panel_button(kWeaponsButton, kWeaponsButtonStruck);
}

}  // namespace

void run_game_tick() {
  const int32_t key = take_tick_key();
  latch_clicks();
  if (mouse_dx != 0 || mouse_dy != 0) apply_mouse_motion();
  run_screen_state(key);
  serve_clip_requests();
  serve_developed_characters();
  serve_portrait_requests();
  serve_weapons_button_request();
}

}  // namespace orveld
