#include "data/saved_games.h"

#include <array>

#include "common/record_tables.h"
#include "common/state_registry.h"
#include "data/flame_sprites.h"
#include "data/map_files.h"
#include "data/map_loading.h"
#include "data/positions_within_reach.h"
#include "data/save_slot_names.h"
#include "data/saved_world_indexes.h"
#include "data/screen_pictures.h"
#include "data/world_files.h"
#include "dialogue/quest_tables.h"
#include "economy/economy_tables.h"
#include "economy/village_people.h"
#include "platform/files.h"
#include "services/data_directories.h"
#include "services/input_capture.h"
#include "services/options.h"
#include "services/shutdown_request.h"
#include "world/cell_grid.h"
#include "world/character_animation.h"
#include "world/geometry.h"
#include "world/missiles.h"
#include "world/party.h"
#include "world/selection.h"
#include "world/view.h"
#include "world/world_step.h"
#include "world/world_tables.h"

namespace orveld {

SaveFault save_refused = SAVE_USABLE;

namespace {

std::string local_path(std::string_view name) { return std::string(local_data_dir) + std::string(name); }

// The file a save writes first, beside the one it replaces.
std::string temporary_of(const std::string& path) { return path + ".NEW"; }

// Writes a whole file beside the old one and then puts it in its place: a
// write that fails part-way leaves the old file whole.
bool replace_file(const std::string& path, std::span<const uint8_t> bytes) {
  const std::string temporary = temporary_of(path);
  if (platform::file_write_all(temporary, bytes.data(), bytes.size()) &&
      platform::file_rename(temporary, path))
    return true;
  platform::file_remove(temporary);
  return false;
}

// A save killed part-way leaves its temporary file beside the file it was
// to replace: the next save clears every slot's and the names'.
void remove_unfinished_saves() {
  for (int32_t slot = 0; slot < kSaveSlotCount; ++slot)
    platform::file_remove(temporary_of(local_path(save_file_name(slot))));
  platform::file_remove(temporary_of(local_path(kSaveSlotNamesFileName)));
}

std::vector<uint8_t> slot_names_image() {
  std::vector<uint8_t> bytes;
  ByteWriter out(bytes);
  for (const auto& name : save_slot_names) out.bytes(name.data(), name.size());
  return bytes;
}

SaveHead read_save_head(std::span<const uint8_t> save) {
  ByteReader in(save);
  SaveHead h;
  h.day_night = in.i32();
  h.night_lights = in.i32();
  h.world_step_counter = in.i32();
  h.hero = in.i32();
  h.missile_count = in.i32();
  h.pile_count = in.i32();
  return h;
}

// The stored bytes of a whole table.
template <typename Table>
constexpr size_t kTableBytes = kStoredSize<typename Table::value_type> * std::tuple_size_v<Table>;

// The blocks follow one another and the last ends the file: in a save of
// the one size every block is whole.
static_assert(kSaveMissilesOffset == kSaveQuestFlagsOffset + kTableBytes<decltype(quest_flags)>);
static_assert(kSaveItemsOffset == kSaveMissilesOffset + kTableBytes<decltype(missiles)>);
static_assert(kSaveGroundPilesOffset == kSaveItemsOffset + kTableBytes<decltype(items)>);
static_assert(kSaveGroupsOffset == kSaveGroundPilesOffset + kTableBytes<decltype(ground_piles)>);
static_assert(kSaveStoredPilesOffset == kSaveGroupsOffset + kTableBytes<decltype(groups)>);
static_assert(kSaveCharactersOffset == kSaveStoredPilesOffset + kTableBytes<decltype(stored_piles)>);
static_assert(kSaveVillagesOffset == kSaveCharactersOffset + kTableBytes<decltype(characters)>);
static_assert(kSaveVisitedMapsOffset == kSaveVillagesOffset + kTableBytes<decltype(villages)>);
static_assert(kSaveFileSize == kSaveVisitedMapsOffset + kTableBytes<decltype(visited_maps)>);

// Record `index` of the save's block at `table_offset`, of a save of the
// one size.
template <typename R>
R saved_record(std::span<const uint8_t> save, size_t table_offset, int32_t index) {
  R record{};
  ByteReader in(bytes_from(save, table_offset + kStoredSize<R> * static_cast<size_t>(index)));
  read_record(in, record);
  return record;
}

CharacterRecord saved_hero(std::span<const uint8_t> save, int32_t hero_index) {
  return saved_record<CharacterRecord>(save, kSaveCharactersOffset, hero_index);
}

GroupRecord saved_group(std::span<const uint8_t> save, int32_t g) {
  return saved_record<GroupRecord>(save, kSaveGroupsOffset, g);
}

bool is_map_number(int32_t map) { return map >= 1 && map <= kMapCount; }

// The blocks after the head, in file order, each replacing its table whole.
void read_save_blocks(std::span<const uint8_t> save) {
  read_table_prefix(bytes_from(save, kSaveQuestFlagsOffset), quest_flags);
  read_table_prefix(bytes_from(save, kSaveMissilesOffset), missiles);
  read_table_prefix(bytes_from(save, kSaveItemsOffset), items);
  read_table_prefix(bytes_from(save, kSaveGroundPilesOffset), ground_piles);
  read_table_prefix(bytes_from(save, kSaveGroupsOffset), groups);
  read_table_prefix(bytes_from(save, kSaveStoredPilesOffset), stored_piles);
  read_table_prefix(bytes_from(save, kSaveCharactersOffset), characters);
  read_table_prefix(bytes_from(save, kSaveVillagesOffset), villages);
  read_table_prefix(bytes_from(save, kSaveVisitedMapsOffset), visited_maps);
  bring_positions_within_reach();
}

// What the load resets whether or not the save can be read.
void reset_interface_state() {
  selected_character = 0;
  mouse_dx = mouse_dy = 0;
  remembered_strip_character = 0;
  shift_held = 0;
  open_panel = PANEL_NONE;
  strip_character = 0;
  ctrl_held = 0;
  last_decided = kNoCharacter;
}

// The party stands where the save put it: its living members take their
// cells again, and every one of them gets its picture.
void enter_party_into_grid() {
  const int32_t members = groups[party_group].member_count;
  for (int32_t k = 0; k < members; ++k) {
    const int32_t index = hero + k;
    const CharacterRecord& c = characters[index];
    if (is_alive(c) && is_cell_on_grid(cell_of(c))) occupy_cell(cell_of(c), index + 1);
    update_character_sprite(index);
  }
}

void mark_saved_piles() {
  for (int32_t i = 0; i < pile_count; ++i) {
    const GroundPileRecord& p = ground_piles[i];
    cell_word({p.row, p.col}) |= CELL_PILE;
  }
}

bool map_file_exists(int32_t map) {
  const platform::FileHandle file = platform::file_open_read(map_file_name(map));
  platform::file_close(file);
  return file != platform::kNoFile;
}

int32_t refuse(SaveFault fault) {
  save_refused = fault;
  return 0;
}

}  // namespace

std::string save_file_name(int32_t slot) {
  std::string name = "ORVELD.SA0";
  name.back() = static_cast<char>(name.back() + slot);
  return name;
}

std::vector<uint8_t> write_save_image() {
  std::vector<uint8_t> bytes;
  bytes.reserve(kSaveFileSize);
  ByteWriter out(bytes);
  out.i32(option_day_night);
  out.i32(option_night_lights);
  out.i32(world_step_counter);
  out.i32(hero);
  out.i32(missile_count);
  out.i32(pile_count);
  write_table(out, quest_flags);
  write_table(out, missiles);
  write_table(out, items);
  write_table(out, ground_piles);
  write_table(out, groups);
  write_table(out, stored_piles);
  write_table(out, characters);
  write_table(out, villages);
  write_table(out, visited_maps);
  return bytes;
}

SaveFault check_save_head(std::span<const uint8_t> save) {
  // Every save this game writes has the one size: a file cut short would
  // leave the rest of each table as the fresh world file has it. Past this
  // check every block of the save is whole.
  if (save.size() != kSaveFileSize) return SAVE_BAD_SIZE;
  const SaveHead head = read_save_head(save);
  if (head.hero < 0 || head.hero >= kCharacterCount) return SAVE_BAD_HERO;
  // The saved hero's people names the world file the save lies over.
  if (saved_hero(save, head.hero).body_set >= kPeopleBodySets) return SAVE_BAD_HERO;
  if (head.missile_count < 0 || head.missile_count > kMissileCapacity || head.pile_count < 0 ||
      head.pile_count > kGroundPileCount)
    return SAVE_BAD_COUNT;
  return SAVE_USABLE;
}

SaveFault check_save_file(std::span<const uint8_t> save, std::span<const uint8_t> world) {
  if (const SaveFault fault = check_save_head(save); fault != SAVE_USABLE) return fault;
  const SaveHead head = read_save_head(save);
  const int32_t group_index = saved_hero(save, head.hero).group;
  if (group_index >= kGroupCount) return SAVE_BAD_PARTY;
  const GroupRecord party = saved_group(save, group_index);
  if (party.kind == GROUP_UNUSED || head.hero + party.member_count > kCharacterCount) return SAVE_BAD_PARTY;
  if (!is_map_number(party.map)) return SAVE_BAD_MAP;

  for (int32_t i = 0; i < head.pile_count; ++i) {
    const GroundPileRecord p = saved_record<GroundPileRecord>(save, kSaveGroundPilesOffset, i);
    if (!is_cell_on_grid({p.row, p.col})) return SAVE_BAD_PILE;
  }
  return check_saved_indexes(save, world, head);
}

SaveWritten save_game() {
  if (save_slot < 0 || save_slot >= kSaveSlotCount) return SAVE_NOT_WRITTEN;
  remove_unfinished_saves();
  if (!replace_file(local_path(save_file_name(save_slot)), write_save_image())) return SAVE_NOT_WRITTEN;
  return replace_file(local_path(kSaveSlotNamesFileName), slot_names_image()) ? SAVE_WRITTEN
                                                                             : SAVE_NAMES_NOT_WRITTEN;
}

int32_t load_game() {
  reset_interface_state();
  save_refused = SAVE_USABLE;
  std::vector<uint8_t> save;
  if (save_slot < 0 || save_slot >= kSaveSlotCount ||
      !platform::file_read_all(local_path(save_file_name(save_slot)), save))
    return 0;

  // Everything the load reads is read and checked before any table of the
  // game is touched.
  if (const SaveFault fault = check_save_head(save); fault != SAVE_USABLE) return refuse(fault);
  const SaveHead head = read_save_head(save);
  const CharacterRecord saved = saved_hero(save, head.hero);
  // A missing world or quest file asks for the shutdown.
  WorldFileBytes files;
  if (!read_world_files(saved.body_set, files)) return 0;
  if (const SaveFault fault = check_save_file(save, files.world); fault != SAVE_USABLE) return refuse(fault);
  if (!map_file_exists(saved_group(save, saved.group).map)) {
    request_shutdown("Map not found!", kFatalCode);
    return 0;
  }

  option_day_night = head.day_night;
  option_night_lights = head.night_lights;
  world_step_counter = head.world_step_counter;
  hero = head.hero;
  selection.fill(kNoCharacter);
  selection[0] = hero;
  load_flame_sprites();
  hero_copy = saved;
  enter_world_files(files);
  missile_count = head.missile_count;
  pile_count = head.pile_count;
  read_save_blocks(save);

  party_group = characters[hero].group;
  current_map = groups[party_group].map;
  load_interface_images();
  if (!load_map(1)) {
    request_shutdown("Map not found!", kFatalCode);
    return 0;
  }
  enter_party_into_grid();
  mark_saved_piles();
  const DrawnPosition hero_at = hero_drawn_position();
  center_view_on(hero_at.x, hero_at.y);
  return 1;
}

namespace {

void reset_saved_games() { save_refused = SAVE_USABLE; }

void digest_state(StateDigest& d) { d.add(save_refused); }

const StateEntry kState{"saved_games", reset_saved_games, digest_state};

}  // namespace

}  // namespace orveld
