#include "data/map_loading.h"

#include <algorithm>
#include <vector>

#include "common/random.h"
#include "common/saturate.h"
#include "common/state_registry.h"
#include "data/graph_resource.h"
#include "data/map_files.h"
#include "data/objects_resource.h"
#include "data/screen_pictures.h"
#include "data/streaming.h"
#include "economy/building_looks.h"
#include "economy/economy_tables.h"
#include "economy/group_upkeep.h"
#include "economy/pile_pictures.h"
#include "economy/village_shops.h"
#include "platform/files.h"
#include "services/game_memory.h"
#include "services/redraw_requests.h"
#include "services/sound_clips.h"
#include "services/sound_effects.h"
#include "world/cell_grid.h"
#include "world/character_actions.h"
#include "world/character_animation.h"
#include "world/character_values.h"
#include "world/map_object_animations.h"
#include "world/map_terrain.h"
#include "world/missiles.h"
#include "world/party.h"
#include "world/territory.h"
#include "world/world_step.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

constexpr int32_t kCreatureKindCount = 30;  // kinds with sounds of their own
constexpr int32_t kPresenceFlags = 32;
constexpr int32_t kHiddenPileSteps = 5400;  // how long a taken herb takes to grow again

// What one load gathers: the bytes of the sprite sets it queued (the room
// the pool must have) and the creature kinds standing on the map.
struct LoadTally {
  int32_t need = 0;
  std::array<bool, kPresenceFlags> present{};
};

constexpr bool is_map_number(int32_t map) { return map >= 1 && map <= kMapCount; }

// The map's sprite sets start uncounted: sets in memory lose their users,
// and sets still waiting from an earlier load are simply not in memory.
void uncount_sprite_sets() {
  for (int32_t& state : sprite_set_refs) {
    if (state > SPRITE_SET_LOADED_UNUSED) state = SPRITE_SET_LOADED_UNUSED;
    if (state < SPRITE_SET_ABSENT) state = SPRITE_SET_ABSENT;
  }
}

// The previous map's queues and streamed clips are dropped; its ambient
// sounds are queued first.
void start_map_sounds() {
  sound_queue_count = 0;
  sprite_set_queue_count = 0;
  missile_count = 0;
  sound_area_fill = sound_area_resident_end;
  std::fill(sound_data.begin() + kResidentSoundCount, sound_data.end(), kNoClip);
  for (int32_t s = 0; s < kAmbientSoundsPerMap; ++s)
    queue_sound(SOUND_AMBIENT_BASE + kAmbientSoundsPerMap * (current_map - 1) + s);
}

void read_light_file() {
  std::vector<uint8_t> bytes;
  if (platform::file_read_all(light_file_name(current_map), bytes))
    apply_light_file(bytes);
  else
    clear_map_lights();
}

// Decorations: the leading records up to a negative tile row, or a row
// past the tile table, at most 999.
void resolve_decorations() {
  decoration_count = 0;
  while (decoration_count < kDecorationsInUse) {
    DecorationRecord& d = decorations[decoration_count];
    if (d.sprite < 0 || d.sprite >= kGraphTileCount) break;
    d.palette = graph_tiles[d.sprite].palette;
    ++decoration_count;
  }
}

// A creature kind sets its presence flag only when it is a letter: a dead
// creature's kind byte, or any other byte, names no kind.
void mark_present(LoadTally& tally, const CharacterRecord& c) {
  if (c.kind >= 'A' && c.kind <= 'Z') tally.present[c.kind - 'A'] = true;
}

void count_creature_user(LoadTally& tally, CharacterRecord& c) {
  // A body set past the creature sets would count a map-object type.
  if (c.body_set < kCreatureSetEntries) tally.need += count_sprite_set_user(c.body_set, &c);
}

void enter_grid(int32_t index) {
  const CharacterRecord& c = characters[index];
  const Cell cell{c.row, c.col};
  if (is_alive(c) && is_cell_on_grid(cell)) occupy_cell(cell, index + 1);
}

// A member standing on the grid joins the map. One from a save, and a body
// (the world's own; the dead of a visit leave with the party), stays as it
// is: a body whose death started again would die a second time and alarm
// its group.
void enter_member(LoadTally& tally, int32_t index, int32_t from_save) {
  CharacterRecord& c = characters[index];
  const bool as_it_is = from_save || is_dead(c);
  if (is_creature(c)) {
    mark_present(tally, c);
    if (!as_it_is) c.orders = ORDER_THINK;
    count_creature_user(tally, c);
  }
  if (as_it_is)
    update_character_sprite(index);
  else
    set_character_action(index, c.action);
}

