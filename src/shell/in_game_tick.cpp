#include "shell/in_game_tick.h"

#include "common/random.h"
#include "data/map_loading.h"
#include "data/screen_pictures.h"
#include "data/streaming.h"
#include "economy/ground_piles.h"
#include "economy/group_upkeep.h"
#include "economy/village_upkeep.h"
#include "graphics/display_device.h"
#include "graphics/draw_queues.h"
#include "interface/keyboard_commands.h"
#include "interface/mouse_commands.h"
#include "interface/panel_buttons.h"
#include "interface/panels.h"
#include "interface/side_panel.h"
#include "interface/trade_screen.h"
#include "shell/game_tick.h"
#include "shell/screen_states.h"
#include "shell/shutdown_request.h"
#include "shell/sound_effects.h"
#include "shell/video_clips.h"
#include "world/party.h"
#include "world/world_step.h"

namespace orveld {
namespace {

void play_ambient_sound() {
  if (random_next() % 100 > 98)
    play_sound_effect(256 + 8 * (current_map - 1) + random_next() % 8, 0, 0, 0);
}

// The message bar is drawn empty 12 ticks after its last text.
void count_down_message_bar() {
  if (message_clear_ticks == 0 || --message_clear_ticks != 0) return;
  const InterfaceImage backdrop = interface_image(IMAGE_PANEL_BACKDROP);
  queue_sprite_command(backdrop.sprite, backdrop.palette, {0, 0},
                       {view_left, view_bottom, screen_right, screen_bottom});
}

// Serves a pending map change; false when the new map cannot be loaded,
// after which the tick ends.
bool serve_map_change() {
  const int32_t map = pending_map_change;
  if (map == 0) return true;
  pending_map_change = 0;
  if (map == current_map) {
    place_party();
  } else {
    remove_dead_characters(current_map);
    store_visible_piles();
    current_map = map;
    if (!load_map(0)) {
      request_shutdown("Map not load!", 16);
      return false;
    }
    // Every set of the new map is present before its first frame.
    while (sprite_set_queue_count > 0) load_next_queued_sprite_set();
  }
  const DrawnPosition hero_at = hero_drawn_position();
  center_view_on(hero_at.x, hero_at.y);
  reset_panel_buttons();
  draw_panel(-1);
  return true;
}

void run_world_step() {
  ++world_step_counter;
  update_missiles();
  update_groups();
  update_map_object_animations();
  update_world_upkeep();
}

void serve_streaming() {
  if (sprite_set_queue_count > 0) load_next_queued_sprite_set();
  if (sound_queue_count > 0) load_next_queued_sound();
}

void serve_pending_redraw() {
  if (redraw_flags & REDRAW_STRIP) {
    redraw_flags &= static_cast<uint8_t>(~REDRAW_STRIP);
    draw_inventory_strip(selected_character, 0);
  } else if (redraw_flags & REDRAW_TRADE) {
    redraw_flags &= static_cast<uint8_t>(~REDRAW_TRADE);
    if (open_panel == PANEL_TRADE) draw_trade_screen(0);
  }
}

void serve_commands(int32_t key) {
  if (key != 0) handle_game_key(key);
  handle_game_mouse();
}

}  // namespace

void run_in_game_tick(int32_t key) {
  if (hero_is_dead()) {
    return_state = SCREEN_ENTER_MENU;
    game_in_progress = 0;
    play_video_clip("GAMEOVER.FLM");
    return;
  }
  play_ambient_sound();
  scroll_view();
  count_down_message_bar();
  if (!serve_map_change()) return;

  run_world_step();
  for (int32_t extra = 0; extra < game_speed; ++extra) {
    run_world_step();
    if (video_playing || hero_is_dead()) break;
  }

  serve_streaming();
  serve_pending_redraw();

  // A side-panel button drawn pressed in an earlier tick is drawn released,
  // unless this tick's commands press one again.
  if (redraw_flags & REDRAW_PANEL_BUTTONS) {
    redraw_flags &= static_cast<uint8_t>(~REDRAW_PANEL_BUTTONS);
    serve_commands(key);
    if (!(redraw_flags & REDRAW_PANEL_BUTTONS)) reset_panel_buttons();
  } else {
    serve_commands(key);
  }
}

}  // namespace orveld
