// State 8: the created hero enters the world of its people.

#include <algorithm>

#include "common/step_trace.h"
#include "data/flame_sprites.h"
#include "data/map_loading.h"
#include "data/screen_pictures.h"
#include "data/streaming.h"
#include "data/world_files.h"
#include "graphics/world_view.h"
#include "interface/message_line.h"
#include "interface/panel_buttons.h"
#include "interface/panels.h"
#include "interface/strip_bookkeeping.h"
#include "services/input_capture.h"
#include "services/shutdown_request.h"
#include "shell/game_tick.h"
#include "shell/hero_creation.h"
#include "shell/screen_states.h"
#include "world/party.h"
#include "world/party_leader.h"
#include "world/selection.h"
#include "world/world_step.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

constexpr int32_t kMapsPerPeople = 3;

void clear_play_state() {
  selected_character = 0;
  remembered_strip_character = 0;
  shift_held = 0;
  open_panel = PANEL_NONE;
  ambient_light = 0;
  strip_character = 0;
  ctrl_held = 0;
  last_decided = kNoCharacter;
  message_clear_ticks = 0;
  world_step_counter = 0;
  visited_maps.fill(0);
  selection.fill(kNoCharacter);
  selection[0] = hero;
}

// The created hero's choices over the world file's hero; the rest (place,
// equipment, flags, backpack, money) stays the world's.
void keep_created_hero(CharacterRecord& h, const CharacterRecord& created) {
  h.melee_skill = created.melee_skill;
  h.trade_skill = created.trade_skill;
  h.bow_skill = created.bow_skill;
  h.building_skill = created.building_skill;
  h.healing_skill = created.healing_skill;
  h.lore_skill = created.lore_skill;
  h.smithing_skill = created.smithing_skill;
  h.agility = h.agility_base = created.agility_base;
  h.charisma = h.charisma_base = created.charisma_base;
  h.strength = h.strength_base = created.strength_base;
  h.endurance = h.endurance_base = created.endurance_base;
  h.experience = created.experience;
  h.name = created.name;
  h.body_set = created.body_set;
  h.palette = created.palette;
  h.kind = created.kind;
  h.facing = 5;
  h.level = 1;
}

// The three files of the new world; false when one is missing (its loader
// has asked for the shutdown, which ends the program at the next message).
bool load_new_world() {
  trace_step("load_flame_sprites");
  if (!load_flame_sprites()) return false;
  trace_step("load_world_files");
  if (!load_world_files()) return false;
  trace_step("load_interface_images");
  return load_interface_images() != 0;
}

}  // namespace

void serve_new_game_start() {
  if (hero < 0 || hero >= kCharacterCount) return;
  clear_play_state();
  hero_copy = characters[hero];
  if (!load_new_world()) return;

  // The world file names its own party; its leader takes the created hero.
  take_party_from_group_zero();
  keep_created_hero(characters[hero], hero_copy);
  const int32_t map = hero_copy.body_set * kMapsPerPeople + 1;
  groups[party_group].map = static_cast<uint8_t>(map);
  current_map = map;

  trace_step("load_map", 0);
  if (!load_map(0)) {
    trace_step("request_shutdown", kFatalCode);
    request_shutdown("Map not found!", kFatalCode);
    return;
  }
  while (sprite_set_queue_count > 0) {
    trace_step("load_next_queued_sprite_set");
    load_next_queued_sprite_set();
  }
  const DrawnPosition hero_at = hero_drawn_position();
  trace_step("center_view_on");
  center_view_on(hero_at.x, hero_at.y);
  screen_state = SCREEN_GAME;
  trace_step("reset_panel_buttons");
  reset_panel_buttons();
  trace_step("draw_panel", kWholeSidePanel);
  draw_panel(kWholeSidePanel);
  trace_step("restore_inventory_strip");
  restore_inventory_strip();
}

}  // namespace orveld
