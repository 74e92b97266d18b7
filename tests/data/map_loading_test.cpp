// The map load: the cell grid from the cell bytes, the scroll limits, the
// map objects, groups brought onto the grid with their reinforcements, the
// sprite sets and sounds it queues, room in the pool, piles and exit zones,
// and every index from the files checked.

#include "data/map_loading.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "common/saturate.h"
#include "data/map_files.h"
#include "data/objects_resource.h"
#include "data/resource_files.h"
#include "data/streaming.h"
#include "economy/economy_tables.h"
#include "economy/ground_piles.h"
#include "economy/group_upkeep.h"
#include "fixtures/animation_set_writer.h"
#include "fixtures/map_file_writer.h"
#include "fixtures/records.h"
#include "services/game_memory.h"
#include "services/redraw_requests.h"
#include "services/sound_clips.h"
#include "startup_data_fixture.h"
#include "world/cell_grid.h"
#include "world/map_terrain.h"
#include "world/view.h"
#include "world/world_step.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr int32_t kType0 = 30;  // the sprite set of map-object type 0
constexpr uint8_t kCounts[] = {2, 3, 1, 4, 2, 2};

class MapLoading : public test::StartupDataTest {
 protected:
  void SetUp() override {
    StartupDataTest::SetUp();
    std::vector<std::vector<uint8_t>> entries;
    for (int i = 0; i < 30; ++i)
      entries.push_back(fixtures::write_animation_set_entry(fixtures::make_creature_animation_set(kCounts),
                                                            fixtures::make_creature_animation_sprites()));
    for (int t = 0; t < 3; ++t)
      entries.push_back(fixtures::write_object_type_entry(fixtures::make_object_type(t + 1),
                                                          fixtures::make_object_type_sprites(t + 1)));
    replace("OBJECTS.RES", fixtures::write_objects_res(entries));
    std::map<int32_t, std::vector<uint8_t>> clips;
    for (int32_t s = 0; s < 8; ++s) clips[256 + s] = {1, 2};  // map 1's ambient sounds
    for (int32_t id : {56 + 8 * 3 + 0, 56 + 8 * 3 + 2, 56 + 8 * 1 + 5}) clips[id] = {3, 4};  // 'D' and 'B'
    replace("SOUNDS.RES", fixtures::write_sounds_res(clips));
    ASSERT_EQ(load_startup_data(), 1);
    map = fixtures::make_map_image(20, 10);
    current_map = 1;
  }
  void write_map() { replace("ORVELD.1", fixtures::write_map_file(*map)); }

  // A creature group of `letter` on map 1 with `members` members from
  // `first`, living in the home rectangle around (row, col).
  static GroupRecord& creature_group(int32_t g, uint8_t letter, int32_t first, uint8_t members,
                                     uint16_t row, uint16_t col, uint8_t set) {
    GroupRecord& group = groups[g];
    group = {};
    group.kind = letter;
    group.map = 1;
    group.first_member = static_cast<int16_t>(first);
    group.member_count = members;
    group.target_size = members;
    group.capacity = 8;
    group.home_row_min = static_cast<uint16_t>(row - 4);
    group.home_row_max = static_cast<uint16_t>(row + 4);
    group.home_col_min = static_cast<uint16_t>(col - 4);
    group.home_col_max = static_cast<uint16_t>(col + 4);
    for (int32_t i = 0; i < members; ++i)
      characters[first + i] = fixtures::make_character({.kind = static_cast<uint8_t>(CREATURE | letter),
                                                        .people = set,
                                                        .group = static_cast<uint8_t>(g),
                                                        .row = row,
                                                        .col = col});
    return group;
  }
  std::vector<int32_t> queued_sets() const {
    return {sprite_set_queue.begin(), sprite_set_queue.begin() + sprite_set_queue_count};
  }
  std::vector<int32_t> queued_sounds() const {
    return {sound_queue.begin(), sound_queue.begin() + sound_queue_count};
  }
  std::unique_ptr<fixtures::MapImage> map;
};

