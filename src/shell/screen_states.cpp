/*
 * Holds the screen state, the in-progress flag and the options snapshot, and the handlers that
 * leave the options screen, the intro and clips or go back to a game. Each works by setting
 * screen_state, and sometimes return_state, for the next tick; only a return to SCREEN_GAME also
 * queues the whole side panel and inventory strip again. The three globals are reset and digested
 * through the state registry.
 */
#include "shell/screen_states.h"

#include <algorithm>
#include <iterator>

#include "common/state_registry.h"
#include "common/step_trace.h"
#include "data/screen_pictures.h"
#include "graphics/draw_queues.h"
#include "interface/panels.h"
#include "platform/call_log.h"
#include "services/shutdown_request.h"
#include "services/video_clips.h"
#include "interface/strip_bookkeeping.h"
#include "shell/frame_presentation.h"
#include "shell/settings.h"

namespace orveld {

int32_t screen_state = SCREEN_STARTING;
int32_t game_in_progress = 0;
int32_t options_copy[7] = {};

void resume_game_from_menu() {
  screen_state = SCREEN_GAME;
  draw_queue_b_count = 0;
  trace_step("load_interface_images");
  load_interface_images();
  trace_step("draw_panel", kWholeSidePanel);
  draw_panel(kWholeSidePanel);
  trace_step("restore_inventory_strip");
  restore_inventory_strip();
}

// Element 1, the display choice, is skipped: the display mode changes only through OK on the
// options screen.
void restore_options_from_copy() {
  option_additive_flames = options_copy[0];
  option_day_night = options_copy[2];
  option_night_lights = options_copy[3];
  option_music = options_copy[4];
  option_shadows = options_copy[5];
  option_sound_effects = options_copy[6];
}

void cancel_options_screen() {
  screen_state = SCREEN_ENTER_MENU;
  return_state = SCREEN_OPTIONS;
  trace_step("restore_options_from_copy");
  restore_options_from_copy();
}

void serve_intro() {
  game_in_progress = 0;
  return_state = SCREEN_ENTER_MENU;
  play_video_clip("POSTER.FLM");
}

void serve_fatal_state() { request_shutdown("", 0); }

// The requests are read and cleared before being served, so each is served once; a request raised
// while serving waits for the next call.
void serve_clip_requests() {
  const uint8_t requests = clip_requests;
  clip_requests = 0;
  if (requests & CLIP_BLANK_SCREEN) blank_screen();
  if (!(requests & CLIP_TAKE_RETURN_STATE)) return;
  screen_state = return_state;
  if (screen_state != SCREEN_GAME) return;
  trace_step("draw_panel", kWholeSidePanel);
  draw_panel(kWholeSidePanel);
  trace_step("restore_inventory_strip");
  restore_inventory_strip();
}

void reset_screen_states() {
  screen_state = SCREEN_STARTING;
  game_in_progress = 0;
  std::fill(std::begin(options_copy), std::end(options_copy), 0);
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(screen_state, game_in_progress, options_copy);
}

const StateEntry kState{"screen_states", reset_screen_states, digest_state};

}  // namespace

}  // namespace orveld
