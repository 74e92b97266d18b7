// What the party's orders do to the characters: the attack for every living
// member, drawing and sheathing for the selection, choosing the active weapon.

#include "world/party_orders.h"

#include <gtest/gtest.h>

#include <vector>

#include "character_fixture.h"
#include "fixtures/records.h"
#include "services/sound_effects.h"
#include "sound_test_support.h"
#include "world/character_animation.h"
#include "world/selection.h"

namespace orveld {
namespace {

// Party group 0 holds members 0 to 3 on four cells. Character 4 stands near them but belongs to
// group 1. Paths are cleared so the attack tests can see which steps it keeps.
class PartyOrdersTest : public test::CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    party_group = 0;
    hero = 0;
    groups[0] = fixtures::party_group_record(4, 100, 50, 1);
    place(0, {100, 50}, 0);
    place(1, {100, 52}, 0);
    place(2, {102, 50}, 0);
    place(3, {102, 52}, 0);
    place(4, {104, 50}, 1);  // not in the party
    for (int i = 0; i < 5; ++i) characters[i].path[0] = characters[i].path[1] = DIR_NONE;
    // This lets the sound tests hear every id, so an empty list means that nothing was played.
    test::make_every_sound_playable();
  }
  // Unused selection slots hold kNoCharacter, and the given members fill the front in order.
  void select(std::vector<int32_t> members) {
    selection.fill(kNoCharacter);
    std::copy(members.begin(), members.end(), selection.begin());
  }
  // ARMED is cleared and the action is set directly, without any sheathing logic, so a record can
  // be built in any state.
  void sheathe(int32_t i, uint8_t action = ACTION_STAND_UNARMED) {
    characters[i].flags &= static_cast<uint8_t>(~ARMED);
    characters[i].action = action;
  }
  std::vector<int32_t> sound_ids() { return test::heard_ids(backend.headless_sound()); }
};

// Members 0 and 2 get ORDER_THINK | ORDER_CHASE and member 1, on slot 1, gets ORDER_THINK |
// ORDER_SHOOT. Each has its target set to 0 and its path cut after the current step. Member 3 is
// dead and character 4 is outside the party, so neither is touched.
TEST_F(PartyOrdersTest, AttackOrdersEveryLivingMemberAndNobodyElse) {
  characters[0].weapon_slot = 0;
  characters[1].weapon_slot = 1;  // an archer: shoots, with or without bow and arrows
  characters[2].weapon_slot = 2;
  characters[3].kind |= DEAD;
  characters[3].orders = ORDER_FOLLOW;
  for (int i = 0; i < 5; ++i) {
    characters[i].target = 9;
    characters[i].orders = ORDER_MOVE | ORDER_FOLLOW;
    characters[i].path[0] = DIR_E;
    characters[i].path[1] = DIR_E;
  }
  // The loop overwrote the dead member's orders, so they are set back here to show they survive.
  characters[3].orders = ORDER_FOLLOW;
  order_members_to_attack();
  const uint8_t expected[] = {ORDER_THINK | ORDER_CHASE, ORDER_THINK | ORDER_SHOOT,
                              ORDER_THINK | ORDER_CHASE};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(characters[i].orders, expected[i]) << i;
    EXPECT_EQ(characters[i].target, 0) << i;
    EXPECT_EQ(characters[i].path[0], DIR_E) << i;  // the step under way is finished
    EXPECT_EQ(characters[i].path[1], DIR_NONE) << i;
  }
  // The dead member and the stranger keep what they had.
  EXPECT_EQ(characters[3].orders, ORDER_FOLLOW);
  EXPECT_EQ(characters[3].target, 9);
  EXPECT_EQ(characters[4].orders, ORDER_MOVE | ORDER_FOLLOW);
  EXPECT_EQ(characters[4].target, 9);
  EXPECT_EQ(characters[4].path[1], DIR_E);
}

// Drawing maps each unarmed action to its armed one and keeps the frame, so a walk goes on instead
// of starting over.
TEST_F(PartyOrdersTest, AttackDrawsSheathedWeaponsKeepingTheAction) {
  sheathe(1, ACTION_WALK_UNARMED);
  characters[1].frame = 3;
  sheathe(2, ACTION_STAND_UNARMED);
  order_members_to_attack();
  EXPECT_EQ(characters[1].action, ACTION_WALK);
  EXPECT_EQ(characters[1].frame, 3);  // the walk goes on
  EXPECT_EQ(characters[2].action, ACTION_STAND);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(characters[i].flags & ARMED) << i;
  // Its sprite now shows the armed action's row.
  const uint32_t shown = characters[1].frame_offsets;
  update_character_sprite(1);
  EXPECT_EQ(characters[1].frame_offsets, shown);
  EXPECT_TRUE(sound_ids().empty());  // no action is started again
}

