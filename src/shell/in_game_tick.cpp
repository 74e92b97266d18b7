#include "shell/in_game_tick.h"

#include "common/random.h"
#include "common/step_trace.h"
#include "data/map_loading.h"
#include "data/screen_pictures.h"
#include "data/streaming.h"
#include "economy/exchange.h"
#include "economy/ground_piles.h"
#include "economy/group_upkeep.h"
#include "economy/village_upkeep.h"
#include "graphics/display_device.h"
#include "graphics/draw_queues.h"
#include "graphics/world_view.h"
#include "interface/keyboard_commands.h"
#include "interface/message_line.h"
#include "interface/mouse_commands.h"
#include "interface/panel_buttons.h"
#include "interface/panels.h"
#include "interface/side_panel.h"
#include "interface/strip_bookkeeping.h"
#include "interface/trade_screen.h"
#include "interface/view_scrolling.h"
#include "services/shutdown_request.h"
#include "services/sound_effects.h"
#include "services/video_clips.h"
#include "shell/game_tick.h"
#include "shell/screen_states.h"
#include "world/party.h"
#include "world/selection.h"
#include "world/world_step.h"

namespace orveld {
namespace {

void load_next_sprite_set() {
  trace_step("load_next_queued_sprite_set");
  load_next_queued_sprite_set();
}

void release_panel_buttons() {
  trace_step("reset_panel_buttons");
  reset_panel_buttons();
}

// One chance in a hundred per tick: one of the current map's own sounds.
void play_ambient_sound() {
  if (random_next() % 100 <= 98) return;
  const int32_t id = SOUND_AMBIENT_BASE + kAmbientSoundsPerMap * (current_map - 1) +
                     random_next() % kAmbientSoundsPerMap;
  trace_step("play_sound_effect", id);
  play_sound_effect(id, 0, 0, 0);
}

// The message bar is drawn empty 12 ticks after its last text.
void count_down_message_bar() {
  if (message_clear_ticks == 0 || --message_clear_ticks != 0) return;
  const InterfaceImage backdrop = interface_image(IMAGE_PANEL_BACKDROP);
  trace_step("queue_sprite_command");
  queue_sprite_command(backdrop.sprite, backdrop.palette, {0, 0},
                       {view_left, view_bottom, screen_right, screen_bottom});
}

// A map that became known shows on the travel map when it is open.
constexpr int32_t kTravelMapPanel = PANEL_MAP - 1;  // draw_panel counts panels from 0

void redraw_travel_map() {
  if (!(redraw_flags & REDRAW_TRAVEL_MAP)) return;
  redraw_flags &= static_cast<uint8_t>(~REDRAW_TRAVEL_MAP);
  if (open_panel != PANEL_MAP) return;
  trace_step("draw_panel", kTravelMapPanel);
  draw_panel(kTravelMapPanel);
}

// Serves a pending map change; false when the new map cannot be loaded,
// after which the tick ends.
bool serve_map_change() {
  const int32_t map = pending_map_change;
  if (map == 0) return true;
  pending_map_change = 0;
  // An exchange left open gives everything back before the world changes.
  if (open_panel == PANEL_TRADE) {
    trace_step("cancel_open_exchange");
    cancel_open_exchange();
    restore_inventory_strip();
  }
  if (map == current_map) {
    trace_step("place_party");
    place_party();
  } else {
    trace_step("remove_dead_characters", current_map);
    remove_dead_characters(current_map);
    trace_step("store_visible_piles");
    store_visible_piles();
    // What the last frame showed under the pointer was of the old map, and
    // its records have moved.
    hovered_character = nullptr;
    hovered_object = nullptr;
    current_map = map;
    trace_step("load_map", 0);
    if (!load_map(0)) {
      trace_step("request_shutdown", kFatalCode);
      request_shutdown("Map not load!", kFatalCode);
      return false;
    }
    redraw_travel_map();
    // Every set of the new map is present before its first frame.
    while (sprite_set_queue_count > 0) load_next_sprite_set();
  }
  const DrawnPosition hero_at = hero_drawn_position();
  trace_step("center_view_on");
  center_view_on(hero_at.x, hero_at.y);
  release_panel_buttons();
  trace_step("draw_panel", kWholeSidePanel);
  draw_panel(kWholeSidePanel);
  return true;
}

void serve_streaming() {
  // A map change asked for in this tick's steps or commands holds the sets
  // back until the next tick has served it.
  if (pending_map_change == 0 && sprite_set_queue_count > 0) load_next_sprite_set();
  if (sound_queue_count > 0) {
    trace_step("load_next_queued_sound");
    load_next_queued_sound();
  }
}

void serve_pending_redraw() {
  if (redraw_flags & REDRAW_STRIP) {
    redraw_flags &= static_cast<uint8_t>(~REDRAW_STRIP);
    trace_step("draw_inventory_strip", selected_character, 0);
    draw_inventory_strip(selected_character, 0);
  } else if (redraw_flags & REDRAW_TRADE) {
    redraw_flags &= static_cast<uint8_t>(~REDRAW_TRADE);
    if (open_panel != PANEL_TRADE) return;
    trace_step("draw_trade_screen", 0);
    draw_trade_screen(0);
  }
}

// What taking and dropping piles in this tick's world steps asked for: the
// menu after the victory clip, the strip back after a death cancelled the
// open exchange, the exchange with a pile too big to take, the reason a
// pick-up stopped short, the strip again.
void serve_pile_requests() {
  if (pile_requests & PILE_REQUEST_VICTORY) return_state = SCREEN_ENTER_MENU;
  // Before a later exchange's screen, which the strip would take over.
  if (pile_requests & PILE_REQUEST_EXCHANGE_CANCELLED) {
    trace_step("restore_inventory_strip");
    restore_inventory_strip();
  }
  if (trade_screen_request != 0) {
    trace_step("draw_trade_screen", 0);
    serve_trade_screen_request();
  }
  if (pile_refusal != PILE_TAKEN) {
    trace_step("draw_message_line");
    draw_message_line(
        message_text(pile_refusal == PILE_REFUSED_BAG_FULL ? MSG_BACKPACK_FULL : MSG_TOO_HEAVY));
  }
  if (pile_requests & PILE_REQUEST_STRIP) {
    trace_step("draw_inventory_strip", strip_character, 0);
    draw_inventory_strip(strip_character, 0);
  }
  reset_pile_requests();
}

// What the village upkeep of this tick's world steps asked for: the
// surrender's message, and the sprite sets of the buildings that changed.
void serve_village_requests() {
  if (village_requests & VILLAGE_REQUEST_SURRENDER) {
    trace_step("draw_message_line");
    draw_message_line(message_text(MSG_VILLAGE_SURRENDERS));
  }
  reset_village_requests();
  count_building_looks();
}

void serve_commands(int32_t key) {
  if (key != 0) {
    trace_step("handle_game_key", key);
    handle_game_key(key);
  }
  trace_step("handle_game_mouse");
  handle_game_mouse();
}

}  // namespace

void run_in_game_tick(int32_t key) {
  if (hero_is_dead()) {
    return_state = SCREEN_ENTER_MENU;
    game_in_progress = 0;
    trace_step("play_video_clip GAMEOVER.FLM");
    play_video_clip("GAMEOVER.FLM");
    return;
  }
  play_ambient_sound();
  trace_step("scroll_view");
  scroll_view();
  count_down_message_bar();
  if (!serve_map_change()) return;

  run_world_step();
  for (int32_t extra = 0; extra < game_speed; ++extra) {
    run_world_step();
    if (video_playing || hero_is_dead()) break;
  }

  serve_pile_requests();
  serve_village_requests();
  serve_streaming();
  serve_pending_redraw();

  // A side-panel button drawn pressed in an earlier tick is drawn released,
  // unless this tick's commands press one again.
  if (redraw_flags & REDRAW_PANEL_BUTTONS) {
    redraw_flags &= static_cast<uint8_t>(~REDRAW_PANEL_BUTTONS);
    serve_commands(key);
    if (!(redraw_flags & REDRAW_PANEL_BUTTONS)) release_panel_buttons();
  } else {
    serve_commands(key);
  }
}

}  // namespace orveld
