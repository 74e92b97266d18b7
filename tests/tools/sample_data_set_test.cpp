// The sample data set that ./play starts on: the same bytes on every
// writing, exits that lead somewhere real, and a world that plays: the
// end-to-end script, run in process, fells the pack, takes its loot and
// leads the hero through the exit to the next map.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "data/map_files.h"
#include "data/map_loading.h"
#include "data/screen_pictures.h"
#include "data/streaming.h"
#include "economy/ground_piles.h"
#include "graphics/interface_images.h"
#include "data/world_files.h"
#include "sample_data/sample_data_set.h"
#include "sample_data/sample_world.h"
#include "services/shutdown_request.h"
#include "shell/entry_point.h"
#include "shell/screen_states.h"
#include "shell/shell_fixture.h"
#include "world/geometry.h"
#include "world/party_leader.h"
#include "world/sprite_sets.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// Every file below the directory by its relative name.
std::map<std::string, std::vector<uint8_t>> files_below(const std::filesystem::path& dir) {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[std::filesystem::relative(entry.path(), dir).string()] =
        std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

TEST(SampleDataSet, WritingItTwiceGivesTheSameBytes) {
  test::ScratchDir first, second;
  sample_data::write_sample_data_set(first.path());
  sample_data::write_sample_data_set(second.path());
  const auto a = files_below(first.path()), b = files_below(second.path());
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [name, bytes] : a) {
    const auto other = b.find(name);
    ASSERT_NE(other, b.end()) << name;
    EXPECT_TRUE(bytes == other->second) << name << " differs between two writings";
  }
  // The files a new game of every people reads.
  for (const char* name : {"GAME.0", "GAME.1", "GAME.2", "ORVELD.1", "ORVELD.4", "ORVELD.7", "OBJECTS.RES",
                           "FLAMES.RES", "QUEST_R.RES", "NEWH640R.RES", "INTR800R.RES", "ORVELD/GRAPH.RES"})
    EXPECT_TRUE(a.count(name)) << name;
}

using SampleWorld = test::ShellTest;

// The panels' pictures are large: both layouts' interface files must still
// fit the interface picture block, with every panel picture in place.
TEST_F(SampleWorld, TheInterfaceFilesHoldThePanelsPicturesInBothLayouts) {
  sample_data::write_sample_data_set(dir.path());
  std::vector<uint8_t> block(kInterfacePictureBlockSize);
  interface_pictures = block.data();
  for (const char* name : {"INTR640R.RES", "INTR800R.RES"}) {
    ASSERT_TRUE(apply_interface_file(dir.read(name))) << name;
    for (const int32_t slot : {IMAGE_DIALOGUE_FRAME_A, IMAGE_DIALOGUE_FRAME_B, IMAGE_SHEET, IMAGE_REGION_MAP,
                               IMAGE_SHEET_MARK_OFF, IMAGE_SHEET_MARK_ON, IMAGE_PLUS, IMAGE_REGION_TINT})
      EXPECT_EQ(interface_slot_kinds[slot], InterfaceSlotKind::paletted) << name << ", slot " << slot;
  }
  interface_pictures = nullptr;
}

// The cell byte of (row, col) in a map file's bytes.
uint8_t cell_byte(const std::vector<uint8_t>& map, int32_t row, int32_t col) {
  constexpr size_t kCellBytesOffset = 25'600;
  return map.at(kCellBytesOffset + static_cast<size_t>(row * kGridCols + col));
}

TEST_F(SampleWorld, EveryExitLeadsOntoAFreeCellOfAMapThatExists) {
  sample_data::write_sample_data_set(dir.path());
  for (uint8_t people = 0; people < 3; ++people) {
    apply_world_file(dir.read(world_file_name(people)));
    ASSERT_EQ(exit_zone_count, 4) << "world of people " << int{people};
    for (int32_t i = 0; i < exit_zone_count; ++i) {
      const ExitZoneRecord& z = exit_zones[i];
      ASSERT_TRUE(dir.exists(map_file_name(z.target_map))) << "zone " << i;
      EXPECT_EQ(cell_byte(dir.read(map_file_name(z.target_map)), z.entry_row, z.entry_col), 0) << "zone " << i;
      // The whole zone can be walked on.
      const std::vector<uint8_t> own = dir.read(map_file_name(z.map));
      for (int32_t r = z.row_min; r <= z.row_max; ++r)
        for (int32_t c = z.col_min; c <= z.col_max; ++c) EXPECT_EQ(cell_byte(own, r, c), 0) << r << ", " << c;
    }
  }
}

