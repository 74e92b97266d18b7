// The dead of a map leave their groups when the party leaves it: their items
// are freed, the later members move down with everything that names them,
// and a village without an elder names a new one.

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "economy/group_upkeep.h"
#include "economy/items.h"
#include "fixtures/item_census.h"
#include "world/map_groups_fixture.h"
#include "world/selection.h"

namespace orveld {
namespace {

class DeadRemoval : public test::MapGroupsTest {
 protected:
  // The character dies: its body lies where it fell and holds no cell.
  static void kill(int32_t i) {
    CharacterRecord& c = characters[i];
    c.kind |= DEAD;
    vacate_cell({c.row, c.col}, character_number(i));
  }
  // An item carried in each of the character's lists.
  static void equip(int32_t i, uint16_t first_item) {
    CharacterRecord& c = characters[i];
    for (uint16_t k = 0; k < 4; ++k) items[first_item + k] = fixtures::item_of(ITEM_BLADE, 0);
    c.equipment[0] = first_item;
    c.backpack[0] = static_cast<uint16_t>(first_item + 1);
    c.jewellery[0] = static_cast<uint16_t>(first_item + 2);
    c.quiver = static_cast<uint16_t>(first_item + 3);
  }
  static RoleSlot& role(int32_t r) { return villages[0].roles[r]; }
};

TEST_F(DeadRemoval, TheDeadLeaveTheirGroupsAndTheirItemsAreFreed) {
  equip(1, 100);
  equip(3, 110);
  equip(11, 120);
  kill(1);
  kill(11);
  const int32_t gold_of_the_last = characters[12].money = 33;
  remove_dead_characters(kMap);
  EXPECT_EQ(groups[0].member_count, 4);
  EXPECT_EQ(groups[kPack].member_count, 2);
  EXPECT_EQ(characters[11].money, gold_of_the_last);
  EXPECT_EQ(characters[2].equipment[0], 110);  // member 3 moved down with its items
  for (uint16_t k = 0; k < 4; ++k) {
    EXPECT_TRUE(is_item_free(items[100 + k])) << k;
    EXPECT_TRUE(is_item_free(items[120 + k])) << k;
    EXPECT_FALSE(is_item_free(items[110 + k])) << k;
  }
  EXPECT_EQ(fixtures::item_census_faults(), "");
  for (int32_t i : {0, 1, 2, 3, 10, 11})
    EXPECT_EQ(cell_occupant({characters[i].row, characters[i].col}), character_number(i)) << i;
}

TEST_F(DeadRemoval, OnlyTheGroupsOfTheMapLeftAreLookedAt) {
  kill(11);
  groups[kPack].map = kMap + 1;
  remove_dead_characters(kMap);
  EXPECT_EQ(groups[kPack].member_count, 3);
  remove_dead_characters(kMap + 1);
  EXPECT_EQ(groups[kPack].member_count, 2);
}

// Two dead party members (1 and 3) before the characters that the
// selection, the strip and the targets name: each number and index moves
// down past the dead before it, and one that named the dead is cleared.
TEST_F(DeadRemoval, WhatNamesThePartyFollowsPastEachDeadMemberRemoved) {
  struct Holder {
    const char* name;
    std::function<void(int32_t)> set;
    std::function<int32_t()> get;
    int32_t before, after;
  };
  const auto global = [](int32_t& g) {
    return std::pair{[&g](int32_t v) { g = v; }, [&g] { return g; }};
  };
  const auto target_of = [](int32_t i) {
    return std::pair{[i](int32_t v) { characters[i].target = static_cast<int16_t>(v); },
                     [i] { return int32_t{characters[i].target}; }};
  };
  const auto [set_selected, get_selected] = global(selected_character);
  const auto [set_strip, get_strip] = global(strip_character);
  const auto [set_remembered, get_remembered] = global(remembered_strip_character);
  const auto [set_target_10, get_target_10] = target_of(10);
  const auto [set_target_11, get_target_11] = target_of(11);
  const auto [set_target_12, get_target_12] = target_of(12);
  const auto [set_target_0, get_target_0] = target_of(0);
  const Holder holders[] = {
      {"selected_character", set_selected, get_selected, 5, 3},
      {"strip_character", set_strip, get_strip, 3, 2},
      {"remembered_strip_character", set_remembered, get_remembered, 4, 0},  // the dead member 3
      {"target of creature 10", set_target_10, get_target_10, 5, 3},
      {"target of creature 11", set_target_11, get_target_11, 2, 0},  // the dead member 1
      {"target of creature 12", set_target_12, get_target_12, 1, 1},  // the hero
      {"target of the hero", set_target_0, get_target_0, 12, 12},     // creature 11
  };
  kill(1);
  kill(3);
  for (const Holder& h : holders) h.set(h.before);
  selection = {4, 2, 0, kNoCharacter, kNoCharacter, kNoCharacter, kNoCharacter, kNoCharacter, kNoCharacter,
               kNoCharacter};
  remove_dead_characters(kMap);
  for (const Holder& h : holders) EXPECT_EQ(h.get(), h.after) << h.name;
  EXPECT_EQ(selection, (std::array<int32_t, kSelectionSize>{2, 1, 0, kNoCharacter, kNoCharacter, kNoCharacter,
                                                            kNoCharacter, kNoCharacter, kNoCharacter,
                                                            kNoCharacter}));
}

TEST_F(DeadRemoval, ADeadHealerLeavesItsSlotVacantAndTheLaterHoldersMoveDown) {
  role(ROLE_ELDER).holder = 20;
  role(ROLE_HEALER).holder = 21;
  role(ROLE_MERCHANT).holder = 22;
  role(ROLE_SMITH).holder = 24;
  kill(21);
  remove_dead_characters(kMap);
  EXPECT_EQ(+role(ROLE_ELDER).holder, 20);
  EXPECT_EQ(+role(ROLE_HEALER).holder, 0);
  EXPECT_EQ(+role(ROLE_MERCHANT).holder, 21);
  EXPECT_EQ(+role(ROLE_SMITH).holder, 23);
  EXPECT_EQ(+role(ROLE_VOIVODE).holder, 0);
  EXPECT_EQ(groups[kVillageGroup].member_count, 5);
}

TEST_F(DeadRemoval, AVillageWhoseElderDiedNamesTheFirstPersonWithoutTrainingOrRole) {
  role(ROLE_ELDER).holder = 20;
  role(ROLE_HEALER).holder = 21;
  kill(20);
  characters[22].kind |= static_cast<uint8_t>(CRAFT_SMITH << kKindCraftShift);  // in training
  characters[23].body_set = 5;  // not one of the peoples
  characters[24].orders = ORDER_MOVE;
  characters[24].dialogue = kNoDialogue;
  remove_dead_characters(kMap);
  // 24 moved down to 23: the first fit, ahead of 25 (now 24).
  EXPECT_EQ(+role(ROLE_ELDER).holder, 23);
  EXPECT_EQ(+role(ROLE_HEALER).holder, 20);
  const CharacterRecord& elder = characters[23];
  EXPECT_EQ(elder.dialogue, kElderDialogue);
  EXPECT_EQ(elder.orders & ORDER_MOVE, 0);
  EXPECT_EQ(elder.action, ACTION_STAND);
  EXPECT_EQ(characters[24].dialogue, kNoDialogue);
}

TEST_F(DeadRemoval, AVillageWithAnElderOrWithoutAFitPersonNamesNobody) {
  role(ROLE_ELDER).holder = 22;
  remove_dead_characters(kMap);
  EXPECT_EQ(+role(ROLE_ELDER).holder, 22);
  role(ROLE_ELDER).holder = 0;
  for (int32_t i = 20; i < 26; ++i) characters[i].body_set = 3;
  remove_dead_characters(kMap);
  EXPECT_EQ(+role(ROLE_ELDER).holder, 0);
}

}  // namespace
}  // namespace orveld
