/*
 * Starts the program and runs its message loop. start_up creates the full-screen window, seeds the
 * random generator, finds the disc directory, reads settings, sets the display mode, sets up sound
 * and loads start-up data; it destroys the window if the mode or the data fails. main_loop_step
 * then dispatches one message or, with none queued and the game active, sends a WM_USER tick once
 * tick_interval_ms has passed. While a clip plays, it only waits for messages.
 */
#include "shell/entry_point.h"

#include <cstring>

#include "common/random.h"
#include "data/resource_files.h"
#include "graphics/display_device.h"
#include "interface/keyboard_commands.h"
#include "interface/panel_buttons.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/drives.h"
#include "platform/window.h"
#include "services/data_directories.h"
#include "services/disc_music.h"
#include "services/input_capture.h"
#include "services/shutdown_request.h"
#include "services/sound_effects.h"
#include "services/video_clips.h"
#include "shell/app_state.h"
#include "shell/screen_states.h"
#include "shell/settings.h"
#include "shell/window_procedure.h"

namespace orveld {
namespace {

constexpr char kWindowName[] = "Orveld";

// The first drive from A to Z that the system reports as a CD-ROM drive,
// as "X:\ORVELD\"; without one the relative "ORVELD\".
void find_disc_data_dir() {
  char root[] = "A:\\";
  bool found = false;
  // The !found test ends the loop at the first CD-ROM drive. The increment still runs once more,
  // but root[0] already holds the found letter.
  for (char letter = 'A'; letter <= 'Z' && !found; ++letter) {
    root[0] = letter;
    found = platform::get_drive_type(root) == platform::DRIVE_CDROM;
  }
  std::strcpy(disc_data_dir, found ? root : "");
  std::strcat(disc_data_dir, "ORVELD\\");
}

}  // namespace

uint32_t seed_random_from_clock() {
  const platform::LocalTime now = platform::get_local_time();
  // For example, 14:05:09.370 gives the bytes 14, 5, 9 and 37 from the lowest, which is seed
  // 0x2509050E.
  const uint32_t seed = (now.hour & 0xFFu) | (now.minute & 0xFFu) << 8 |
                        (now.second & 0xFFu) << 16 | ((now.milliseconds / 10u) & 0xFFu) << 24;
  random_seed(seed);
  return seed;
}

bool start_up(int32_t show_flag) {
  screen_state = SCREEN_STARTING;
  platform::register_window_class({platform::CS_HREDRAW | platform::CS_VREDRAW,
                                   handle_window_message, "GAME_ICON", kWindowName});
  main_window = platform::create_window(
      platform::WS_EX_TOPMOST, kWindowName, kWindowName, platform::WS_POPUP, 0, 0,
      platform::get_system_metrics(platform::SM_CXSCREEN),
      platform::get_system_metrics(platform::SM_CYSCREEN));
  if (main_window == platform::kNoWindow) return false;
  platform::show_window(main_window, show_flag);

  seed_random_from_clock();
  screen_state = SCREEN_INTRO;
  app_active = 1;
  mouse_clicks = 0;
  find_disc_data_dir();
  tick_interval_ms = 60;
  cd_audio_open = open_cd_audio();

  quit_requested = 0;
  video_playing = 0;
  cd_music_started = 0;
  panel_hides_world = 1;
  key_head = key_tail = 0;
  local_data_dir[0] = '\0';

  read_settings_file();
  if (!set_display_mode(display_mode_index)) {
    platform::destroy_window(main_window);
    return false;
  }
  // Its result is not checked: without a device the game goes on silent.
  set_up_direct_sound(main_window);
  game_speed = 0;
  if (!load_startup_data()) {
    platform::destroy_window(main_window);
    return false;
  }
  platform::show_cursor(false);
  main_loop_running = 1;
  // The clock is read last, so the first tick comes a full interval after start-up ends, not after
  // the loading time.
  last_tick_time = platform::time_get_time();
  return true;
}

LoopStep main_loop_step() {
  if (!main_loop_running) return LoopStep::ended;
  platform::Message message;
  if (video_playing) {
    const int32_t got = platform::get_message(message);
    // A negative answer from get_message counts as nothing to do, and the loop goes back to
    // waiting.
    if (got < 0) return LoopStep::idle;
  } else if (!platform::peek_message(message)) {
    // The unsigned difference, cast to a signed value, stays correct across a wrap of the
    // millisecond clock as long as the gap is under about 24 days.
    if (app_active == 1 &&
        static_cast<int32_t>(platform::time_get_time() - last_tick_time) >= tick_interval_ms) {
      last_tick_time = platform::time_get_time();
      platform::send_message(main_window, platform::WM_USER, 0, 0);
      platform::backend().tick_sent();
      return LoopStep::ticked;
    }
    // While the game is active, the backend is given the time the next tick is due. While it is
    // inactive, no deadline is given, since no tick will run.
    platform::backend().idle(app_active == 1
                                 ? std::optional<uint32_t>(last_tick_time + tick_interval_ms)
                                 : std::nullopt);
    return LoopStep::idle;
  }
  if (message.message == platform::WM_QUIT) {
    main_loop_running = 0;  // the window is gone, whoever destroyed it
    return LoopStep::ended;
  }
  platform::dispatch_message(message);
  return LoopStep::dispatched;
}

void run_main_loop() {
  while (main_loop_step() != LoopStep::ended) {
  }
}

int32_t WinMain(uintptr_t, uintptr_t, const char*, int32_t show_flag) {
  if (!start_up(show_flag)) return 0;
  run_main_loop();
  return 1;
}

}  // namespace orveld