TEST(CellBytes, EachByteExpandsToItsCell) {
  const std::vector<std::pair<uint8_t, uint16_t>> cases = {
      {0xFF, 0x0FFF}, {0xCF, 0xCFFF}, {0x0F, 0x0FFF}, {0x20, 0x2000}, {0x10, 0x1000}, {0x00, 0x0000},
      {0x17, 0x1700},  // an occupant number inside the character table is kept
      {0x18, 0x1FFF},  // 2048 would name a character past the table: a wall
      {0x4E, 0x4FFF},
  };
  for (const auto& [b, cell] : cases) EXPECT_EQ(expand_cell_byte(b), cell) << int(b);
}

TEST_F(MapLoading, CellBytesAreExpandedInPlaceOverTheWholeGrid) {
  for (int32_t i = 0; i < kCellCount; ++i) map->cells[i] = static_cast<uint8_t>(i * 7 % 251 & 0xF0);
  map->cells[kCellCount - 1] = 0xCF;
  write_map();
  ASSERT_EQ(load_map(0), 1);
  for (int32_t i = 0; i < kCellCount; ++i)
    ASSERT_EQ(cell_grid[i / kGridCols][i % kGridCols], expand_cell_byte(map->cells[i])) << i;
  EXPECT_EQ(cell_grid[kGridRows - 1][kGridCols - 1], 0xCFFF);
}

TEST_F(MapLoading, ScrollLimitsFollowTheLastGroundRowAndColumn) {
  map = fixtures::make_map_image(101, 41);  // ground in rows 0..100, columns 0..40
  write_map();
  ASSERT_EQ(load_map(0), 1);
  EXPECT_EQ(map_height_px, 3200);
  EXPECT_EQ(map_width_px, 4524);

  map = fixtures::make_map_image(1, 1);  // row 0 is never looked at; column 0 gives none
  write_map();
  ASSERT_EQ(load_map(0), 1);
  EXPECT_EQ(map_height_px, 0);
  EXPECT_EQ(map_width_px, 0);
}

TEST_F(MapLoading, MapObjectsStandOnTheirCellsWithTheirTypesPalette) {
  map->map_objects[0] = {.type = 0, .palette = 0, .part_frames = {}, .countdown = 0, .pixel_x = 10, .pixel_y = 7, .flags = 0, .frame = 0};
  map->map_objects[1] = {.type = 1, .palette = 512, .part_frames = {}, .countdown = 0, .pixel_x = 10, .pixel_y = 8, .flags = 0, .frame = 0};
  map->map_objects[2].type = -1;
  write_map();
  ASSERT_EQ(load_map(0), 1);
  ASSERT_EQ(map_object_count, 2);
  EXPECT_EQ(map_objects[0].pixel_x, 551);
  EXPECT_EQ(map_objects[0].pixel_y, 112);
  EXPECT_EQ(map_objects[1].pixel_x, 580);
  EXPECT_EQ(map_objects[1].pixel_y, 128);
  EXPECT_EQ(map_objects[0].palette, object_types[0].default_palette);
  EXPECT_EQ(map_objects[1].palette, 512);
  // Both types were absent: queued in map-object order, their objects pending.
  EXPECT_EQ(queued_sets(), (std::vector<int32_t>{kType0, kType0 + 1}));
  EXPECT_TRUE(map_objects[0].flags & OBJECT_GRAPHICS_PENDING);
}

