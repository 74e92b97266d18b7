// The sample world's first village trades: its merchant keeps a shop that
// the map load stocks, and its healer has jars to brew in. Its two villagers
// without a post build its ruined pen again. The records are packed, and the
// checks take their values by reference: a field goes to them as a copy
// (a unary plus), since the village may lie at an odd address.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "data/map_loading.h"
#include "data/world_files.h"
#include "economy/economy_tables.h"
#include "common/random.h"
#include "economy/building_kinds.h"
#include "economy/building_looks.h"
#include "economy/item_kinds.h"
#include "fixtures/item_census.h"
#include "graphics/fonts.h"
#include "interface/assembled_text.h"
#include "interface/character_descriptions.h"
#include "interface/word_wrap.h"
#include "sample_data/sample_art.h"
#include "sample_data/sample_data_set.h"
#include "sample_data/sample_world.h"
#include "shell/entry_point.h"
#include "shell/shell_fixture.h"
#include "world/animation_set.h"
#include "world/party_leader.h"
#include "world/view.h"
#include "world/object_type.h"
#include "world/world_step.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

class SampleVillage : public test::ShellTest {
 protected:
  // The party of `people` on their first map, as the map load leaves it.
  int32_t load_first_map(uint8_t people) {
    apply_world_file(dir.read(world_file_name(people)));
    take_party_from_group_zero();
    current_map = sample_data::first_map(people);
    groups[party_group].map = static_cast<uint8_t>(current_map);
    return load_map(0);
  }
};

TEST_F(SampleVillage, ItsMerchantsShopIsStockedAtTheMapLoadAndItHasAHealer) {
  sample_data::write_sample_data_set(dir.path());
  ASSERT_TRUE(start_up(platform::SW_SHOWNORMAL));
  for (uint8_t people = 0; people < 3; ++people) {
    SCOPED_TRACE("people " + std::to_string(people));
    ASSERT_EQ(load_first_map(people), 1);
    ASSERT_NE(current_village, kNoVillage);
    const VillageRecord& v = villages[current_village];
    const GroupRecord& g = groups[v.group];
    for (const VillageRole role : {ROLE_MERCHANT, ROLE_HEALER}) {
      const int32_t holder = v.roles[role].holder;
      EXPECT_GE(holder, +g.first_member) << int{role};
      EXPECT_LT(holder, g.first_member + g.member_count) << int{role};
    }
    // The healer works where he stands; the merchant walks to his door.
    const int32_t healer = v.roles[ROLE_HEALER].holder;
    EXPECT_EQ(+characters[healer].row, +v.roles[ROLE_HEALER].row) << "at his post";
    EXPECT_EQ(+characters[healer].col, +v.roles[ROLE_HEALER].col) << "at his post";
    for (int32_t s = 14; s < kMerchantStock; ++s) EXPECT_NE(+v.merchant_stock[s], 0) << s;
    ASSERT_NE(+v.healer_slots[3], 0);
    EXPECT_EQ(+items[v.healer_slots[3]].item_class, ITEM_ALCHEMY);
    EXPECT_EQ(+items[v.healer_slots[3]].kind, POTION_EMPTY_JAR);
    EXPECT_EQ(fixtures::item_census_faults(), "");
  }
}

// The villagers without a post are the ones the healer takes as apprentices
// and the party takes in. A party member's hint ends in his four values: a
// worker's, with his name, his class, level and health, fits one line of
// the message bar at 640 x 480 in every people's village.
TEST_F(SampleVillage, AWorkerTakenIntoThePartyIsDescribedOnOneLineOfTheMessageBar) {
  sample_data::write_sample_data_set(dir.path());
  ASSERT_TRUE(start_up(platform::SW_SHOWNORMAL));
  ASSERT_EQ(screen_width, 640);
  const int32_t line_width = view_right - view_left - 15;
  for (uint8_t people = 0; people < 3; ++people) {
    SCOPED_TRACE("people " + std::to_string(people));
    ASSERT_EQ(load_first_map(people), 1);
    const VillageRecord& v = villages[current_village];
    const GroupRecord& g = groups[v.group];
    int32_t workers = 0;
    for (int32_t m = g.first_member; m < g.first_member + g.member_count; ++m) {
      bool has_post = false;
      for (const auto& role : v.roles) has_post = has_post || role.holder == m;
      if (has_post) continue;
      ++workers;
      characters[m].group = static_cast<uint8_t>(party_group);
      AssembledText text;
      describe_character(text, m);
      int32_t lines = 0;
      wrap_text(text.c_str(), font_small, line_width, [&](const char*) { ++lines; });
      EXPECT_EQ(lines, 1) << text.c_str();
    }
    EXPECT_EQ(workers, 2);
  }
}

