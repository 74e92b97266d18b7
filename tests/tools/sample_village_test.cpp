// The sample world's first village trades: its merchant keeps a shop that
// the map load stocks, and its healer has jars to brew in.

#include <gtest/gtest.h>

#include "data/map_loading.h"
#include "data/world_files.h"
#include "economy/economy_tables.h"
#include "economy/item_kinds.h"
#include "fixtures/item_census.h"
#include "sample_data/sample_data_set.h"
#include "sample_data/sample_world.h"
#include "shell/entry_point.h"
#include "shell/shell_fixture.h"
#include "world/party_leader.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

using SampleVillage = test::ShellTest;

TEST_F(SampleVillage, ItsMerchantsShopIsStockedAtTheMapLoadAndItHasAHealer) {
  sample_data::write_sample_data_set(dir.path());
  ASSERT_TRUE(start_up(platform::SW_SHOWNORMAL));
  for (uint8_t people = 0; people < 3; ++people) {
    SCOPED_TRACE("people " + std::to_string(people));
    apply_world_file(dir.read(world_file_name(people)));
    take_party_from_group_zero();
    current_map = sample_data::first_map(people);
    groups[party_group].map = static_cast<uint8_t>(current_map);
    ASSERT_EQ(load_map(0), 1);
    ASSERT_NE(current_village, kNoVillage);
    const VillageRecord& v = villages[current_village];
    const GroupRecord& g = groups[v.group];
    for (const VillageRole role : {ROLE_MERCHANT, ROLE_HEALER}) {
      const int32_t holder = v.roles[role].holder;
      EXPECT_GE(holder, g.first_member) << int{role};
      EXPECT_LT(holder, g.first_member + g.member_count) << int{role};
    }
    // The healer works where he stands; the merchant walks to his door.
    const int32_t healer = v.roles[ROLE_HEALER].holder;
    EXPECT_EQ(characters[healer].row, v.roles[ROLE_HEALER].row) << "at his post";
    EXPECT_EQ(characters[healer].col, v.roles[ROLE_HEALER].col) << "at his post";
    for (int32_t s = 14; s < kMerchantStock; ++s) EXPECT_NE(v.merchant_stock[s], 0) << s;
    ASSERT_NE(v.healer_slots[3], 0);
    EXPECT_EQ(items[v.healer_slots[3]].item_class, ITEM_ALCHEMY);
    EXPECT_EQ(items[v.healer_slots[3]].kind, POTION_EMPTY_JAR);
    EXPECT_EQ(fixtures::item_census_faults(), "");
  }
}

}  // namespace
}  // namespace orveld