// The village's buildings take the looks of their kinds and stages (the
// pens of kind 36 show types 0 to 6); a kind, a stage or a map object
// outside its table leaves the map file's look.
TEST_F(MapLoading, TheVillagesBuildingsShowTheirKindsAndStages) {
  for (int32_t i = 0; i < 3; ++i) {
    map->map_objects[i] = {};
    map->map_objects[i].type = 1;
  }
  map->map_objects[3].type = -1;
  write_map();
  VillageRecord& v = villages[4];
  v = fixtures::unused_village();
  v.map = 1;
  v.extra_buildings = 200;
  v.joint_buildings = 200;
  v.buildings[0] = {36, 2, 0, {0, 0}, 0};
  v.buildings[1] = {36, 7, 1, {0, 0}, 0};
  v.buildings[2] = {42, 0, 2, {0, 0}, 0};
  v.buildings[kBuildingSlots - 1] = {36, 0, 3, {0, 0}, 0};  // the object past the list
  ASSERT_EQ(load_map(0), 1);
  EXPECT_EQ(current_village, 4);
  EXPECT_EQ(map_objects[0].type, 2);
  EXPECT_EQ(map_objects[1].type, 1);
  EXPECT_EQ(map_objects[2].type, 1);
  EXPECT_EQ(map_object_count, 3);
  EXPECT_EQ(queued_sets(), (std::vector<int32_t>{kType0 + 2, kType0 + 1}));
}

TEST_F(MapLoading, SetsAndSoundsAreQueuedInTheOrderTheMapMeetsThem) {
  creature_group(1, 'D', 10, 2, 40, 40, 7);
  creature_group(2, 'B', 20, 1, 80, 40, 3);
  characters[11].body_set = 5;  // a second set within the first group
  map->map_objects[0] = {.type = 2, .palette = 0, .part_frames = {}, .countdown = 0, .pixel_x = 5, .pixel_y = 5, .flags = 0, .frame = 0};
  map->map_objects[1].type = -1;
  write_map();
  ASSERT_EQ(load_map(0), 1);
  EXPECT_EQ(queued_sets(), (std::vector<int32_t>{7, 5, 3, kType0 + 2}));
  // Ambient sounds first, then kinds ascending ('B' before 'D'); ids
  // without a clip are left out.
  EXPECT_EQ(queued_sounds(), (std::vector<int32_t>{256, 257, 258, 259, 260, 261, 262, 263, 56 + 8 + 5,
                                                   56 + 24 + 0, 56 + 24 + 2}));
  EXPECT_EQ(sprite_set_refs[7], SPRITE_SET_QUEUED);
  EXPECT_TRUE(characters[10].flags & GRAPHICS_PENDING);
  // Every member stands on its own cell of its territory.
  for (int32_t i : {10, 11, 20}) {
    const CharacterRecord& c = characters[i];
    EXPECT_EQ(cell_occupant({c.row, c.col}), i + 1);
    EXPECT_EQ(c.orders, ORDER_THINK);
  }
}

TEST_F(MapLoading, OnlyTheLaterMonsterGroupIsReinforcedAndOnlyAsFarAsItsCreditGoes) {
  for (int32_t g : {1, 2}) {
    GroupRecord& group = creature_group(g, 'D', 10 * g, 1, static_cast<uint16_t>(40 * g), 40, 3);
    group.target_size = 4;
    group.reinforcement_credit = -5000;  // 'D' repays 3600 per member: two members
  }
  write_map();
  ASSERT_EQ(load_map(0), 1);
  EXPECT_EQ(groups[1].member_count, 1);
  EXPECT_EQ(int32_t{groups[1].reinforcement_credit}, -5000);
  EXPECT_EQ(groups[2].member_count, 3);
  EXPECT_EQ(int32_t{groups[2].reinforcement_credit}, 2200);
  for (int32_t i : {21, 22}) {
    const CharacterRecord& c = characters[i];
    EXPECT_EQ(c.kind, 'D');
    EXPECT_EQ(c.hit_points, 1600);
    EXPECT_EQ(cell_occupant({c.row, c.col}), i + 1);
  }
}

TEST_F(MapLoading, ReinforcementsStopAtTheGroupsCapacityAndACreditLeftOwingIsCleared) {
  creature_group(1, 'A', 10, 1, 40, 40, 3);
  GroupRecord& group = creature_group(2, 'A', 20, 1, 80, 40, 3);
  group.target_size = 9;
  group.capacity = 2;  // the next group's records follow
  group.reinforcement_credit = -100000;
  write_map();
  ASSERT_EQ(load_map(0), 1);
  EXPECT_EQ(groups[2].member_count, 2);
  EXPECT_EQ(int32_t{groups[2].reinforcement_credit}, 0);
}

