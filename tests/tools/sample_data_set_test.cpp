// The sample data set that ./play starts on: the same bytes on every
// writing, exits that lead somewhere real, named people, the victory pile
// apart from the ordinary ones, and a world that plays: the end-to-end
// script, run in process, takes the sword on the road, fells the pack, takes
// its loot and leads the hero through the exit to the next map.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/map_files.h"
#include "data/map_loading.h"
#include "data/screen_pictures.h"
#include "data/streaming.h"
#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "economy/ground_piles.h"
#include "economy/item_kinds.h"
#include "economy/potions.h"
#include "economy/quest_item_effects.h"
#include "fixtures/item_census.h"
#include "world/map_terrain.h"
#include "graphics/interface_images.h"
#include "interface/character_descriptions.h"
#include "data/world_files.h"
#include "sample_data/sample_art.h"
#include "sample_data/sample_data_set.h"
#include "sample_data/sample_world.h"
#include "services/shutdown_request.h"
#include "services/video_clips.h"
#include "shell/entry_point.h"
#include "shell/screen_states.h"
#include "shell/shell_fixture.h"
#include "tools/sample_run_fixture.h"
#include "world/geometry.h"
#include "world/party_leader.h"
#include "world/character_names.h"
#include "world/selection.h"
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

class SampleWorld : public test::ShellTest {
 protected:
  /// The party of `people`'s world, taken from its group zero.
  void enter_world(uint8_t people) {
    apply_world_file(dir.read(world_file_name(people)));
    take_party_from_group_zero();
  }
  /// The party's group moved onto `map`, and the map loaded: 1 on success.
  int32_t load_party_map(int32_t map) {
    current_map = map;
    groups[party_group].map = static_cast<uint8_t>(map);
    return load_map(0);
  }
};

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

// A player finds every exit by eye: beside it stand a signpost naming where
// it leads and a fire, and its ground is lit at night.
TEST_F(SampleWorld, EveryExitHasASignpostToWhereItLeadsAndAFireThatLightsIt) {
  namespace kinds = sample_data::object_kinds;
  sample_data::write_sample_data_set(dir.path());
  ASSERT_TRUE(start_up(platform::SW_SHOWNORMAL));
  for (uint8_t people = 0; people < 3; ++people) {
    enter_world(people);
    const std::vector<ExitZoneRecord> zones(exit_zones.begin(), exit_zones.begin() + exit_zone_count);
    for (const ExitZoneRecord& z : zones) {
      SCOPED_TRACE("people " + std::to_string(people) + ", exit from map " + std::to_string(z.map) + " to map " +
                   std::to_string(z.target_map));
      const int32_t signpost = z.target_map == sample_data::kCaveMap                  ? kinds::kSignpostToCave
                               : z.target_map == sample_data::first_map(people) ? kinds::kSignpostToVillage
                                                                                      : kinds::kSignpostToWood;
      ASSERT_EQ(load_party_map(z.map), 1);
      // Marks stand within a few steps of the zone's edge.
      const auto near_the_zone = [&](const MapObjectRecord& m) {
        const int32_t row = m.pixel_y / kCellHalfHeight, col = (m.pixel_x + (row & 1) * kCellHalfWidth) / kCellWidth;
        return row >= z.row_min - 4 && row <= z.row_max + 4 && col >= z.col_min - 3 && col <= z.col_max + 3;
      };
      int32_t signposts = 0, wrong_signposts = 0, fires = 0;
      for (int32_t o = 0; o < map_object_count; ++o) {
        if (!near_the_zone(map_objects[o])) continue;
        const int32_t type = map_objects[o].type;
        signposts += type == signpost;
        wrong_signposts += type != signpost && type >= kinds::kSignpostToWood && type <= kinds::kSignpostToCave;
        fires += type == kinds::kBeacon || type == kinds::kTorch;
      }
      EXPECT_EQ(signposts, 1);
      EXPECT_EQ(wrong_signposts, 0);
      EXPECT_GE(fires, 1);
      const Cell middle = find_tile_at_pixel(get_cell_centre_pixel({(z.row_min + z.row_max) / 2, (z.col_min + z.col_max) / 2}));
      EXPECT_NE(tile_light_index[static_cast<size_t>(middle.row * kTileCols + middle.col)], 0) << "lit at night";
    }
  }
}

