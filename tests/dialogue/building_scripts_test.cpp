// The village's buildings in the dialogue functions: each asked for by its
// slot (the functions go through slots 1, 4, 6, 3, 2, 5), complete only at
// the complete stage, started only by builders skilled enough, and the
// joint buildings after the extra ones, never past the record's slots.

#include <gtest/gtest.h>

#include <vector>

#include "dialogue/building_scripts.h"
#include "economy/building_kinds.h"
#include "script_fixture.h"

namespace orveld::test {
namespace {

constexpr int8_t kSmithy = 7;  // asks a building skill of 3
constexpr int8_t kHut = 3;     // asks 1

class BuildingScripts : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    for (BuildingSlot& slot : village().buildings) slot = {.kind = -1, .stage = 0, .map_object = 0, .unused = {}, .timer = 0};
    builder = add_member({.kind = CLASS_BRAVE});
    characters[builder].building_skill = 3;
  }
  static BuildingSlot& slot(int32_t s) { return village().buildings[s]; }
  // The numbers of `candidates` that hold now.
  static std::vector<int32_t> holding(const std::vector<int32_t>& candidates) {
    std::vector<int32_t> out;
    for (const int32_t n : candidates)
      if (call_script_function(n) != 0) out.push_back(n);
    return out;
  }
  static std::vector<uint8_t> role_bytes() {
    const auto* first = reinterpret_cast<const uint8_t*>(village().roles);
    return {first, first + sizeof village().roles};
  }
  int32_t builder = 0;
};

struct SlotNumbers {
  int32_t slot;
  int32_t complete, can_start, start;
};

constexpr SlotNumbers kSlotNumbers[] = {
    {1, 315, 337, 355}, {4, 316, 338, 356}, {6, 317, 339, 357},
    {3, 320, 340, 358}, {2, 322, 341, 359}, {5, 323, 342, 360},
};

TEST_F(BuildingScripts, EachFunctionAsksForItsOwnSlot) {
  for (const SlotNumbers& k : kSlotNumbers) {
    SCOPED_TRACE(k.slot);
    SetUp();
    slot(k.slot) = {.kind = kHut, .stage = 0, .map_object = 0, .unused = {}, .timer = 0};
    EXPECT_EQ(holding({337, 338, 339, 340, 341, 342}), std::vector<int32_t>{k.can_start});
    EXPECT_EQ(call_script_function(k.start), 1);
    EXPECT_EQ(+slot(k.slot).timer, building_kinds[kHut].build_time);
    slot(k.slot).stage = BUILDING_COMPLETE;
    EXPECT_EQ(holding({315, 316, 317, 320, 322, 323}), std::vector<int32_t>{k.complete});
  }
}

TEST_F(BuildingScripts, AgeingBuildingsAreNotComplete) {
  for (const int8_t stage : {2, 4, 5, 6}) {
    slot(1).stage = stage;
    EXPECT_EQ(call_script_function(315), 0) << int{stage};
  }
}

struct StartCase {
  const char* description;
  int8_t kind, stage;
  int16_t timer, skill;
  int32_t can_start;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.description; }

class BuildingStartRules : public BuildingScripts, public ::testing::WithParamInterface<StartCase> {};

TEST_P(BuildingStartRules, CanStartOnlyAnUnbegunSiteForWhichTheBuildersAreSkilled) {
  const StartCase& k = GetParam();
  slot(3) = {.kind = k.kind, .stage = k.stage, .map_object = 0, .unused = {}, .timer = k.timer};
  characters[builder].building_skill = k.skill;
  EXPECT_EQ(call_script_function(340), k.can_start);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BuildingStartRules,
    ::testing::Values(StartCase{"an unbegun smithy with skill 3", kSmithy, 0, 0, 3, 1},
                      StartCase{"skill 2 is too little", kSmithy, 0, 0, 2, 0},
                      StartCase{"a site under way", kSmithy, 1, 0, 3, 0},
                      StartCase{"a site counting down", kSmithy, 0, 5, 3, 0},
                      StartCase{"an empty slot", -1, 0, 0, 9, 0},
                      StartCase{"a kind past the table", kBuildingKindCount, 0, 0, 99, 0}),
    [](const auto& info) { return case_name(info.param.description); });

// The best builder counts even when dead, as the village upkeep keeps his
// record until the party leaves.
TEST_F(BuildingScripts, TheBestBuilderOfTheGroupCountsTheDeadToo) {
  EXPECT_EQ(call_script_function(326), 0);
  const int32_t master = add_member({.kind = CLASS_BRAVE});
  characters[master].building_skill = 5;
  characters[master].kind |= DEAD;
  EXPECT_EQ(call_script_function(326), 1);
  slot(2) = {.kind = 14, .stage = 0, .map_object = 0, .unused = {}, .timer = 0};  // a bridge asks 5
  EXPECT_EQ(call_script_function(341), 1);
}

TEST_F(BuildingScripts, TheJointBuildingsFollowTheExtraOnes) {
  village().extra_buildings = 2;
  slot(9) = {.kind = kHut, .stage = 0, .map_object = 0, .unused = {}, .timer = 0};
  slot(10) = {.kind = kSmithy, .stage = 0, .map_object = 0, .unused = {}, .timer = 0};
  EXPECT_EQ(call_script_function(343), 0) << "no joint buildings";
  EXPECT_EQ(call_script_function(328), 0);
  village().joint_buildings = 2;
  EXPECT_EQ(call_script_function(343), 1);
  EXPECT_EQ(call_script_function(328), 1);
  EXPECT_EQ(call_script_function(327), 0);
  EXPECT_EQ(call_script_function(361), 1);
  EXPECT_EQ(+slot(9).timer, building_kinds[kHut].build_time);
  EXPECT_EQ(+slot(10).timer, building_kinds[kSmithy].build_time);
  EXPECT_EQ(call_script_function(327), 1);
  EXPECT_EQ(call_script_function(343), 0);
}

// Counts from a file may reach past the 119 slots: nothing past them is
// read or written, and a slot without a kind of the table is left alone.
TEST_F(BuildingScripts, JointSlotsPastTheRecordAndKindsOutsideTheTableAreLeftAlone) {
  village().extra_buildings = 110;
  village().joint_buildings = 200;
  slot(117) = {.kind = kHut, .stage = 0, .map_object = 0, .unused = {}, .timer = 0};
  slot(118) = {.kind = 100, .stage = 0, .map_object = 0, .unused = {}, .timer = 0};
  // The role slots follow the building slots in the record: a slot one past
  // the last would read the elder's facing as its kind.
  village().roles[ROLE_ELDER].facing = kHut;
  const std::vector<uint8_t> roles = role_bytes();
  EXPECT_EQ(call_script_function(361), 1);
  EXPECT_EQ(+slot(117).timer, building_kinds[kHut].build_time);
  EXPECT_EQ(+slot(118).timer, 0);
  EXPECT_EQ(+slot(116).timer, 0);  // an empty slot
  EXPECT_EQ(role_bytes(), roles);
  EXPECT_EQ(call_script_function(355), 0) << "slot 1 is empty";

  village().extra_buildings = 150;  // the first joint slot lies past the record
  EXPECT_EQ(call_script_function(343), 0);
  EXPECT_EQ(call_script_function(327), 0);
}

}  // namespace
}  // namespace orveld::test
