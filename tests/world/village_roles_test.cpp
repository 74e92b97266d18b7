// The village of a map and the post a character holds there.

#include "world/village_roles.h"

#include <gtest/gtest.h>

#include "economy/economy_tables.h"
#include "fixtures/records.h"
#include "test_support.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// Characters 10 to 15 belong to group 4 on map 7, whose village is village 3; the roles tests rely
// on this layout.
class VillageRolesTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Every village is reset first, so only villages 3 and 5 sit on map 7.
    for (auto& v : villages) v = fixtures::unused_village();
    villages[3].map = 7;
    villages[5].map = 7;  // a second village on the map: the first one counts
    groups[4].map = 7;
    groups[4].kind = 0x80;
    for (int i = 10; i < 16; ++i) characters[i].group = 4;
  }
  // Puts `holder` into one role slot of a village.
  void hold(int village, int role, uint16_t holder) {
    villages[village].roles[role].holder = holder;
  }
};

TEST_F(VillageRolesTest, FindsTheFirstVillageOfAMap) {
  EXPECT_EQ(find_village(7), 3);
  EXPECT_EQ(find_village(8), kNoVillage);
}

TEST_F(VillageRolesTest, EachSlotGivesItsRole) {
  for (int role = 0; role < kRoleSlots; ++role) hold(3, role, static_cast<uint16_t>(10 + role));
  // Each slot is reported as its index plus one, so 0 can mean no role.
  for (int role = 0; role < kRoleSlots; ++role) EXPECT_EQ(get_village_role(10 + role), role + 1);
  EXPECT_EQ(get_village_role(15), 0);
}

// One character in two slots takes the role of the earlier slot scanned.
TEST_F(VillageRolesTest, TheFirstSlotHeldWins) {
  hold(3, ROLE_SMITH, 12);
  hold(3, ROLE_HEALER, 12);
  EXPECT_EQ(get_village_role(12), 2);
}

TEST_F(VillageRolesTest, OnlyTheFirstVillageOfTheMapIsAsked) {
  hold(5, ROLE_ELDER, 11);
  EXPECT_EQ(get_village_role(11), 0);
}

TEST_F(VillageRolesTest, NoVillageOnTheGroupsMapGivesNoRole) {
  hold(3, ROLE_ELDER, 11);
  groups[4].map = 9;
  EXPECT_EQ(get_village_role(11), 0);
}

TEST_F(VillageRolesTest, AVacantSlotIsNotTheCharacterAtIndexZero) {
  // Untouched slots must not be read as naming character 0, even when that character stands in the
  // village's group.
  characters[0].group = 4;  // the hero, standing in the village
  EXPECT_EQ(get_village_role(0), 0);
}

TEST_F(VillageRolesTest, ACharacterOutsideTheTableHoldsNoRole) {
  // Indices outside the character table, and a group number past the group table, yield 0.
  EXPECT_EQ(get_village_role(-1), 0);
  EXPECT_EQ(get_village_role(kCharacterCount), 0);
  hold(3, ROLE_ELDER, 11);
  characters[11].group = 250;  // a group number past the table
  EXPECT_EQ(get_village_role(11), 0);
}

}  // namespace
}  // namespace orveld
