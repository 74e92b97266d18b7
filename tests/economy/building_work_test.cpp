// The building state machine of a village: ruins rebuilt by its workers,
// sites raised stage by stage, idle sites and buildings ageing into ruins,
// and the looks that follow the stages on the current map.

#include "economy/building_work.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/building_kinds.h"
#include "economy/building_looks.h"
#include "fixtures/records.h"
#include "test_support.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr int8_t kElderHouse = 0;     // build time 24, decay time 24
constexpr int8_t kElderTent = 2;      // build time 12, decay time 12
constexpr int8_t kPalisade = 19;      // build time 12, decay time 45

class BuildingWork : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    v = fixtures::unused_village();
    v.map = 3;
    current_map = 4;  // the village lies elsewhere: no looks
  }
  BuildingSlot& slot(int32_t s, int8_t kind, int8_t stage, int16_t timer) {
    BuildingSlot& b = v.buildings[s];
    b.kind = kind;
    b.stage = stage;
    b.timer = timer;
    return b;
  }
  // The stage after each of `steps` village steps with `workers`.
  std::vector<int32_t> stages(int32_t s, int32_t steps, int32_t workers) {
    std::vector<int32_t> out;
    for (int32_t n = 0; n < steps; ++n) {
      work_on_buildings(v, workers);
      out.push_back(v.buildings[s].stage);
    }
    return out;
  }
  VillageRecord v{};
};

TEST_F(BuildingWork, TheKindsTableGivesEachKindItsLookAndTimes) {
  EXPECT_EQ(building_kinds[kElderHouse].picture_base, 7);
  EXPECT_EQ(building_kinds[kPalisade + 7].picture_base, 190);
  EXPECT_EQ(building_kinds[kPalisade].decay_time, 45);
  EXPECT_EQ(building_kinds[36].picture_base, 0);
  EXPECT_EQ(building_kinds[41].picture_base, 387);
  EXPECT_EQ(building_picture_base(kBuildingKindCount), kNoBuildingLook);
  EXPECT_EQ(building_picture_base(-1), kNoBuildingLook);
}

// A ruin with 4 workers and build time 24 starts again at stage 0 with a
// timer of 24 x 60 / 4; without workers it stays a ruin, and so it does in
// war.
TEST_F(BuildingWork, ARuinIsRebuiltOnlyByWorkers) {
  const struct {
    int32_t workers;
    int32_t stage;
    int32_t timer;
    bool started;
  } cases[] = {{4, 0, 360, true}, {3, 0, 480, true}, {0, 6, 0, false}, {-2, 6, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.workers);
    slot(0, kElderHouse, BUILDING_RUIN, 0);
    EXPECT_EQ(work_on_buildings(v, c.workers), c.started);
    EXPECT_EQ(v.buildings[0].stage, c.stage);
    EXPECT_EQ(+v.buildings[0].timer, c.timer);
  }
}

// Workers raise a site stage by stage, each stage build time x 60 / W long;
// the step that completes it starts nothing, and the complete building keeps
// timer 0 and never ages.
TEST_F(BuildingWork, WorkersRaiseASiteToACompleteBuildingThatNeverAges) {
  slot(0, kElderTent, 0, 1);  // 12 x 60 / 2 = 360 steps a stage
  EXPECT_TRUE(work_on_buildings(v, 2));
  EXPECT_EQ(v.buildings[0].stage, 1);
  EXPECT_EQ(+v.buildings[0].timer, 360);
  const std::vector<int32_t> seen = stages(0, 720, 2);
  EXPECT_EQ(seen[358], 1);
  EXPECT_EQ(seen[359], 2);
  EXPECT_EQ(seen[718], 2);
  EXPECT_EQ(seen[719], BUILDING_COMPLETE);
  EXPECT_EQ(+v.buildings[0].timer, 0);
  EXPECT_EQ(stages(0, 3000, 2), std::vector<int32_t>(3000, BUILDING_COMPLETE));
  EXPECT_EQ(+v.buildings[0].timer, 0);
}

// A site at stage 1 in a war (no workers), decay time 12: when its running
// timer runs out it moves to stage 2 with timer 12, then to completion, then
// to stages 4, 5 and 6 at 12-step intervals, and the ruin stays.
TEST_F(BuildingWork, ASiteWithoutHandsDecaysThroughEveryStageToARuin) {
  slot(0, kElderTent, 1, 1);
  EXPECT_FALSE(work_on_buildings(v, 0));
  EXPECT_EQ(v.buildings[0].stage, 2);
  EXPECT_EQ(+v.buildings[0].timer, 12);
  const std::vector<int32_t> seen = stages(0, 60, 0);
  for (int32_t n = 0; n < 60; ++n) EXPECT_EQ(seen[n], std::min(2 + (n + 1) / 12, 6)) << n;
  EXPECT_EQ(+v.buildings[0].timer, 0);
}

TEST_F(BuildingWork, AnAgeingBuildingBecomesARuinAfterItsDecayTime) {
  slot(0, kPalisade, 4, 45);
  const std::vector<int32_t> seen = stages(0, 100, 5);
  EXPECT_EQ(seen[44], 5);
  EXPECT_EQ(seen[89], BUILDING_RUIN);
  EXPECT_EQ(seen[90], 0) << "a ruin with workers is rebuilt the step after it falls";
}