// The action is already an armed one with only the flag cleared. Drawing sets the flag and leaves
// the action as it is.
TEST_F(PartyOrdersTest, DrawingNeverTakesAnArmedActionBelowZero) {
  sheathe(1, ACTION_STAND);  // a record whose action and flag disagree
  order_members_to_attack();
  EXPECT_EQ(characters[1].action, ACTION_STAND);
  EXPECT_TRUE(characters[1].flags & ARMED);
}

// Only the last two table entries are party members here. Entry kCharacterCount - 1 is built armed
// on slot 1, so it must end with the shoot order.
TEST_F(PartyOrdersTest, AttackStopsAtTheEndOfTheCharacterTable) {
  hero = kCharacterCount - 2;
  groups[0].member_count = 5;  // three of them would lie past the table
  characters[kCharacterCount - 1] = fixtures::make_character({.flags = ARMED});
  characters[kCharacterCount - 1].weapon_slot = 1;
  order_members_to_attack();
  EXPECT_EQ(characters[kCharacterCount - 1].orders, ORDER_THINK | ORDER_SHOOT);
  EXPECT_EQ(characters[0].orders, 0);  // the count does not wrap to the table's start
}

// The first selected entry decides: it is sheathed, so the whole selection is drawn. Member 1 is
// already armed, so it is skipped and its frame is left as it was.
TEST_F(PartyOrdersTest, ToggleFollowsTheFirstEntryAndSkipsThoseAlreadyThere) {
  sheathe(0);
  select({0, 1});  // 1 is armed
  characters[1].frame = 2;
  draw_or_sheathe_selection();
  EXPECT_EQ(characters[0].action, ACTION_STAND);
  EXPECT_TRUE(characters[0].flags & ARMED);
  EXPECT_EQ(characters[1].action, ACTION_STAND);
  EXPECT_EQ(characters[1].frame, 2);  // skipped: not started again
}

TEST_F(PartyOrdersTest, ToggleTouchesOnlyTheSelection) {
  select({1, 2});
  draw_or_sheathe_selection();
  EXPECT_FALSE(characters[1].flags & ARMED);
  EXPECT_FALSE(characters[2].flags & ARMED);
  EXPECT_TRUE(characters[0].flags & ARMED);
  EXPECT_TRUE(characters[3].flags & ARMED);
}

// Sheathing drops ORDER_CHASE and ORDER_SHOOT. ORDER_THINK is added only when nothing else is
// left, as in the second row, where ORDER_CLOSE_IN stays alone. Strike and shoot become a bare
// unarmed stand, while recoil and walk keep their unarmed forms.
TEST_F(PartyOrdersTest, SheathingChangesActionAndOrders) {
  struct Case {
    uint8_t action, orders;
    uint8_t action_after, orders_after;
  };
  const Case cases[] = {
      {ACTION_STAND, ORDER_CHASE, ACTION_STAND_UNARMED, ORDER_THINK},
      {ACTION_STRIKE, ORDER_CHASE | ORDER_CLOSE_IN, ACTION_STAND_UNARMED, ORDER_CLOSE_IN},
      {ACTION_SHOOT, ORDER_SHOOT | ORDER_THINK, ACTION_STAND_UNARMED, ORDER_THINK},
      {ACTION_RECOIL, ORDER_FOLLOW | ORDER_SHOOT, ACTION_RECOIL_UNARMED, ORDER_FOLLOW},
      {ACTION_WALK, ORDER_MOVE, ACTION_WALK_UNARMED, ORDER_MOVE},
  };
  for (const Case& k : cases) {
    // Each case sheathes member 1, so it is armed again before the next one.
    characters[1].flags |= ARMED;
    characters[1].action = k.action;
    characters[1].orders = k.orders;
    select({1});
    draw_or_sheathe_selection();
    EXPECT_EQ(characters[1].action, k.action_after) << int(k.action);
    EXPECT_EQ(characters[1].orders, k.orders_after) << int(k.action);
    EXPECT_FALSE(characters[1].flags & ARMED);
  }
}

// Unlike the walk, the recoil starts again at frame 0. With body_set 1 the expected hit id is one
// kSoundsPerPeople past SOUND_HUMAN_HIT.
TEST_F(PartyOrdersTest, SheathingARecoilStartsItAgainWithTheHitSound) {
  characters[1].action = ACTION_RECOIL;
  characters[1].frame = 2;
  characters[1].body_set = 1;
  select({1});
  draw_or_sheathe_selection();
  EXPECT_EQ(characters[1].action, ACTION_RECOIL_UNARMED);
  EXPECT_EQ(characters[1].frame, 0);
  EXPECT_EQ(sound_ids(), (std::vector<int32_t>{SOUND_HUMAN_HIT + kSoundsPerPeople}));
}

