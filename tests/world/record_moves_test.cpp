// Moving character records: a copy appended to a group, a record removed
// with the later members moving down, and every character index and number
// held elsewhere following the records.

#include "world/record_moves.h"

#include <gtest/gtest.h>

#include "economy/exchange.h"
#include "economy/hand.h"
#include "map_groups_fixture.h"
#include "world/character_values.h"
#include "world/missiles.h"
#include "world/party.h"
#include "world/selection.h"

namespace orveld {
namespace {

using RecordMoves = test::MapGroupsTest;

TEST_F(RecordMoves, ACopyJoinsTheGroupAfterItsLastMemberAndTakesOverTheCell) {
  characters[3].money = 77;
  ASSERT_EQ(append_character_copy(3, kVillageGroup), 26);
  EXPECT_EQ(groups[kVillageGroup].member_count, 7);
  EXPECT_EQ(characters[26].money, 77);
  EXPECT_EQ(characters[26].group, kVillageGroup);
  EXPECT_EQ(cell_occupant(cell_of(3)), character_number(26));
  EXPECT_EQ(groups[0].member_count, 5);  // the original stays until it is removed
  remove_character_record(0, 3);
  EXPECT_EQ(cell_occupant(cell_of(26)), character_number(26));  // the copy keeps the cell
  EXPECT_EQ(cell_occupant(cell_of(3)), character_number(3));    // the next member moved down
  EXPECT_EQ(groups[0].member_count, 4);
}

TEST_F(RecordMoves, AGroupWithoutAFreeRecordTakesNoCopy) {
  groups[kVillageGroup].capacity = 6;
  EXPECT_EQ(append_character_copy(3, kVillageGroup), kNoCharacter);
  groups[kVillageGroup].capacity = 200;
  groups[kVillageGroup].first_member = kCharacterCount - 6;  // the next record would lie past the table
  EXPECT_EQ(append_character_copy(3, kVillageGroup), kNoCharacter);
  EXPECT_EQ(groups[kVillageGroup].member_count, 6);
}

TEST_F(RecordMoves, ACopyOnAnotherMapLeavesTheGridAlone) {
  groups[kVillageGroup].map = kMap + 1;
  ASSERT_EQ(append_character_copy(3, kVillageGroup), 26);
  EXPECT_EQ(cell_occupant(cell_of(3)), character_number(3));
}

TEST_F(RecordMoves, TheRemovedMembersCellIsFreedAndTheOthersNameTheirNewNumbers) {
  const Cell second = cell_of(1), third = cell_of(2), last = cell_of(4);
  remove_character_record(0, 1);
  EXPECT_EQ(cell_occupant(second), 0);
  EXPECT_EQ(cell_occupant(third), character_number(1));
  EXPECT_EQ(cell_occupant(last), character_number(3));
  EXPECT_EQ(cell_of(3), last);
  EXPECT_EQ(groups[0].member_count, 4);
  EXPECT_EQ(groups[1].first_member, 10);  // the records never leave their group's run
}

TEST_F(RecordMoves, AMovedMemberHoldingNoCellWipesNobodyElse) {
  // Member 4 found no cell when the party arrived: its row and column are
  // another character's cell.
  characters[4].row = characters[10].row;
  characters[4].col = characters[10].col;
  remove_character_record(0, 2);
  EXPECT_EQ(cell_occupant(cell_of(10)), character_number(10));
}

TEST_F(RecordMoves, OnAnotherMapTheGridIsLeftAlone) {
  groups[kVillageGroup].map = kMap + 1;
  const Cell third = cell_of(22);
  remove_character_record(kVillageGroup, 20);
  EXPECT_EQ(cell_occupant(third), character_number(22));
  EXPECT_EQ(groups[kVillageGroup].member_count, 5);
}

TEST_F(RecordMoves, ACharacterOutsideTheGroupIsNotRemoved) {
  remove_character_record(0, 5);   // past the members
  remove_character_record(0, 10);  // another group's
  remove_character_record(kGroupCount, 1);
  EXPECT_EQ(groups[0].member_count, 5);
  EXPECT_EQ(groups[kPack].member_count, 3);
}

// Removing member 2 of the party: each holder of a character number or
// index, before and after.
struct Follow {
  const char* holder;
  int32_t& (*ref)();
  int32_t before, after;
};

TEST_F(RecordMoves, EveryHeldNumberAndIndexFollowsItsRecord) {
  using R = int32_t& (*)();
  const R selected = []() -> int32_t& { return selected_character; };
  const R strip = []() -> int32_t& { return strip_character; };
  const R remembered = []() -> int32_t& { return remembered_strip_character; };
  const R partner = []() -> int32_t& { return interlocutor; };
  const R hand = []() -> int32_t& { return held_item_source; };
  const R turn = []() -> int32_t& { return last_decided; };
  const Follow cases[] = {
      {"selected_character", selected, 4, 3},   {"selected_character", selected, 3, 0},
      {"selected_character", selected, 2, 2},   {"strip_character", strip, 5, 4},
      {"strip_character", strip, 3, 0},         {"remembered_strip_character", remembered, 4, 3},
      {"remembered_strip_character", remembered, 3, 0},
      {"interlocutor", partner, 3, 2},          {"interlocutor", partner, 2, kNoCharacter},
      {"interlocutor", partner, 20, 20},        {"held_item_source", hand, 4, 3},
      {"held_item_source", hand, 2, 0},  // the hero takes back what was held from the removed one
      {"last_decided", turn, 4, 3},
      {"last_decided", turn, 2, 1},  // the record moved into its place has yet to decide
      {"last_decided", turn, 1, 1},             {"last_decided", turn, 10, 10},
  };
  for (const Follow& f : cases) {
    SetUp();
    f.ref() = f.before;
    remove_character_record(0, 2);
    EXPECT_EQ(f.ref(), f.after) << f.holder << " " << f.before;
  }
}

TEST_F(RecordMoves, TargetsFollowAndATargetOnTheRemovedOneIsDropped) {
  const int16_t before[] = {4, 3, 2, -7, 0, 11};  // of characters 10, 11, 20, 21, 22, 4
  const int32_t holders[] = {10, 11, 20, 21, 22, 4};
  for (int32_t k = 0; k < 6; ++k) characters[holders[k]].target = before[k];
  remove_character_record(0, 2);
  // Character 4 moved down to 3 and kept its target; a map object stays.
  const int32_t after_holders[] = {10, 11, 20, 21, 22, 3};
  const int16_t after[] = {3, 0, 2, -7, 0, 11};
  for (int32_t k = 0; k < 6; ++k) EXPECT_EQ(characters[after_holders[k]].target, after[k]) << after_holders[k];
}

TEST_F(RecordMoves, TheSelectionClosesUpOverTheRemovedMember) {
  selection = {0, 3, 2, 4, kNoCharacter, 1, kNoCharacter, kNoCharacter, kNoCharacter, kNoCharacter};
  remove_character_record(0, 2);
  EXPECT_EQ(selection, (std::array<int32_t, kSelectionSize>{0, 2, 3, kNoCharacter, 1, kNoCharacter,
                                                            kNoCharacter, kNoCharacter, kNoCharacter,
                                                            kNoCharacter}));
}

TEST_F(RecordMoves, ArrowsRoleHoldersAndRedrawRequestsFollow) {
  missiles[0].shooter = 4;
  missiles[1].shooter = 2;  // its shooter leaves the world: the arrow goes too
  missiles[2].shooter = 10;
  missile_count = 3;
  villages[0].roles[ROLE_HEALER].holder = 21;
  villages[0].roles[ROLE_SMITH].holder = 22;
  portrait_requests.set(2);
  portrait_requests.set(4);
  developed_characters.set(3);
  remove_character_record(kVillageGroup, 21);
  remove_character_record(0, 2);
  ASSERT_EQ(missile_count, 2);
  EXPECT_EQ(missiles[0].shooter, 3);
  EXPECT_EQ(missiles[1].shooter, 10);
  EXPECT_EQ(+villages[0].roles[ROLE_HEALER].holder, 0);  // vacant
  EXPECT_EQ(+villages[0].roles[ROLE_SMITH].holder, 21);
  EXPECT_EQ(+villages[0].roles[ROLE_ELDER].holder, 0);  // a vacant slot is not the record at 0
  EXPECT_EQ(portrait_requests.count(), 1u);
  EXPECT_TRUE(portrait_requests.test(3));
  EXPECT_EQ(developed_characters.count(), 1u);
  EXPECT_TRUE(developed_characters.test(2));
}

// A moved character's arrows in flight are its copy's, whether the copy
// joined another group or its own further on; anybody else's arrows stay
// with their shooters' records.
TEST_F(RecordMoves, ArrowsInFlightFollowTheMovedCharacterToItsCopy) {
  struct Move {
    const char* where;
    int32_t group;
    int32_t copy_after_removal;
  };
  for (const Move& k : {Move{"into the village", kVillageGroup, 26}, Move{"to the end of its party", 0, 4}}) {
    SCOPED_TRACE(k.where);
    SetUp();
    missiles[0].shooter = 3;
    missiles[1].shooter = 4;
    missiles[2].shooter = 3;
    missile_count = 3;
    ASSERT_NE(append_character_copy(3, k.group), kNoCharacter);
    remove_character_record(0, 3);
    ASSERT_EQ(missile_count, 3);
    EXPECT_EQ(missiles[0].shooter, k.copy_after_removal);
    EXPECT_EQ(missiles[2].shooter, k.copy_after_removal);
    EXPECT_EQ(missiles[1].shooter, 3);  // member 4 moved down into the gap
  }
}

}  // namespace
}  // namespace orveld