// Kinds and stages outside their tables, from a file, are passed over as
// empty slots; a ruin whose timer came from a file runs down and stays a
// ruin; the slots in use end at the record's 119, however many the counts
// name.
TEST_F(BuildingWork, SlotsFromAFileStayInsideTheirTables) {
  slot(0, kBuildingKindCount, BUILDING_RUIN, 0);
  slot(1, 127, 1, 5);
  slot(2, kElderHouse, 7, 5);
  slot(3, kElderHouse, -3, 5);
  slot(4, kElderHouse, BUILDING_RUIN, 2);
  const VillageRecord before = v;
  EXPECT_FALSE(work_on_buildings(v, 4));
  for (int32_t s = 0; s < 4; ++s) {
    EXPECT_EQ(v.buildings[s].stage, before.buildings[s].stage) << s;
    EXPECT_EQ(+v.buildings[s].timer, +before.buildings[s].timer) << s;
  }
  EXPECT_EQ(+v.buildings[4].timer, 1);
  work_on_buildings(v, 4);
  EXPECT_EQ(v.buildings[4].stage, BUILDING_RUIN);
  EXPECT_EQ(+v.buildings[4].timer, 0);

  // The role slot behind the last building slot reads as a ruin of kind 0.
  v.extra_buildings = 255;
  v.joint_buildings = 255;
  EXPECT_EQ(used_building_slots(v), kBuildingSlots);
  slot(kBuildingSlots - 1, kElderHouse, BUILDING_RUIN, 0);
  v.roles[0] = {0, BUILDING_RUIN, 0, 0, 0};
  const RoleSlot role = v.roles[0];
  work_on_buildings(v, 4);
  EXPECT_EQ(v.buildings[kBuildingSlots - 1].stage, 0);
  EXPECT_EQ(v.roles[0].dialogue, role.dialogue);
  EXPECT_EQ(+v.roles[0].col, +role.col);
}

class BuildingLooks : public BuildingWork {
 protected:
  void SetUp() override {
    BuildingWork::SetUp();
    current_map = v.map;
    map_object_count = 2;
    for (int32_t t = 7; t <= 13; ++t) {
      ObjectType& type = object_types[t];
      type.default_palette = 512 * t;
      type.flags = t == 8 ? (OBJECT_ATTACKABLE | OBJECT_TYPE_GRAPHICS_QUEUED) : OBJECT_ATTACKABLE;
      type.frames = t == 7 ? 4 : 1;
      type.frame_delay = t == 7 ? 3 : 0;
    }
    map_objects[1].type = 13;  // the ruin's look, counted as a user
    map_objects[1].palette = 99;
  }
};

// A stage change on the current map gives the map object the look of the
// new stage: the type, its palette and flags and a started animation, and
// asks for the sets to be counted again, naming the set it had counted.
TEST_F(BuildingLooks, AStageChangeGivesTheBuildingTheLookOfItsStage) {
  BuildingSlot& b = slot(0, kElderHouse, BUILDING_RUIN, 0);
  b.map_object = 1;
  work_on_buildings(v, 4);
  const MapObjectRecord& m = map_objects[1];
  EXPECT_EQ(m.type, 7);
  EXPECT_EQ(m.palette, 512 * 7);
  EXPECT_EQ(m.flags, OBJECT_ATTACKABLE);
  EXPECT_EQ(m.countdown, 3);
  EXPECT_LT(m.frame, 4);
  EXPECT_EQ(building_look_requests[1], 13);

  // Its next stage's set is still awaited: the object waits with it, and
  // the set it had counted is still the ruin's when both come in one tick.
  b.timer = 1;
  work_on_buildings(v, 4);
  EXPECT_EQ(m.type, 8);
  EXPECT_EQ(m.flags, OBJECT_ATTACKABLE | OBJECT_GRAPHICS_PENDING);
  EXPECT_EQ(m.countdown, 0);
  EXPECT_EQ(building_look_requests[1], 13);
  EXPECT_EQ(building_look_requests[0], kNoLookRequest);
}

// An object that was waiting for its set had counted no user; a map object
// past the map's objects changes nothing, and neither does a village on
// another map.
TEST_F(BuildingLooks, OnlyAnObjectOfTheMapThatWasCountedNamesItsSet) {
  map_objects[1].flags = OBJECT_GRAPHICS_PENDING;
  slot(0, kElderHouse, BUILDING_RUIN, 0).map_object = 1;
  slot(1, kElderHouse, BUILDING_RUIN, 0).map_object = 2;
  work_on_buildings(v, 4);
  EXPECT_EQ(building_look_requests[1], kNoBuildingLook);
  EXPECT_EQ(building_look_requests[2], kNoLookRequest);
  EXPECT_EQ(map_objects[2].type, 0);
  EXPECT_EQ(v.buildings[1].stage, 0) << "the work goes on unseen";

  reset_building_look_requests();
  current_map = 5;
  slot(0, kElderHouse, BUILDING_RUIN, 0);
  work_on_buildings(v, 4);
  EXPECT_EQ(map_objects[1].type, 7);
  EXPECT_EQ(building_look_requests[1], kNoLookRequest);
}

}  // namespace
}  // namespace orveld