// Member 1 is on {100, 52}, and the cell east of it stays free. That shows the walk was not
// restarted.
TEST_F(PartyOrdersTest, AWalkerKeepsItsWalk) {
  characters[1].action = ACTION_WALK;
  characters[1].frame = 5;
  characters[1].path[0] = DIR_E;  // restarting would claim another cell
  select({1});
  draw_or_sheathe_selection();
  EXPECT_EQ(characters[1].action, ACTION_WALK_UNARMED);
  EXPECT_EQ(characters[1].frame, 5);
  EXPECT_EQ(characters[1].path[0], DIR_E);
  EXPECT_EQ(cell_occupant({100, 53}), 0);
}

// The selection's first entry is armed, so the toggle sheathes. Only member 0, who is living, is
// changed. The dying member also keeps ACTION_DIE.
TEST_F(PartyOrdersTest, TheDeadAndTheDyingAreNotToggled) {
  characters[1].kind |= DEAD;
  characters[2].action = ACTION_DIE;
  select({0, 1, 2});
  draw_or_sheathe_selection();
  EXPECT_FALSE(characters[0].flags & ARMED);
  EXPECT_TRUE(characters[1].flags & ARMED);
  EXPECT_TRUE(characters[2].flags & ARMED);
  EXPECT_EQ(characters[2].action, ACTION_DIE);
}

TEST_F(PartyOrdersTest, AnEmptySelectionTogglesNobody) {
  select({});
  draw_or_sheathe_selection();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(characters[i].flags & ARMED) << i;
}

// Slots 0, 1 and 2 are the axe, the bow and the blade, and an item number of 0 means that slot is
// empty. Asking for a missing weapon keeps the current slot. -1, or any value other than 0 to 2,
// steps to the next filled slot and wraps from blade to axe. A slot past 2 is never changed by a
// step.
TEST_F(PartyOrdersTest, ChoosingTheActiveWeapon) {
  constexpr uint16_t kBadNumber = 9000;  // beyond the item table: no item
  struct Case {
    const char* what;
    uint16_t axe, bow, blade;
    uint8_t slot_before;
    int32_t asked;
    uint8_t slot_after;
  };
  const Case cases[] = {
      {"the bow asked for without a bow", 5, 0, 7, 0, 1, 0},
      {"the bow asked for", 5, 6, 0, 0, 1, 1},
      {"the blade asked for", 5, 6, 7, 1, 2, 2},
      {"next with only the axe", 5, 0, 0, 0, -1, 0},
      {"next from the axe", 5, 6, 7, 0, -1, 1},
      {"next from the bow", 5, 6, 7, 1, -1, 2},
      {"next from the blade", 5, 6, 7, 2, -1, 0},
      {"next from the axe without a bow", 5, 0, 7, 0, -1, 2},
      {"next from the bow without a blade", 5, 6, 0, 1, -1, 0},
      {"next from the blade without an axe", 0, 6, 7, 2, -1, 1},
      {"next with no weapon at all", 0, 0, 0, 2, -1, 2},
      {"any other slot asks for the next", 5, 6, 7, 0, 7, 1},
      {"a bow numbered past the items", 5, kBadNumber, 0, 0, 1, 0},
      {"a slot beyond the three stays", 5, 6, 7, 9, -1, 9},
  };
  for (const Case& k : cases) {
    CharacterRecord& c = characters[1];
    c.equipment[0] = k.axe;
    c.equipment[1] = k.bow;
    c.equipment[2] = k.blade;
    c.weapon_slot = k.slot_before;
    choose_active_weapon(1, k.asked);
    EXPECT_EQ(c.weapon_slot, k.slot_after) << k.what;
  }
}

// Leaving slot 1 while shooting clears the shoot order. The member is left with ORDER_THINK |
// ORDER_FOLLOW and a standing action.
TEST_F(PartyOrdersTest, LeavingTheBowEndsTheShootOrder) {
  CharacterRecord& c = characters[1];
  c.equipment[0] = 5;
  c.equipment[1] = 6;
  c.weapon_slot = 1;
  c.orders = ORDER_SHOOT;
  c.action = ACTION_SHOOT;
  choose_active_weapon(1, 0);
  EXPECT_EQ(c.weapon_slot, 0);
  EXPECT_EQ(c.orders, ORDER_THINK | ORDER_FOLLOW);  // stopped: an idle member follows
  EXPECT_EQ(c.action, ACTION_STAND);

  // Asking for the slot already held changes nothing, so the shoot order stays.
  c.orders = ORDER_SHOOT;  // asked for the bow again: the order stays
  choose_active_weapon(1, 1);
  EXPECT_EQ(c.orders, ORDER_SHOOT);
}

}  // namespace
}  // namespace orveld
