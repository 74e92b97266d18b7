// People moved between the party and the village by the dialogue
// functions: a party member settled or hired for a post, a member fit for a
// post chosen, a character removed from the world. After every move, and
// every world step after it, each living member's cell names it, the
// selection and the strip designate the same characters, the role holders
// follow their records and every item is held once.

#include <gtest/gtest.h>

#include <vector>

#include "dialogue/dialogue_requests.h"
#include "dialogue/party_services.h"
#include "dialogue/script_functions.h"
#include "economy/exchange.h"
#include "party_services_fixture.h"
#include "world/cell_grid.h"
#include "world/missiles.h"

namespace orveld::test {
namespace {

TEST_F(PartyServices, SettlingTheThirdOfFiveKeepsEveryReferenceOnItsCharacter) {
  village().roles[ROLE_HEALER].holder = 21;
  const Cell third = cell_of(characters[2]);
  characters[20].target = static_cast<int16_t>(character_number(4));
  characters[21].target = static_cast<int16_t>(character_number(2));
  interlocutor = 2;
  ASSERT_EQ(call_script_function(332), 1);
  expect_world_sound();
  // The settled member is the village group's last, on the cell it stood on.
  EXPECT_EQ(groups[0].member_count, 4);
  EXPECT_EQ(groups[village_group].member_count, 5);
  const CharacterRecord& settled = characters[24];
  EXPECT_EQ(settled.money, 1002);
  EXPECT_EQ(settled.group, village_group);
  EXPECT_EQ(cell_occupant(third), character_number(24));
  // The fourth and fifth moved down one record, with their cells.
  EXPECT_EQ(characters[2].money, 1003);
  EXPECT_EQ(characters[3].money, 1004);
  EXPECT_EQ(cell_occupant(cell_of(characters[3])), character_number(3));
  // Targets follow the member who moved down; one on the settler is let go.
  EXPECT_EQ(characters[20].target, character_number(3));
  EXPECT_EQ(characters[21].target, 0);
  // The selection, the strip and the remembered strip still name the same people.
  EXPECT_EQ(selected_money(), (std::vector<int32_t>{1001, 1003, 1004}));
  EXPECT_EQ(characters[character_index(strip_character)].money, 1003);
  EXPECT_EQ(characters[character_index(remembered_strip_character)].money, 1004);
  // The village had no elder: the settled member is one now, standing still.
  EXPECT_EQ(+village().roles[ROLE_ELDER].holder, 24);
  EXPECT_EQ(+village().roles[ROLE_HEALER].holder, 21);
  EXPECT_EQ(settled.dialogue, kRoleDialogues + ROLE_ELDER);
  EXPECT_EQ(settled.orders, ORDER_THINK);
  // The conversation goes on with the same person; the portraits are drawn again.
  EXPECT_EQ(interlocutor, 24);
  EXPECT_TRUE(dialogue_requests & DIALOGUE_REQUEST_SIDE_PANEL);
  run(40);
  EXPECT_EQ(groups[0].member_count, 4);
}

TEST_F(PartyServices, ASettlerJoinsAVillageThatHasAnElderAsAFollower) {
  village().roles[ROLE_ELDER].holder = 20;
  characters[3].kind |= CRAFT_SMITH << kKindCraftShift;
  interlocutor = 3;
  ASSERT_EQ(call_script_function(332), 1);
  expect_world_sound();
  EXPECT_EQ(+village().roles[ROLE_ELDER].holder, 20);
  EXPECT_EQ(characters[24].orders, ORDER_FOLLOW | ORDER_THINK);
  EXPECT_EQ(characters[24].path[1], DIR_NONE);
  EXPECT_EQ(characters[24].kind & KIND_CRAFT_MASK, CRAFT_SMITH << kKindCraftShift);
  run(40);
}

TEST_F(PartyServices, OnlyAPartyMemberOtherThanTheHeroSettlesAndOnlyWhereThereIsRoom) {
  struct Refusal {
    const char* why;
    int32_t interlocutor;
    bool village, room;
  };
  for (const Refusal& k : {Refusal{"the hero", 0, true, true}, Refusal{"a villager", 21, true, true},
                           Refusal{"outside a village", 2, false, true}, Refusal{"a full village", 2, true, false}}) {
    SCOPED_TRACE(k.why);
    reset_all_state();
    SetUp();
    interlocutor = k.interlocutor;
    if (!k.village) current_village = kNoVillage;
    if (!k.room) groups[village_group].capacity = 3;  // fewer places than members, from a file
    EXPECT_EQ(call_script_function(332), 0);
    EXPECT_EQ(groups[0].member_count, 5);
    EXPECT_EQ(groups[village_group].member_count, 4);
    EXPECT_EQ(+village().roles[ROLE_ELDER].holder, 0);
    expect_world_sound();
  }
}

// A member moved by a dialogue keeps its arrows in flight in its new
// record; one who leaves the world takes its arrows along. Member 4's arrow
// stays his wherever his record goes.
TEST_F(PartyServices, AMovedCharactersArrowsFlyOnAsItsCopys) {
  struct Move {
    const char* what;
    int32_t function;
    int32_t shooter;   // also the interlocutor
    bool arrow_stays;  // else it is dropped with its shooter
  };
  for (const Move& k : {Move{"settled", 332, 3, true}, Move{"hired as the healer", 346, 2, true},
                        Move{"an apprentice joining", 291, 22, true}, Move{"removed", 363, 3, false}}) {
    SCOPED_TRACE(k.what);
    reset_all_state();
    SetUp();
    characters[2].healing_skill = 101;  // the one fit for the healer's post
    characters[22].kind |= CRAFT_SMITH << kKindCraftShift;
    interlocutor = k.shooter;
    missiles[0] = MissileRecord{};
    missiles[0].shooter = static_cast<uint16_t>(k.shooter);
    missiles[1] = MissileRecord{};
    missiles[1].shooter = 4;
    missile_count = 2;
    ASSERT_EQ(call_script_function(k.function), 1);
    ASSERT_EQ(missile_count, k.arrow_stays ? 2 : 1);
    const int32_t others = k.arrow_stays ? 1 : 0;
    EXPECT_EQ(characters[missiles[others].shooter].money, 1004);
    if (k.arrow_stays) {
      EXPECT_EQ(characters[missiles[0].shooter].money, 1000 + k.shooter);
    }
  }
}

struct RoleChoice {
  const char* description;
  int32_t role;
  int32_t chosen;  // party position
};

void PrintTo(const RoleChoice& c, std::ostream* os) { *os << c.description; }

class PartyRoleChoice : public PartyServices, public ::testing::WithParamInterface<RoleChoice> {
 protected:
  void SetUp() override {
    PartyServices::SetUp();
    CharacterRecord& hero_record = characters[0];
    hero_record.healing_skill = 900;  // the hero is never chosen
    characters[1].kind |= DEAD;
    characters[1].healing_skill = 900;  // nor the dead
    characters[2].healing_skill = 100;  // not above 100
    characters[2].trade_skill = 31;
    characters[2].smithing_skill = 4;
    characters[3].kind |= CRAFT_HEALER << kKindCraftShift;
    characters[4].healing_skill = 101;
    characters[4].smithing_skill = 5;
    characters[4].strength = 11;
    characters[4].melee_skill = 11;
    characters[3].strength = 11;
    characters[3].melee_skill = 10;
  }
};

TEST_P(PartyRoleChoice, PicksTheFirstTrainedOrSkilledMember) {
  EXPECT_EQ(find_party_member_for_role(GetParam().role), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PartyRoleChoice,
    ::testing::Values(RoleChoice{"a trained healer before a better skilled one", ROLE_HEALER, 3},
                      RoleChoice{"trade above 30", ROLE_MERCHANT, 2},
                      RoleChoice{"smithing above 4", ROLE_SMITH, 4},
                      RoleChoice{"strength and melee above 10", ROLE_VOIVODE, 4},
                      RoleChoice{"no such role", 5, 0}),
    [](const auto& info) { return case_name(info.param.description); });

TEST_F(PartyServices, NobodyFitForAPostIsNoneFound) {
  for (const int32_t number : {278, 279, 280, 281}) EXPECT_EQ(call_script_function(number), 0) << number;
  characters[4].trade_skill = 31;
  EXPECT_EQ(call_script_function(281), 4);
}

// The hired member leaves the party for the post: it takes the post's
// dialogue, sheathes its weapons and walks there.
TEST_F(PartyServices, AHiredHealerWalksToHisPost) {
  village().roles[ROLE_ELDER].holder = 20;
  characters[2].kind |= CRAFT_HEALER << kKindCraftShift;
  interlocutor = 21;  // the villager who offered the post
  ASSERT_EQ(call_script_function(346), 1);
  expect_world_sound();
  const CharacterRecord& healer = characters[24];
  EXPECT_EQ(healer.money, 1002);
  EXPECT_EQ(+village().roles[ROLE_HEALER].holder, 24);
  EXPECT_EQ(healer.dialogue, kRoleDialogues + ROLE_HEALER);
  EXPECT_EQ(healer.kind & KIND_CRAFT_MASK, 0);
  EXPECT_EQ(healer.flags & ARMED, 0);
  EXPECT_EQ(destination_of(healer), (Cell{82, 30}));
  EXPECT_EQ(healer.orders, ORDER_MOVE);
  EXPECT_EQ(healer.action, ACTION_WALK_UNARMED);
  EXPECT_EQ(interlocutor, 21);
  EXPECT_EQ(call_script_function(346), 0) << "the post is held";
  EXPECT_GT(run_until([] { return cell_of(characters[24]) == Cell{82, 30}; }, 400), 0);
}

// A village without an elder makes the hired member its elder first: he
// holds both posts.
TEST_F(PartyServices, AMemberHiredByAVillageWithoutAnElderHoldsBothPosts) {
  characters[4].strength = characters[4].melee_skill = 11;
  ASSERT_EQ(call_script_function(345), 1);
  EXPECT_EQ(+village().roles[ROLE_ELDER].holder, 24);
  EXPECT_EQ(+village().roles[ROLE_VOIVODE].holder, 24);
  EXPECT_EQ(characters[24].dialogue, kRoleDialogues + ROLE_VOIVODE);
  expect_world_sound();
}

TEST_F(PartyServices, AMemberWhosePostCannotBeReachedStopsWhereHeIs) {
  village().roles[ROLE_ELDER].holder = 20;
  characters[4].smithing_skill = 9;
  village().roles[ROLE_SMITH].row = 60;  // a villager's cell
  village().roles[ROLE_SMITH].col = 10;
  ASSERT_EQ(call_script_function(347), 1);
  expect_world_sound();
  EXPECT_EQ(characters[24].money, 1004);
  EXPECT_EQ(characters[24].action, ACTION_STAND_UNARMED);
  EXPECT_EQ(characters[24].orders & ORDER_MOVE, 0);
  EXPECT_EQ(+village().roles[ROLE_SMITH].holder, 24);
}

// A villager holding a post leaves the world: his post falls vacant, the
// holders after him follow their records, his items are freed and his
// cell is free.
TEST_F(PartyServices, ARemovedVillagerLeavesHisPostVacantAndHisItemsFree) {
  village().roles[ROLE_ELDER].holder = 20;
  village().roles[ROLE_HEALER].holder = 21;
  village().roles[ROLE_SMITH].holder = 23;
  const Cell cell = cell_of(characters[21]);
  interlocutor = 21;
  ASSERT_EQ(call_script_function(363), 1);
  expect_world_sound();
  EXPECT_TRUE(is_item_free(items[121]));
  EXPECT_EQ(cell_occupant(cell), 0);
  EXPECT_EQ(+village().roles[ROLE_ELDER].holder, 20);
  EXPECT_EQ(+village().roles[ROLE_HEALER].holder, 0);
  EXPECT_EQ(+village().roles[ROLE_SMITH].holder, 22);
  EXPECT_EQ(characters[22].money, 1023);
  EXPECT_EQ(interlocutor, kNoCharacter);
  run(20);
}

TEST_F(PartyServices, ARemovedPartyMemberLeavesTheSelectionAndNeverTheHero) {
  interlocutor = 0;
  EXPECT_EQ(call_script_function(363), 0);
  interlocutor = 3;
  ASSERT_EQ(call_script_function(363), 1);
  expect_world_sound();
  EXPECT_EQ(selected_money(), (std::vector<int32_t>{1001, 1002, 1004}));
  EXPECT_EQ(strip_character, 0);
  EXPECT_EQ(characters[character_index(remembered_strip_character)].money, 1004);
  EXPECT_TRUE(dialogue_requests & DIALOGUE_REQUEST_SIDE_PANEL);
}

// A dead villager no longer stands on the cell his record names: whoever
// stands there now stays.
TEST_F(PartyServices, RemovingTheDeadLeavesTheLivingOnTheirCells) {
  characters[22].kind |= DEAD;
  vacate_cell(cell_of(characters[22]), character_number(22));
  characters[3].row = characters[22].row;
  characters[3].col = characters[22].col;
  vacate_cell({46, 10}, character_number(3));
  occupy_cell(cell_of(characters[3]), character_number(3));
  interlocutor = 22;
  ASSERT_EQ(call_script_function(363), 1);
  EXPECT_EQ(cell_occupant(cell_of(characters[3])), character_number(3));
  expect_world_sound();
}

}  // namespace
}  // namespace orveld::test