// Played on the first map from a fixed seed, world step by world step: the
// village upkeep (every 16th step) sets the two villagers without a post to
// the ruin at once, and it rises a stage every 6 x 60 / 2 village steps,
// its map object showing each stage, until it stands complete.
TEST_F(SampleVillage, ItsTwoWorkersBuildTheRuinedPenAgainStageByStage) {
  sample_data::write_sample_data_set(dir.path());
  ASSERT_TRUE(start_up(platform::SW_SHOWNORMAL));
  constexpr uint8_t kPeople = 0;
  ASSERT_EQ(load_first_map(kPeople), 1);
  random_seed(12345);
  ASSERT_NE(current_village, kNoVillage);
  const VillageRecord& v = villages[current_village];
  const GroupRecord& g = groups[v.group];
  ASSERT_EQ(+g.member_count, 5);
  int32_t posts = 0;
  for (const RoleSlot& r : v.roles) posts += r.holder != 0;
  EXPECT_EQ(posts, 3);
  const BuildingSlot& ruin = v.buildings[1];
  ASSERT_EQ(+ruin.stage, BUILDING_RUIN);
  const int32_t base = building_picture_base(ruin.kind);
  ASSERT_EQ(+map_objects[ruin.map_object].type, base + BUILDING_RUIN);

  constexpr int32_t kStepsPerVillageStep = 16, kStageVillageSteps = 6 * 60 / 2;
  // The world step at which each stage from 0 to complete was reached.
  std::vector<int32_t> reached;
  int8_t last = ruin.stage;
  constexpr int32_t kLimit = (BUILDING_COMPLETE * kStageVillageSteps + 2) * kStepsPerVillageStep;
  for (int32_t step = 1; step <= kLimit && last != BUILDING_COMPLETE; ++step) {
    run_world_step();
    if (ruin.stage == last) continue;
    last = ruin.stage;
    reached.push_back(step);
    EXPECT_EQ(+ruin.stage, static_cast<int32_t>(reached.size()) - 1) << "at step " << step;
    EXPECT_EQ(+map_objects[ruin.map_object].type, base + ruin.stage) << "at step " << step;
    if (ruin.stage == 0) {
      EXPECT_EQ(+ruin.timer, kStageVillageSteps) << "two workers";
    }
  }
  ASSERT_EQ(reached.size(), static_cast<size_t>(BUILDING_COMPLETE + 1));
  EXPECT_LE(reached[0], kStepsPerVillageStep) << "begun at the first village upkeep";
  for (size_t s = 1; s < reached.size(); ++s)
    EXPECT_EQ(reached[s] - reached[s - 1], kStageVillageSteps * kStepsPerVillageStep) << "stage " << s;
  EXPECT_EQ(+ruin.timer, 0) << "a complete building stands";
  for (int32_t i = g.first_member; i < g.first_member + g.member_count; ++i) EXPECT_TRUE(is_alive(characters[i])) << i;
}

// Each stage of the village's buildings shows a picture of its own, and no
// other object of the map (a torch, the campfire) takes one of those looks.
TEST_F(SampleVillage, EveryStageOfItsBuildingsHasALookOfItsOwn) {
  sample_data::write_sample_data_set(dir.path());
  ASSERT_TRUE(start_up(platform::SW_SHOWNORMAL));
  ASSERT_EQ(load_first_map(0), 1);
  ASSERT_NE(current_village, kNoVillage);
  const VillageRecord& v = villages[current_village];
  std::set<int32_t> looks, buildings;
  for (int32_t b = 0; b < 2; ++b) {
    const int32_t base = building_picture_base(v.buildings[b].kind);
    for (int32_t stage = 0; stage <= BUILDING_RUIN; ++stage) looks.insert(base + stage);
    buildings.insert(+v.buildings[b].map_object);
  }
  for (int32_t m = 0; m < map_object_count; ++m) {
    if (buildings.contains(m)) continue;
    EXPECT_FALSE(looks.contains(+map_objects[m].type)) << "map object " << m;
  }

  const std::vector<std::vector<uint8_t>> entries = sample_data::objects_res_entries();
  std::set<std::vector<uint8_t>> pictures;
  for (const int32_t type : looks) {
    const auto index = static_cast<size_t>(kCreatureAnimSets + type);
    ASSERT_LT(index, entries.size()) << "type " << type;
    pictures.emplace(entries[index].begin() + sizeof(ObjectType), entries[index].end());
  }
  EXPECT_EQ(pictures.size(), looks.size());
}

}  // namespace
}  // namespace orveld