// Upkeep steps (every 16th world step) grow a group toward its capacity and
// run its credit down while it is short; the next load spawns what the
// credit pays for.
TEST_F(MapLoading, TheCreditRunUpBetweenVisitsPaysForTheMembersSpawnedAtTheNextLoad) {
  struct Case {
    const char* name;
    uint8_t letter, members, target_size, capacity;
    int16_t growth_timer;
    int32_t upkeeps;
    uint8_t target_after, members_after;
    int32_t credit_after;
  };
  const Case cases[] = {
      // One member short for 100 upkeeps: -100, and 1440 - 100 after the load.
      {"one member short", 'A', 2, 3, 4, 5000, 100, 3, 3, 1340},
      // Grown at upkeeps 1, 3601 and 7201 to 5; 7300 owed, three members
      // of 1920 each leave 1540 owing, which the load forgets.
      {"grown by three", 'M', 2, 2, 6, 0, 7300, 5, 5, 0},
  };
  write_map();
  for (const Case& c : cases) {
    creature_group(1, c.letter, 10, 1, 40, 40, 3);  // the map's first such group gets none
    GroupRecord& group = creature_group(2, c.letter, 20, c.members, 80, 40, 3);
    group.target_size = c.target_size;
    group.capacity = c.capacity;
    group.growth_timer = c.growth_timer;
    for (int32_t n = 0; n < c.upkeeps; ++n) update_monster_group_upkeep(2);
    EXPECT_EQ(group.target_size, c.target_after) << c.name;
    ASSERT_EQ(load_map(0), 1);
    EXPECT_EQ(group.member_count, c.members_after) << c.name;
    EXPECT_EQ(int32_t{group.reinforcement_credit}, c.credit_after) << c.name;
    for (int32_t i = 20 + c.members; i < 20 + c.members_after; ++i)
      EXPECT_EQ(cell_occupant({characters[i].row, characters[i].col}), i + 1) << c.name << " " << i;
  }
}

TEST_F(MapLoading, LoadingASaveKeepsEveryMemberWhereTheSavePutIt) {
  // A territory of one cell that a wall fills: entering the map anew would
  // drop the group; a save keeps it where it stood.
  GroupRecord& group = creature_group(1, 'D', 10, 2, 40, 40, 3);
  group.home_row_min = group.home_row_max = 50;
  group.home_col_min = group.home_col_max = 50;
  characters[10].row = 41;
  characters[11].row = 43;
  set_cell_byte(*map, 50, 50, 0xFF);
  characters[10].orders = 0;
  write_map();
  ASSERT_EQ(load_map(1), 1);
  EXPECT_EQ(groups[1].member_count, 2);
  EXPECT_EQ(characters[10].row, 41);
  EXPECT_EQ(characters[11].row, 43);
  EXPECT_EQ(cell_occupant({41, 40}), 11);
  EXPECT_EQ(characters[10].orders, 0);

  ASSERT_EQ(load_map(0), 1);
  EXPECT_EQ(groups[1].member_count, 0);
}