// Monster and other roaming groups are scattered over their territory as
// the map is entered; villagers, groups from a save and the dead stay where
// they are.
bool placed_in_territory(const GroupRecord& g, const CharacterRecord& c, int32_t from_save) {
  return !from_save && !is_dead(c) && !(g.kind & VILLAGE_GROUP) &&
         static_cast<int8_t>(g.kind) < 0x51;
}

// Villagers and the others who keep their cells stand on the grid before
// anyone is placed or moves: a walk taken up again claims its next cell, and
// a cell that a later member stands on must not look free to it (nor to a
// member placed in its territory), or two characters would share one cell.
void enter_members_kept_in_place(int32_t from_save) {
  for (int32_t gi = 1; gi < kGroupCount; ++gi) {
    const GroupRecord& g = groups[gi];
    if (g.kind == GROUP_UNUSED || g.map != current_map || g.first_member < 0) continue;
    const int32_t end = std::min<int32_t>(g.first_member + g.member_count, kCharacterCount);
    for (int32_t index = g.first_member; index < end; ++index)
      if (!placed_in_territory(g, characters[index], from_save)) enter_grid(index);
  }
}

void bring_groups_onto_grid(LoadTally& tally, int32_t from_save) {
  enter_members_kept_in_place(from_save);
  for (int32_t gi = 1; gi < kGroupCount; ++gi) {
    GroupRecord& g = groups[gi];
    if (g.kind == GROUP_UNUSED || g.map != current_map) continue;
    if (!from_save && (g.kind & CREATURE_GROUP)) g.mode = GROUP_CALM;
    if (g.first_member < 0) {
      g.member_count = 0;
      continue;
    }
    const int32_t count = g.member_count;
    for (int32_t k = 0; k < count; ++k) {
      const int32_t index = g.first_member + k;
      // Members past the table's end, or without a free cell, are no longer counted.
      const bool placed = index < kCharacterCount && placed_in_territory(g, characters[index], from_save);
      if (index >= kCharacterCount || (placed && !pick_free_cell_in_territory(index))) {
        g.member_count = static_cast<uint8_t>(k);
        break;
      }
      // The others stood on the grid before anyone moved.
      if (placed) enter_grid(index);
      enter_member(tally, index, from_save);
    }
  }
}

// Each monster group of the map after the first is brought up to the size
// its credit pays for.
void reinforce_groups(LoadTally& tally) {
  bool first = true;
  for (int32_t gi = 1; gi < kGroupCount; ++gi) {
    GroupRecord& g = groups[gi];
    if (!is_growing_kind(g.kind) || g.map != current_map) continue;
    if (first) {
      first = false;
      continue;
    }
    while (g.reinforcement_credit < 0 &&
           static_cast<int8_t>(g.member_count) < static_cast<int8_t>(g.target_size) &&
           g.member_count < g.capacity) {
      const int32_t index = spawn_group_member(gi);
      if (index < 0) break;
      // The member is placed once more; without a cell it is taken back.
      if (!pick_free_cell_in_territory(index)) {
        --g.member_count;
        break;
      }
      g.reinforcement_credit += group_kind_growth[g.kind - kFirstGrowingKind].credit_step;
      enter_grid(index);
      CharacterRecord& c = characters[index];
      mark_present(tally, c);
      count_creature_user(tally, c);
      compute_effective_attributes(c);
      set_character_action(index, c.action);
    }
    if (g.reinforcement_credit < 0) g.reinforcement_credit = 0;
  }
}

void place_party_and_limit_it() {
  place_party();
  if (party_group < 0 || party_group >= kGroupCount || hero < 0 || hero >= kCharacterCount) return;
  groups[party_group].target_size = static_cast<uint8_t>(compute_charisma_rank(characters[hero]));
}

bool is_object_type(int32_t type) { return type >= 0 && type < kObjectTypeCount; }

// The map objects the file lists: up to a negative type, or a type past
// the table, at most 999.
int32_t listed_map_objects() {
  int32_t n = 0;
  while (n < kMapObjectsInUse && is_object_type(map_objects[n].type)) ++n;
  return n;
}

// The buildings of a village show as the map objects their slots name.
void show_buildings(const VillageRecord& v) {
  const int32_t listed = listed_map_objects();
  for (int32_t s = 0; s < used_building_slots(v); ++s) {
    const BuildingSlot slot = v.buildings[s];
    const int32_t type = building_look_type(slot);
    if (type != kNoBuildingLook && slot.map_object < listed) map_objects[slot.map_object].type = type;
  }
}

// The last village of the map in table order becomes the current one.
void set_up_villages() {
  current_village = kNoVillage;
  for (int32_t v = 0; v < kVillageCount; ++v) {
    if (villages[v].map != current_map) continue;
    current_village = v;
    show_buildings(villages[v]);
    stock_village_shops(v);
  }
}

