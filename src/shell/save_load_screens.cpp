#include "shell/save_load_screens.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "common/cp866.h"
#include "common/state_registry.h"
#include "common/step_trace.h"
#include "data/save_slot_names.h"
#include "data/saved_games.h"
#include "data/screen_pictures.h"
#include "data/streaming.h"
#include "interface/menu_screen_buttons.h"
#include "interface/message_line.h"
#include "interface/panel_buttons.h"
#include "interface/panels.h"
#include "interface/save_load_painter.h"
#include "platform/clock.h"
#include "services/input_capture.h"
#include "shell/screen_states.h"
#include "world/map_names.h"
#include "world/world_tables.h"

namespace orveld {

std::array<char, kSaveNameEditBytes> save_name_edit{};

namespace {

constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// What the player is told when a save could not be written, and when a save
// file is damaged and was not loaded.
constexpr auto kSaveNotWritten = u8"Ошибка записи: игра не сохранена"_cp866;
constexpr auto kSaveDamaged = u8"Сохраненная игра испорчена и не загружена"_cp866;

enum SaveLoadScreen : int32_t { LOAD_SCREEN = 0, SAVE_SCREEN = 1 };

void draw_screen(int32_t saving) {
  trace_step("draw_save_load_screen", saving);
  draw_save_load_screen(saving, save_name_edit.data());
}

// Both screens start on the slot under the cursor.
void open_screen(int32_t state, int32_t saving) {
  screen_state = state;
  trace_step("load_save_screen_images");
  load_save_screen_images();
  if (saving == SAVE_SCREEN) compose_save_name();
  save_slot = button_under_cursor(save_slot_buttons);
  draw_screen(saving);
}

// Every tick: the slot under the cursor is the chosen one. True on a click.
bool follow_cursor(int32_t saving) {
  save_slot = button_under_cursor(save_slot_buttons);
  draw_screen(saving);
  return (mouse_clicks & MOUSE_LEFT) != 0;
}

void back_to_menu(int32_t from) {
  screen_state = SCREEN_ENTER_MENU;
  return_state = from;
}

}  // namespace

void compose_save_name() {
  // The time as the calendar text has it, without weekday, seconds and
  // year: the month, the day right-aligned in three characters, hh:mm.
  const platform::LocalTime now = platform::get_local_time();
  const char* month = now.month >= 1 && now.month <= 12 ? kMonths[now.month - 1] : "???";
  std::snprintf(save_name_edit.data(), save_name_edit.size(), "%s %s%3d %02d:%02d",
                map_name(current_map), month, now.day, now.hour, now.minute);
}

void copy_save_name_to_slot(int32_t slot) {
  if (slot < 0 || slot >= kSaveSlotCount) return;
  // The edit holds up to 51 characters, the slot 49 and its ending 0.
  auto& name = save_slot_names[static_cast<size_t>(slot)];
  const size_t length = strnlen(save_name_edit.data(), name.size() - 1);
  std::fill(name.begin(), name.end(), '\0');
  std::copy_n(save_name_edit.begin(), length, name.begin());
}

void open_save_screen() { open_screen(SCREEN_SAVE_GAME, SAVE_SCREEN); }
void open_load_screen() { open_screen(SCREEN_LOAD_GAME, LOAD_SCREEN); }

void serve_load_screen() {
  if (!follow_cursor(LOAD_SCREEN)) return;
  if (save_slot >= 0) {
    trace_step("load_game", save_slot);
    if (load_game() == 1) {
      screen_state = SCREEN_GAME;
      message_clear_ticks = 0;
      reset_panel_buttons();
      draw_panel(kWholeSidePanel);
      // Play resumes with every sprite set and sound of the map present.
      while (sprite_set_queue_count > 0) load_next_queued_sprite_set();
      while (sound_queue_count > 0) load_next_queued_sound();
      return;
    }
    // A damaged save leaves the game in progress as it was: back to it, with
    // the reason on its message line.
    if (save_refused != SAVE_USABLE && game_in_progress != 0) {
      resume_game_from_menu();
      draw_message_line(kSaveDamaged.data());
      return;
    }
  }
  back_to_menu(SCREEN_LOAD_GAME);
}

void serve_save_screen() {
  if (!follow_cursor(SAVE_SCREEN)) return;
  if (save_slot < 0) {
    back_to_menu(SCREEN_SAVE_GAME);
    return;
  }
  const auto names_before = save_slot_names;
  copy_save_name_to_slot(save_slot);  // a slot in use is overwritten without a question
  trace_step("save_game", save_slot);
  const SaveWritten written = save_game();
  // A save not written keeps the name of the one still in the slot.
  if (written == SAVE_NOT_WRITTEN) save_slot_names = names_before;
  resume_game_from_menu();
  if (written != SAVE_WRITTEN) draw_message_line(kSaveNotWritten.data());
}

void reset_save_load_screens() { save_name_edit.fill('\0'); }

namespace {

void digest_state(StateDigest& d) { d.add_all(save_name_edit); }

const StateEntry kState{"save_load_screens", reset_save_load_screens, digest_state};

}  // namespace

}  // namespace orveld