// A body of an earlier visit lies where it fell, in its last frame: it
// takes no cell of the territory and does not die a second time. The living
// around it are placed as ever.
TEST_F(MapLoading, ADeadMemberIsLeftLyingAsItIs) {
  creature_group(1, 'D', 10, 3, 40, 40, 3);
  CharacterRecord& body = characters[11];
  body.kind |= DEAD;
  body.action = ACTION_DIE;
  body.frame_count = 6;
  body.frame = 5;
  body.orders = 0;
  body.row = 37;
  body.col = 43;
  write_map();
  ASSERT_EQ(load_map(0), 1);
  EXPECT_EQ(groups[1].member_count, 3);
  EXPECT_EQ((Cell{body.row, body.col}), (Cell{37, 43}));
  EXPECT_EQ(body.action, ACTION_DIE);
  EXPECT_EQ(body.frame, 5);
  EXPECT_EQ(body.orders, 0);
  EXPECT_EQ(cell_occupant({37, 43}), 0);
  for (int32_t i : {10, 12}) {
    const CharacterRecord& c = characters[i];
    EXPECT_EQ(cell_occupant({c.row, c.col}), i + 1) << i;
    EXPECT_EQ(c.orders, ORDER_THINK) << i;
  }
}

// Two villagers of map 1 left walking when the party went away: the first
// is on its way to the second one's cell, the second to the cell beyond.
GroupRecord& walking_villagers() {
  GroupRecord& village = groups[2];
  village = {};
  village.kind = VILLAGE_GROUP | 1;
  village.map = 1;
  village.first_member = 10;
  village.member_count = 2;
  village.capacity = 5;
  village.home_row_min = 8;
  village.home_row_max = 22;
  village.home_col_min = 2;
  village.home_col_max = 12;
  const struct {
    uint16_t row;
    uint8_t step;
  } walkers[] = {{14, DIR_SW}, {15, DIR_S}};
  for (int32_t k = 0; k < 2; ++k) {
    CharacterRecord& c = characters[10 + k];
    c = fixtures::make_character({.kind = 1, .group = 2, .row = walkers[k].row, .col = 7});
    c.action = ACTION_WALK_UNARMED;
    c.orders = ORDER_MOVE;
    c.path[0] = walkers[k].step;
  }
  return village;
}

// Every living member of the map's groups stands on a cell of its own, and
// no other cell names anyone.
void expect_each_member_alone_on_its_cell() {
  int32_t standing = 0;
  for (int32_t g = 1; g < kGroupCount; ++g) {
    const GroupRecord& group = groups[g];
    if (group.kind == GROUP_UNUSED || group.map != current_map) continue;
    for (int32_t i = group.first_member; i < group.first_member + group.member_count; ++i) {
      const CharacterRecord& c = characters[i];
      EXPECT_EQ(cell_occupant({c.row, c.col}), i + 1) << "character " << i;
      ++standing;
    }
  }
  int32_t named = 0;
  for (int32_t r = 0; r < kGridRows; ++r)
    for (int32_t k = 0; k < kGridCols; ++k) {
      const int32_t n = cell_occupant({r, k});
      if (n != 0 && n != CELL_BLOCKED) ++named;
    }
  EXPECT_EQ(named, standing);
}

// A walk taken up again at the load meets the cell of a villager entered
// after it as taken: the walker stops where it is and decides anew, the
// other walks on.
TEST_F(MapLoading, AWalkTakenUpAgainDoesNotStepOntoTheCellOfALaterMember) {
  walking_villagers();
  write_map();
  ASSERT_EQ(load_map(0), 1);
  const CharacterRecord& first = characters[10];
  const CharacterRecord& second = characters[11];
  EXPECT_EQ((Cell{first.row, first.col}), (Cell{14, 7}));
  EXPECT_EQ(first.path[0], DIR_NONE);
  EXPECT_NE(first.orders & ORDER_THINK, 0);
  EXPECT_EQ((Cell{second.row, second.col}), (Cell{17, 7}));
  EXPECT_EQ(cell_occupant({15, 7}), 0);
  expect_each_member_alone_on_its_cell();
}

// A monster group entered before the village, whose whole territory is the
// cell a villager stands on, finds no cell there.
TEST_F(MapLoading, AMemberPlacedInItsTerritoryDoesNotTakeTheCellOfALaterVillager) {
  walking_villagers();
  characters[11].action = ACTION_STAND_UNARMED;
  characters[11].path[0] = DIR_NONE;
  GroupRecord& monsters = creature_group(1, 'D', 20, 1, 40, 40, 3);
  monsters.home_row_min = monsters.home_row_max = 15;
  monsters.home_col_min = monsters.home_col_max = 7;
  write_map();
  ASSERT_EQ(load_map(0), 1);
  EXPECT_EQ(groups[1].member_count, 0);
  EXPECT_EQ(cell_occupant({15, 7}), 12);
  expect_each_member_alone_on_its_cell();
}