// Every map of every people's world loads with room for all its groups, and
// brings every creature set and object type it names into memory.
TEST_F(SampleWorld, EveryMapLoadsWithItsGroupsAndGraphics) {
  sample_data::write_sample_data_set(dir.path());
  ASSERT_TRUE(start_up(platform::SW_SHOWNORMAL));
  for (uint8_t people = 0; people < 3; ++people) {
    enter_world(people);
    std::map<int32_t, int32_t> written_sizes;
    for (int32_t g = 1; g < kGroupCount; ++g)
      if (groups[g].kind != GROUP_UNUSED) written_sizes[g] = groups[g].member_count;
    for (int32_t map : {sample_data::first_map(people), sample_data::neighbour_map(people), sample_data::kCaveMap}) {
      SCOPED_TRACE("people " + std::to_string(people) + ", map " + std::to_string(map));
      ASSERT_EQ(load_party_map(map), 1);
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

// The items in the hero's backpack.
std::set<uint16_t> hero_backpack() {
  std::set<uint16_t> held;
  for (uint16_t item : characters[hero].backpack)
    if (item != 0) held.insert(item);
  return held;
}

using SampleRun = test::SampleRunTest;

TEST_F(SampleRun, TheScriptedGameTakesTheRoadsSwordFellsThePackTakesItsLootAndLeavesByTheExit) {
  schedule_sample_run(800);
  // The people button chosen gives body set 1: its world and its maps.
  const int32_t first = sample_data::first_map(1), next = sample_data::neighbour_map(1);
  constexpr int32_t kPack = 1;
  int32_t map_at_start = 0, pack_size = 0, dead_after_fight = -1, map_at_end = 0, state_after_escape = -9;
  int32_t state_after_sword = -9, piles_made_and_left = -1;
  int16_t hero_health = 0;
  uint16_t sword = 0;
  Cell sword_cell{-1, -1};
  bool sword_taken = false, sword_left_on_ground = true;
  std::set<uint16_t> loot, held_after_loot;
  backend.set_tick_observer([&](uint32_t tick) {
    if (tick == 30) {
      map_at_start = current_map;
      pack_size = groups[kPack].member_count;
      // The one item lying alone on the ground is the sword on the road.
      for (int32_t p = 0; p < pile_count; ++p)
        if (ground_piles[p].gold == 0 && ground_piles[p].items[1] == 0) {
          sword = ground_piles[p].items[0];
          sword_cell = {ground_piles[p].row, ground_piles[p].col};
        }
      for (int32_t i = 0; i < pack_size; ++i)
        for (uint16_t item : characters[groups[kPack].first_member + i].backpack)
          if (item != 0) loot.insert(item);
    }
    if (tick == 139) {
      state_after_sword = screen_state;
      sword_taken = hero_backpack().count(sword) == 1;
      sword_left_on_ground = find_pile_at(sword_cell.row, sword_cell.col) != nullptr;
    }
    if (tick == 389) {
      dead_after_fight = dead_members(kPack);
      hero_health = characters[hero].hit_points;
      held_after_loot = hero_backpack();
      // Walking onto each fallen beast took the goods it left.
      piles_made_and_left = 0;
      for (int32_t p = 0; p < pile_count; ++p) piles_made_and_left += ground_piles[p].stored_index < 0;
    }
    if (tick == 585) map_at_end = current_map;
    if (tick == 595) state_after_escape = screen_state;
  });
  EXPECT_EQ(WinMain(0, 0, "", 1), 1);
  EXPECT_STREQ(fatal_message, "");
  EXPECT_EQ(backend.ticks_sent(), 600u) << "Exit in the menu ends the run";
  EXPECT_EQ(map_at_start, first);
  EXPECT_EQ(pack_size, 3);
  ASSERT_NE(sword, 0);
  EXPECT_TRUE(sword_taken);
  EXPECT_FALSE(sword_left_on_ground);
  EXPECT_EQ(state_after_sword, SCREEN_GAME) << "taking an ordinary pile goes on with the game";
  EXPECT_EQ(dead_after_fight, pack_size);
  EXPECT_GT(hero_health, 0);
  EXPECT_EQ(loot.size(), 3u);
  for (uint16_t item : loot) EXPECT_EQ(held_after_loot.count(item), 1u) << "loot item " << item;
  EXPECT_EQ(held_after_loot.count(sword), 1u);
  EXPECT_EQ(piles_made_and_left, 0);
  EXPECT_EQ(map_at_end, next);
  EXPECT_EQ(state_after_escape, SCREEN_MAIN_MENU);
}

// Stored pile 0 is the victory pile, whose taking ends the game: the
// ordinary piles of every map lie elsewhere, and the one victory pile, deep
// in the cave, comes with its clip. Just inside the cave lie a jar and the
// three herbs to brew in it, a balm to drink and oil strong enough to set
// arrows burning.
TEST_F(SampleWorld, OnlyTheVictoryPileIsStoredPileZeroAndTheCaveHoldsPotions) {
  const std::vector<std::pair<int, float>> leavings = {{3, 0.0f}, {0, 0.0f}, {1, 0.0f},
                                                       {2, 0.0f}, {5, 2.5f}, {7, 10.0f}};
  sample_data::write_sample_data_set(dir.path());
  EXPECT_TRUE(dir.exists("ORVELD/VIDEO/WIN.FLM"));
  ASSERT_TRUE(start_up(platform::SW_SHOWNORMAL));
  for (uint8_t people = 0; people < 3; ++people) {
    enter_world(people);
    int32_t ordinary = 0, victory = 0;
    std::vector<std::pair<int, float>> potions;
    for (int32_t map : {sample_data::first_map(people), sample_data::neighbour_map(people), sample_data::kCaveMap}) {
      SCOPED_TRACE("people " + std::to_string(people) + ", map " + std::to_string(map));
      ASSERT_EQ(load_party_map(map), 1);
      for (int32_t p = 0; p < pile_count; ++p) {
        if (ground_piles[p].stored_index != 0) {
          ++ordinary;
          for (const uint16_t number : ground_piles[p].items)
            if (number != 0 && items[number].item_class == ITEM_ALCHEMY) {
              EXPECT_EQ(map, sample_data::kCaveMap);
              EXPECT_EQ(cell_byte(dir.read(map_file_name(map)), ground_piles[p].row, ground_piles[p].col), 0)
                  << "the potions lie where the party can walk";
              potions.emplace_back(items[number].kind, items[number].potency);
            }
          continue;
        }
        ++victory;
        EXPECT_EQ(map, sample_data::kCaveMap);
        EXPECT_EQ(cell_byte(dir.read(map_file_name(map)), ground_piles[p].row, ground_piles[p].col), 0)
            << "the victory pile lies where the party can walk";
      }
    }
    EXPECT_EQ(ordinary, 4) << "people " << int{people};
    EXPECT_EQ(potions, leavings) << "people " << int{people};
    EXPECT_EQ(victory, 1) << "people " << int{people};
  }
}

// The start-up, the victory and the hero's death each show their clip: a
// missing one would drop the player at the menu without a word.
TEST_F(SampleWorld, EveryClipTheGameAsksForPlays) {
  sample_data::write_sample_data_set(dir.path());
  ASSERT_TRUE(start_up(platform::SW_SHOWNORMAL));
  for (const char* name : {"POSTER.FLM", "WIN.FLM", "GAMEOVER.FLM"}) {
    EXPECT_EQ(play_video_clip(name), 1) << name;
    EXPECT_EQ(video_playing, 1) << name;
    end_video_clip();
  }
}

// The wood's armoury is more than the hero can carry: taking it stops at
// the weight limit and opens the exchange with what is left of the pile.
TEST_F(SampleWorld, TheWoodsArmouryIsTooHeavyAndOpensThePileExchange) {
  sample_data::write_sample_data_set(dir.path());
  ASSERT_TRUE(start_up(platform::SW_SHOWNORMAL));
  enter_world(0);
  ASSERT_EQ(load_party_map(sample_data::neighbour_map(0)), 1);
  const GroundPileRecord* armoury = nullptr;
  for (int32_t p = 0; p < pile_count; ++p)
    if (ground_piles[p].items[1] != 0) armoury = &ground_piles[p];
  ASSERT_NE(armoury, nullptr);
  EXPECT_EQ(cell_byte(dir.read(map_file_name(current_map)), armoury->row, armoury->col), 0);
  characters[hero].row = armoury->row;
  characters[hero].col = armoury->col;
  pick_up_pile(hero);
  EXPECT_EQ(open_panel, PANEL_TRADE);
  EXPECT_EQ(pile_refusal, PILE_REFUSED_TOO_HEAVY);
  ASSERT_EQ(exchange_pile(), armoury);
  EXPECT_NE(trade_lists[2][0], 0);
  EXPECT_NE(trade_lists[0][0], 0);  // what could be carried went into the bag
}

// The hero sets out with a torch in the pack: used, it makes the piles of
// the map glow and stays in the pack, the census holding.
TEST_F(SampleWorld, TheHerosTorchMakesThePilesGlow) {
  sample_data::write_sample_data_set(dir.path());
  ASSERT_TRUE(start_up(platform::SW_SHOWNORMAL));
  enter_world(1);
  current_map = sample_data::first_map(1);
  ASSERT_EQ(load_map(0), 1);
  const uint16_t torch = characters[hero].backpack[0];
  ASSERT_NE(torch, 0);
  EXPECT_EQ(items[torch].item_class, ITEM_SPECIAL);
  EXPECT_GT(pile_count, 0) << "something to glow";
  EXPECT_EQ(piles_glow, 0);
  EXPECT_EQ(apply_quest_item(hero, 0, torch), 1);
  EXPECT_EQ(piles_glow, 1);
  EXPECT_EQ(characters[hero].backpack[0], torch);
  EXPECT_EQ(fixtures::item_census_faults(), "");
}

// The hero sets out with a balm beside the torch: drunk, it heals him and
// leaves an empty jar in its slot, the census holding.
TEST_F(SampleWorld, TheHerosBalmHealsHim) {
  sample_data::write_sample_data_set(dir.path());
  ASSERT_TRUE(start_up(platform::SW_SHOWNORMAL));
  enter_world(1);
  const uint16_t balm = characters[hero].backpack[1];
  ASSERT_NE(balm, 0);
  EXPECT_EQ(items[balm].item_class, ITEM_ALCHEMY);
  EXPECT_EQ(items[balm].kind, POTION_BALM);
  characters[hero].hit_points = 1000;
  EXPECT_EQ(use_potion(hero, 0, balm), 1);
  EXPECT_EQ(characters[hero].hit_points, 1400) << "a potency of 2.5 heals 400";
  EXPECT_EQ(characters[hero].backpack[1], balm);
  EXPECT_EQ(items[balm].kind, POTION_EMPTY_JAR);
  EXPECT_EQ(fixtures::item_census_faults(), "");
}

// People are named by their personal name, and the hint that describes
// them starts with it.
TEST_F(SampleWorld, EveryPersonsHintStartsWithItsName) {
  sample_data::write_sample_data_set(dir.path());
  for (uint8_t people = 0; people < 3; ++people) {
    apply_world_file(dir.read(world_file_name(people)));
    int32_t persons = 0;
    // Group 0 is the party, whose hero is named on the hero-creation screen.
    for (int32_t g = 1; g < kGroupCount; ++g) {
      if (groups[g].kind == GROUP_UNUSED) continue;
      for (int32_t i = 0; i < groups[g].member_count; ++i) {
        const int32_t index = groups[g].first_member + i;
        if (is_creature(characters[index])) continue;
        ++persons;
        const std::string_view name = name_text(personal_names.at(characters[index].name));
        SCOPED_TRACE("people " + std::to_string(people) + ", character " + std::to_string(index));
        EXPECT_FALSE(name.empty());
        AssembledText text;
        EXPECT_TRUE(describe_character(text, index).view().starts_with(name)) << text.view();
      }
    }
    EXPECT_EQ(persons, 7) << "people " << int{people};  // five villagers, two archers
  }
}

}  // namespace
}  // namespace orveld