// The file gives a map object's cell; it is drawn from the cell's corner.
void place_map_object(MapObjectRecord& m) {
  const int32_t row = std::clamp<int32_t>(m.pixel_y, 0, kGridRows - 1);
  const int32_t col = std::clamp<int32_t>(m.pixel_x, 0, kGridCols - 1);
  m.pixel_x = static_cast<int16_t>(col * kCellWidth - (row & 1) * kCellHalfWidth);
  m.pixel_y = static_cast<int16_t>(row * kCellHalfHeight);
}

void resolve_map_objects(LoadTally& tally) {
  map_object_count = 0;
  while (map_object_count < kMapObjectsInUse && is_object_type(map_objects[map_object_count].type)) {
    MapObjectRecord& m = map_objects[map_object_count];
    const ObjectType& t = object_types[m.type];
    if (m.palette == 0) m.palette = t.default_palette;
    place_map_object(m);
    start_map_object_animation(m, t);
    tally.need += count_sprite_set_user(m.type + kCreatureSetEntries);
    // A type still waiting for its graphics passes its pending mark on.
    m.flags = static_cast<uint8_t>(t.flags & 0xFF);
    ++map_object_count;
  }
}

// A pile whose herb was taken stays hidden until it has grown again; the
// steps since are counted round the step counter's wrap.
bool is_pile_hidden(const GroundPileRecord& p) {
  return p.regrow_stamp < 0 && p.regrow_stamp == p.regrow_stamp_copy &&
         wrapping_add(world_step_counter, p.regrow_stamp) < kHiddenPileSteps;
}

// The piles of this map that are to be seen; a pile past the visible table,
// or on no cell of the grid, is left where it is stored.
void show_piles() {
  pile_count = 0;
  const int32_t stored = std::clamp(stored_pile_count, 0, kStoredPileCount);
  for (int32_t i = 0; i < stored; ++i) {
    const GroundPileRecord& p = stored_piles[i];
    if (p.map != current_map || is_pile_hidden(p)) continue;
    const Cell cell{p.row, p.col};
    if (!is_cell_on_grid(cell) || pile_count >= kGroundPileCount) continue;
    cell_word(cell) |= CELL_PILE;
    GroundPileRecord& shown = ground_piles[pile_count++];
    shown = p;
    shown.stored_index = static_cast<int16_t>(i);
    place_pile_picture(shown);
  }
}

void queue_creature_sounds(const LoadTally& tally) {
  for (int32_t k = 0; k < kCreatureKindCount; ++k) {
    if (!tally.present[k]) continue;
    for (int32_t s = 0; s < kSoundsPerCreature; ++s)
      queue_sound(SOUND_MONSTER_BASE + kSoundsPerCreature * k + s);
  }
}

// The exit zones of the map, cut to the grid.
void mark_exit_zones() {
  const int32_t zones = std::clamp(exit_zone_count, 0, kExitZoneCount);
  for (int32_t i = 0; i < zones; ++i) {
    const ExitZoneRecord z = exit_zones[i];
    if (z.map != current_map) continue;
    const int32_t row_max = std::min<int32_t>(z.row_max, kGridRows - 1);
    const int32_t col_max = std::min<int32_t>(z.col_max, kGridCols - 1);
    for (int32_t r = z.row_min; r <= row_max; ++r)
      for (int32_t c = z.col_min; c <= col_max; ++c) cell_grid[r][c] |= CELL_EXIT;
  }
}

}  // namespace

int32_t load_map(int32_t from_save) {
  // A map number from a damaged world or save names no map.
  if (!is_map_number(current_map)) return 0;
  fixed_light_map = is_underground_map(current_map) ? 1 : 0;
  piles_glow = 0;
  visited_maps[current_map - 1] = 1;
  redraw_flags |= REDRAW_TRAVEL_MAP;
  start_map_sounds();
  read_light_file();

  std::vector<uint8_t> bytes;
  if (!platform::file_read_all(map_file_name(current_map), bytes)) return 0;
  apply_map_file(bytes);
  compute_scroll_limits();
  resolve_decorations();

  LoadTally tally;
  uncount_sprite_sets();
  bring_groups_onto_grid(tally, from_save);
  if (!from_save) {
    reinforce_groups(tally);
    place_party_and_limit_it();
  }
  set_up_villages();
  resolve_map_objects(tally);
  if (pool_free_bytes < tally.need && !make_room_for_sprite_sets(tally.need)) return 0;
  if (!from_save) show_piles();
  queue_creature_sounds(tally);
  mark_exit_zones();
  return 1;
}

void reset_map_loading() {
  visited_maps.fill(0);
}

namespace {

void digest_state(StateDigest& d) {
  d.add(visited_maps);
}

const StateEntry kState{"map_loading", reset_map_loading, digest_state};

}  // namespace

}  // namespace orveld