TEST_F(MapLoading, AMissingMapFileFailsAfterTheMapIsMarkedVisitedAndTheQueuesDropped) {
  current_map = 3;
  sound_queue_count = 5;
  sprite_set_queue_count = 2;
  EXPECT_EQ(load_map(0), 0);
  EXPECT_EQ(visited_maps[2], 1);
  EXPECT_EQ(sprite_set_queue_count, 0);
  EXPECT_EQ(sound_queue_count, 0);  // map 3 has no ambient clips
  EXPECT_TRUE(redraw_flags & REDRAW_TRAVEL_MAP);
}

TEST_F(MapLoading, AMapNumberOutsideTheWorldFailsBeforeAnyTableIsTouched) {
  for (int32_t bad : {0, 57, -3, 300}) {
    current_map = bad;
    sprite_set_queue_count = 2;
    sound_queue_count = 1;
    EXPECT_EQ(load_map(0), 0) << bad;
    EXPECT_EQ(sprite_set_queue_count, 2);
    EXPECT_EQ(sound_queue_count, 1);
  }
  EXPECT_EQ(visited_maps, decltype(visited_maps){});
}

TEST_F(MapLoading, UndergroundMapsTakeTheFixedLight) {
  for (int32_t m : {41, 42, 55, 56}) {
    current_map = m;
    replace("ORVELD." + std::to_string(m), fixtures::write_map_file(*map));
    ASSERT_EQ(load_map(0), 1);
    EXPECT_EQ(fixed_light_map, m >= 42 && m <= 55 ? 1 : 0) << m;
  }
}

TEST_F(MapLoading, TheLightFileIsReadAndAMissingOneLeavesTheMapDark) {
  fixtures::LightFileImage lights;
  lights.tile_light[3 * kTileCols + 2] = 4;
  lights.cell_light[7 * kGridCols + 9] = 1;
  replace("LIGHTS.1", fixtures::write_light_file(lights));
  write_map();
  ASSERT_EQ(load_map(0), 1);
  EXPECT_EQ(tile_light_index[3 * kTileCols + 2], 4);
  EXPECT_EQ(cell_light_flags[7 * kGridCols + 9], 1);

  current_map = 2;
  replace("ORVELD.2", fixtures::write_map_file(*map));
  ASSERT_EQ(load_map(0), 1);
  EXPECT_EQ(tile_light_index, decltype(tile_light_index){});
  EXPECT_EQ(cell_light_flags, decltype(cell_light_flags){});
}

// Only a pile whose two stamps agree on a negative value waits: a pile with
// stamps that differ, or with a stamp of 0 or more, always shows.
TEST_F(MapLoading, AHerbPileStaysHiddenUntilItHasGrownAgain) {
  struct Stamps {
    int32_t stamp, copy;
    bool shows_early;  // at steps 0 and 6399; every pile shows from 6400 on
  };
  const Stamps piles[] = {
      {-1000, -1000, false}, {-1000, -999, true}, {0, 0, true}, {7, 7, true},
  };
  const int32_t count = static_cast<int32_t>(std::size(piles));
  for (int32_t i = 0; i < count; ++i) {
    stored_piles[i] = fixtures::stored_pile(1, static_cast<uint16_t>(10 + 2 * i), 10, 1);
    stored_piles[i].regrow_stamp = piles[i].stamp;
    stored_piles[i].regrow_stamp_copy = piles[i].copy;
  }
  stored_piles[count] = fixtures::stored_pile(2, 30, 10, 1);  // another map
  stored_pile_count = count + 1;
  write_map();
  for (const int32_t step : {0, 6399, 6400}) {
    world_step_counter = step;
    ASSERT_EQ(load_map(0), 1);
    int32_t shown = 0;
    for (int32_t i = 0; i < count; ++i) {
      const bool shows = piles[i].shows_early || step >= 6400;
      EXPECT_EQ((cell_grid[10 + 2 * i][10] & CELL_PILE) != 0, shows) << step << " pile " << i;
      if (shows) {
        EXPECT_EQ(ground_piles[shown++].stored_index, i) << step;
      }
    }
    EXPECT_EQ(pile_count, shown) << step;
  }
  EXPECT_EQ(cell_grid[30][10] & CELL_PILE, 0);
}

