// A village on the map played for 240 village steps from the harness's
// fixed seed, the world's invariants checked after every world step: its
// phases, its income and its buildings' stages.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "common/step_trace.h"
#include "economy/building_looks.h"
#include "economy/economy_tables.h"
#include "fixtures/records.h"
#include "world/world_simulation.h"
#include "world/world_step.h"

namespace orveld {
namespace {

constexpr int32_t kVillageSteps = 240;

class VillageRun : public test::WorldSimulation {
 protected:
  void SetUp() override {
    WorldSimulation::SetUp();
    make_party({{150, 60}});
    characters[hero].trade_skill = 16;
    const int32_t group = make_group(VILLAGE_GROUP, 20, {{40, 20}, {40, 22}, {40, 24}, {42, 20}, {42, 22}, {42, 24}},
                                     CLASS_BRAVE);
    VillageRecord& v = villages[0];
    v = fixtures::village_on(kMap, static_cast<uint8_t>(group));
    v.extra_buildings = 1;
    v.week_clock = 10080 - 100;  // the week ends at the 100th village step
    v.roles[ROLE_ELDER] = {0, 0, 20, 40, 20};  // one post: five workers
    // A bridge in ruins (build and decay time 1), a complete pen, an ageing
    // healer's tent (6 and 6).
    const std::array<BuildingSlot, 3> slots = {{{14, BUILDING_RUIN, 0, {0, 0}, 0},
                                                 {36, BUILDING_COMPLETE, 1, {0, 0}, 0},
                                                 {4, 4, 2, {0, 0}, 6}}};
    map_object_count = 3;
    for (int32_t s = 0; s < 3; ++s) {
      v.buildings[s] = slots[s];
      map_objects[s].type = building_look_type(slots[s]);
    }
    enable_step_trace(true);
    set_step_observer([this](const std::string& s) { trainings += s == "update_village_training 0"; });
  }
  int32_t trainings = 0;
};

struct Change {
  int32_t village_step, slot, stage;
  bool operator==(const Change&) const = default;
};

void PrintTo(const Change& c, std::ostream* os) {
  *os << "step " << c.village_step << ": slot " << c.slot << " stage " << c.stage;
}

TEST_F(VillageRun, TheVillageEarnsAndBuildsOverTheRun) {
  std::vector<Change> changes;
  std::array<int8_t, 3> last{};
  for (int32_t s = 0; s < 3; ++s) last[s] = villages[0].buildings[s].stage;
  int32_t paid_at = -1;
  run(kVillageSteps * 16, [&](int32_t n) {
    if (n % 16 != 9) return;
    const int32_t village_step = n / 16 + 1;
    for (int32_t s = 0; s < 3; ++s) {
      const BuildingSlot& b = villages[0].buildings[s];
      if (b.stage != last[s]) changes.push_back({village_step, s, b.stage});
      last[s] = b.stage;
      EXPECT_EQ(map_objects[s].type, building_look_type(b)) << "slot " << s << " at " << village_step;
    }
    if (paid_at < 0 && villages[0].treasury != 0) paid_at = village_step;
  });
  // Five workers: the bridge's stages take 1 x 60 / 5 = 12 village steps, the
  // tent's 6 x 60 / 5 = 72; the tent ages into a ruin first (6 steps a stage).
  const std::vector<Change> expected = {
      {1, 0, 0},   {6, 2, 5},   {12, 2, 6},  {13, 0, 1},  {13, 2, 0},           // ruins taken up
      {25, 0, 2},  {37, 0, 3},  {85, 2, 1},  {157, 2, 2}, {229, 2, 3},  // to completion
  };
  EXPECT_EQ(changes, expected);
  // trunc(1 x 20 x sqrt(16) + 6 x 5 + 1 + 0) = 111 at the week's end.
  EXPECT_EQ(paid_at, 100);
  EXPECT_EQ(+villages[0].treasury, 111);
  EXPECT_EQ(+villages[0].week_clock, kVillageSteps - 100);
  // Drill at every village step that started no work: all but 1, 13, 25, 85
  // and 157.
  EXPECT_EQ(trainings, kVillageSteps - 5);
}

}  // namespace
}  // namespace orveld