// Every map of every people's world loads with room for all its groups, and
// brings every creature set and object type it names into memory.
TEST_F(SampleWorld, EveryMapLoadsWithItsGroupsAndGraphics) {
  sample_data::write_sample_data_set(dir.path());
  ASSERT_TRUE(start_up(platform::SW_SHOWNORMAL));
  for (uint8_t people = 0; people < 3; ++people) {
    apply_world_file(dir.read(world_file_name(people)));
    take_party_from_group_zero();
    std::map<int32_t, int32_t> written_sizes;
    for (int32_t g = 1; g < kGroupCount; ++g)
      if (groups[g].kind != GROUP_UNUSED) written_sizes[g] = groups[g].member_count;
    for (int32_t map : {sample_data::first_map(people), sample_data::neighbour_map(people), sample_data::kCaveMap}) {
      SCOPED_TRACE("people " + std::to_string(people) + ", map " + std::to_string(map));
      current_map = map;
      groups[party_group].map = static_cast<uint8_t>(map);
      ASSERT_EQ(load_map(0), 1);
      while (sprite_set_queue_count > 0) load_next_queued_sprite_set();
      for (const auto& [g, size] : written_sizes)
        if (groups[g].map == map) {
          EXPECT_EQ(groups[g].member_count, size) << "group " << g;
          for (int32_t i = 0; i < size; ++i) {
            const CharacterRecord& c = characters[groups[g].first_member + i];
            if (is_creature(c)) {
              EXPECT_GE(sprite_set_refs[c.body_set], 0) << "member " << i;
            }
          }
        }
      for (int32_t o = 0; o < map_object_count; ++o)
        EXPECT_GE(sprite_set_refs[kCreatureSetEntries + map_objects[o].type], 0) << "object " << o;
    }
  }
}

// Members of a group that lie dead.
int32_t dead_members(int32_t group) {
  int32_t dead = 0;
  for (int32_t i = 0; i < groups[group].member_count; ++i) {
    const CharacterRecord& c = characters[groups[group].first_member + i];
    dead += (c.kind & DEAD) != 0 || c.action == ACTION_DIE || c.action == ACTION_DIE_UNARMED;
  }
  return dead;
}

TEST_F(SampleWorld, TheScriptedGameFellsThePackTakesItsLootAndLeavesByTheExit) {
  sample_data::write_sample_data_set(dir.path());
  backend.set_auto_advance(true);
  backend.set_tick_limit(600);
  std::ifstream in(ORVELD_SOURCE_DIR "/tests/end_to_end/sample_world_run.script");
  ASSERT_TRUE(in);
  std::stringstream script;
  script << in.rdbuf();
  schedule(script.str().c_str());
  // The people button chosen gives body set 1: its world and its maps.
  const int32_t first = sample_data::first_map(1), next = sample_data::neighbour_map(1);
  constexpr int32_t kPack = 1;
  int32_t map_at_start = 0, pack_size = 0, dead_after_fight = -1, map_at_end = 0, state_after_escape = -9;
  int16_t hero_health = 0;
  uint16_t first_taken = 0;
  bool pile_left_under_hero = true;
  backend.set_tick_observer([&](uint32_t tick) {
    if (tick == 30) {
      map_at_start = current_map;
      pack_size = groups[kPack].member_count;
    }
    if (tick == 245) {
      dead_after_fight = dead_members(kPack);
      hero_health = characters[hero].hit_points;
      // Walking onto a fallen beast took the goods it left.
      first_taken = characters[hero].backpack[0];
      pile_left_under_hero = find_pile_at(characters[hero].row, characters[hero].col) != nullptr;
    }
    if (tick == 385) map_at_end = current_map;
    if (tick == 395) state_after_escape = screen_state;
  });
  EXPECT_EQ(WinMain(0, 0, "", 1), 1);
  EXPECT_STREQ(fatal_message, "");
  EXPECT_EQ(backend.ticks_sent(), 400u) << "Exit in the menu ends the run";
  EXPECT_EQ(map_at_start, first);
  EXPECT_EQ(pack_size, 3);
  EXPECT_EQ(dead_after_fight, pack_size);
  EXPECT_GT(hero_health, 0);
  EXPECT_NE(first_taken, 0);
  EXPECT_FALSE(pile_left_under_hero);
  EXPECT_EQ(map_at_end, next);
  EXPECT_EQ(state_after_escape, SCREEN_MAIN_MENU);
}

}  // namespace
}  // namespace orveld