// The steps since a herb was taken are counted round the step counter's wrap:
// taken just below the top, it grows again 5400 steps later as anywhere else.
TEST_F(MapLoading, AHerbTakenBeforeTheStepCountersWrapGrowsAgainAfterIt) {
  const int32_t taken = std::numeric_limits<int32_t>::max() - 100;
  stored_piles[0] = fixtures::stored_pile(1, 10, 10, 1);
  stored_piles[0].regrow_stamp = stored_piles[0].regrow_stamp_copy = -taken;
  stored_pile_count = 1;
  write_map();
  for (const int32_t later : {5399, 5400}) {
    world_step_counter = wrapping_add(taken, later);
    ASSERT_EQ(load_map(0), 1);
    EXPECT_EQ((cell_grid[10][10] & CELL_PILE) != 0, later == 5400) << later;
  }
}

// A nut taken at step 1000 is written back as a fresh nut that the map
// shows again from step 6400 on.
TEST_F(MapLoading, ATakenNutGrowsAgainAsANewNut) {
  items.fill(fixtures::item_of(ITEM_FREE, 0));
  items[1] = fixtures::item_of(ITEM_ALCHEMY, 1);
  stored_piles[0] = fixtures::stored_pile(2, 2, 2, 0);  // the victory pile, elsewhere
  stored_piles[1] = fixtures::stored_pile(1, 10, 10, 1);
  stored_pile_count = 2;
  write_map();
  world_step_counter = 1000;
  ASSERT_EQ(load_map(0), 1);
  ASSERT_EQ(pile_count, 1);
  hero = 0;
  characters[0] = fixtures::make_character({.row = 10, .col = 10, .endurance = 100});
  pick_up_pile(0);
  ASSERT_EQ(characters[0].backpack[0], 1);
  store_visible_piles();
  for (const auto& [step, shown] : std::vector<std::pair<int32_t, int32_t>>{{6399, 0}, {6400, 1}}) {
    world_step_counter = step;
    ASSERT_EQ(load_map(0), 1);
    EXPECT_EQ(pile_count, shown) << step;
  }
  const uint16_t grown = ground_piles[0].items[0];
  EXPECT_NE(grown, 1);
  EXPECT_EQ(items[grown].item_class, ITEM_ALCHEMY);
  EXPECT_EQ(items[grown].kind, 1);
  EXPECT_EQ(ground_piles[0].stored_index, 1);
}

TEST_F(MapLoading, ExitZonesMarkTheirCellsInclusivelyAndStopAtTheGridsEdge) {
  exit_zones[0] = fixtures::exit_zone(1, 2, 5, 6, 7, 8, 0, 0);
  exit_zones[1] = fixtures::exit_zone(2, 1, 20, 20, 21, 21, 0, 0);  // another map
  exit_zones[2] = fixtures::exit_zone(1, 3, 318, 158, 4000, 4000, 0, 0);
  exit_zone_count = 3;
  write_map();
  ASSERT_EQ(load_map(0), 1);
  int32_t marked = 0;
  for (int32_t r = 0; r < kGridRows; ++r)
    for (int32_t c = 0; c < kGridCols; ++c) marked += (cell_grid[r][c] & CELL_EXIT) != 0;
  EXPECT_EQ(marked, 3 * 3 + 2 * 2);
  EXPECT_TRUE(cell_grid[5][6] & CELL_EXIT);
  EXPECT_TRUE(cell_grid[7][8] & CELL_EXIT);
  EXPECT_TRUE(cell_grid[319][159] & CELL_EXIT);
}

TEST_F(MapLoading, RoomIsMadeByFreeingUnusedSetsInAscendingOrderUntilTheNeedIsCovered) {
  // Sets 2, 4 and 6 in memory from an earlier map, none used here.
  for (int32_t s : {6, 2, 4}) count_sprite_set_user(s);
  while (sprite_set_queue_count > 0) load_next_queued_sprite_set();
  creature_group(1, 'D', 10, 1, 40, 40, 9);  // needs set 9
  write_map();
  // Leave exactly one set's room short.
  const int32_t need = objects_res_directory[9].size;
  const int32_t filler = allocate_pool_block(pool_free_bytes - need + objects_res_directory[2].size);
  ASSERT_GE(filler, 0);
  ASSERT_EQ(load_map(0), 1);
  EXPECT_EQ(sprite_set_refs[2], SPRITE_SET_ABSENT);
  EXPECT_EQ(sprite_set_refs[4], SPRITE_SET_LOADED_UNUSED);
  EXPECT_EQ(sprite_set_refs[6], SPRITE_SET_LOADED_UNUSED);
  EXPECT_GE(pool_free_bytes, need);

  // With the pool filled to the last byte, three sets needed and two to
  // free, nothing frees enough; the sets freed stay freed.
  allocate_pool_block(pool_free_bytes);
  creature_group(2, 'B', 20, 1, 80, 40, 10);
  creature_group(3, 'C', 30, 1, 120, 40, 11);
  EXPECT_EQ(load_map(0), 0);
  EXPECT_EQ(sprite_set_refs[4], SPRITE_SET_ABSENT);
  EXPECT_EQ(sprite_set_refs[6], SPRITE_SET_ABSENT);
}

TEST_F(MapLoading, BadIndexesFromTheFilesAreCutOrSkipped) {
  map->decorations[0] = {.sprite = 0, .palette = 0, .unused = {}, .pixel_x = 5, .pixel_y = 5};
  map->decorations[1] = {.sprite = 600, .palette = 0, .unused = {}, .pixel_x = 5, .pixel_y = 5};  // past the tiles
  map->map_objects[0] = {.type = 1, .palette = 0, .part_frames = {}, .countdown = 0, .pixel_x = 30000, .pixel_y = -4, .flags = 0, .frame = 0};
  map->map_objects[1] = {.type = 482, .palette = 0, .part_frames = {}, .countdown = 0, .pixel_x = 1, .pixel_y = 1, .flags = 0, .frame = 0};
  write_map();
  // A group running past the character table, a dead creature whose kind
  // byte is no letter, and a creature whose body set is no creature set.
  creature_group(1, 'D', 1998, 1, 40, 40, 3).member_count = 5;
  creature_group(2, 'B', 20, 2, 80, 40, 4);
  characters[20].kind |= DEAD;
  characters[21].body_set = 40;
  ASSERT_EQ(load_map(0), 1);
  EXPECT_EQ(decoration_count, 1);
  EXPECT_EQ(map_object_count, 1);
  EXPECT_EQ(map_objects[0].pixel_x, 159 * 58);  // the cell is kept on the grid
  EXPECT_EQ(map_objects[0].pixel_y, 0);
  EXPECT_EQ(groups[1].member_count, 2);
  EXPECT_EQ(sprite_set_refs[kType0 + 10], SPRITE_SET_ABSENT);
  EXPECT_EQ(queued_sets(), (std::vector<int32_t>{3, 4, kType0 + 1}));
  // The living B and the two 'D' are present: the dead one adds nothing.
  EXPECT_EQ(queued_sounds().back(), 56 + 24 + 2);
}

}  // namespace
}  // namespace orveld
