// The left click on a portrait: the held item given to the member, and with
// an empty hand the selection, the strip, the sheet or the trade goods by the
// panel that is open.

#include <gtest/gtest.h>

#include "economy/exchange.h"
#include "economy/economy_tables.h"
#include "economy/items.h"
#include "interface/hotspot_codes.h"
#include "interface/mouse_targets.h"
#include "left_click_fixture.h"
#include "services/input_capture.h"
#include "interface/queued_panels.h"

namespace orveld::test {
namespace {

// Every portrait test starts from this fixture, with the strip scrolled to 4 and item 40 in the
// hand slot. A click that shows a member's strip resets both to 0, and a click that does not
// leaves them as they were.
class LeftClickPortraitTest : public LeftClickTest {
 protected:
  // The nonzero scroll and hand slot item make a reset visible: expect_shown looks for 0 in both,
  // while WithNoStripShownTheShownCharacterStays looks for 4 and 40 still there.
  void SetUp() override {
    LeftClickTest::SetUp();
    strip_scroll = 4;
    hand_slot_item = 40;
  }
  // The member is the portrait's position in the party, passed to make_hotspot as the portrait
  // hotspot's argument.
  static void click_member(int32_t member) { click(make_hotspot(HOT_PORTRAIT, member)); }
  // The member became the selected character and its strip was shown afresh, which cleared the
  // scroll and the hand slot item set in SetUp.
  static void expect_shown(int32_t member) {
    EXPECT_EQ(selected_character, character_number(member));
    EXPECT_EQ(strip_scroll, 0);
    EXPECT_EQ(hand_slot_item, 0);
  }
};

// Positions are offsets from the party group's first_member. With first_member 1 and two members,
// position 0 gives character 1, position 1 gives character 2, and position 2 lies past the count
// and gives kNoCharacter.
TEST_F(LeftClickPortraitTest, PositionsCountFromThePartysFirstMember) {
  groups[0].first_member = 1;
  groups[0].member_count = 2;
  EXPECT_EQ(party_member_at(0), 1);
  EXPECT_EQ(party_member_at(1), 2);
  EXPECT_EQ(party_member_at(2), kNoCharacter);
  // A party group index equal to kGroupCount names no group, so even position 0 finds nobody.
  party_group = kGroupCount;
  EXPECT_EQ(party_member_at(0), kNoCharacter);
}

// One give: the party position clicked, and whether that member is marked dead before the click.
struct GiveCase {
  std::string name;
  int32_t member;
  bool dead;
};

class LeftClickPortraitGiveTest : public LeftClickPortraitTest,
                                  public ::testing::WithParamInterface<GiveCase> {};

// Item 30 is an alchemy balm of kind 5 with potency 2.5, held in potion mode from member 1. When
// the balm is drunk, hit points go from 1000 to 1400 and the item's kind changes from 5 to 3. When
// it is stored instead, both keep their values.
TEST_P(LeftClickPortraitGiveTest, GivesTheHeldItem) {
  const GiveCase& k = GetParam();
  // Death is a bit in kind, so the member's other kind bits stay as they are.
  if (k.dead) characters[k.member].kind |= DEAD;
  ItemRecord balm = fixtures::item_of(ITEM_ALCHEMY, 5);
  balm.potency = 2.5f;
  items[30] = balm;
  characters[k.member].hit_points = 1000;
  hold(CURSOR_POTION, 30, 1);
  click_member(k.member);
  // The dead and the item's own owner have it drunk (a balm heals even the
  // dead, who stay dead); another member takes it into the backpack.
  const bool used = k.dead || k.member == 1;
  EXPECT_EQ(characters[k.member].hit_points, used ? 1400 : 1000);
  EXPECT_EQ(items[30].kind, used ? 3 : 5);
  // After any of the three gives the hand is empty and nothing was selected; the click on a
  // portrait is used up by the give.
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  EXPECT_EQ(selected_character, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftClickPortraitGiveTest,
    ::testing::Values(GiveCase{"to another member", 2, false},
                      GiveCase{"back to its owner", 1, false},
                      GiveCase{"to the dead", 2, true}),
    [](const auto& info) { return case_name(info.param.name); });

// Item 30 and owner 1 linger from an earlier move in the shovel mode. Clicking the owner's
// portrait must not count as giving item 30 back, which GivesTheHeldItem shows would make it
// drunk. The mode just ends, with no recorded calls.
TEST_F(LeftClickPortraitTest, TheShovelModeIsAnEmptyHandNotItsStaleOwner) {
  hold(CURSOR_PICK_UP, 30, 1);
  click_member(1);
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  EXPECT_EQ(calls(), (Calls{}));
}

class LeftClickPortraitPanelTest : public LeftClickPortraitTest,
                                   public ::testing::WithParamInterface<Panel> {};

// With the map, journal or dialogue panel open, an empty-handed click on a portrait neither
// selects nor calls anything.
TEST_P(LeftClickPortraitPanelTest, AnEmptyHandDoesNothing) {
  open_panel = GetParam();
  click_member(1);
  EXPECT_EQ(calls(), Calls{});
  EXPECT_EQ(selected_character, 0);
}

INSTANTIATE_TEST_SUITE_P(MapJournalDialogue, LeftClickPortraitPanelTest,
                         ::testing::Values(PANEL_MAP, PANEL_JOURNAL, PANEL_DIALOGUE));

// A member in its dying action cannot be picked by its portrait.
TEST_F(LeftClickPortraitTest, TheDyingAreNotSelected) {
  characters[2].action = ACTION_DIE;
  click_member(2);
  EXPECT_EQ(calls(), Calls{});
}

// The hero trades with items 11 and 13 in its goods list and item 12 on offer. Clicking member 2
// takes item 12 out of the hero's backpack, closing it up to 11, 13. The offer stays in list 1.
// Member 2's backpack becomes the goods list from its first slot, and the hero's offer value is
// still the offered axe's price.
TEST_F(LeftClickPortraitTest, TheTradeGoesOnWithAnotherMemberKeepingTheOffer) {
  open_panel = PANEL_TRADE;
  selected_character = character_number(0);
  CharacterRecord& hero_record = characters[0];
  hero_record.backpack[0] = 11;
  hero_record.backpack[1] = 12;
  hero_record.backpack[2] = 13;
  trade_lists[1][0] = 12;  // on offer
  items[12] = fixtures::item_of(ITEM_AXE, 2);
  trade_lists[0][0] = 11;
  trade_lists[0][1] = 13;
  trade_list_scroll[0] = 3;
  characters[2].backpack[0] = 21;
  characters[2].backpack[1] = 22;
  click_member(2);
  EXPECT_EQ(hero_record.backpack[0], 11);
  EXPECT_EQ(hero_record.backpack[1], 13);
  EXPECT_EQ(hero_record.backpack[2], 0);
  EXPECT_EQ(trade_lists[1][0], 12);
  EXPECT_EQ(trade_lists[0][0], 21);
  EXPECT_EQ(trade_lists[0][1], 22);
  EXPECT_EQ(trade_lists[0][2], 0);
  EXPECT_EQ(trade_list_scroll[0], 0);
  EXPECT_EQ(selected_character, character_number(2));
  EXPECT_EQ(open_panel, PANEL_TRADE);
  EXPECT_EQ(hero_offer_value, get_item_price(items[12]));  // drawn: the offer's value worked out
}

// Member 2 is already trading and member 1 is the partner. Clicking either portrait leaves the
// backpack, both lists, the selection and the calls just as they were.
TEST_F(LeftClickPortraitTest, TheMemberAlreadyTradingOrThePartnerChangesNothing) {
  open_panel = PANEL_TRADE;
  selected_character = character_number(2);
  interlocutor = 1;
  trade_lists[1][0] = 12;
  characters[2].backpack[0] = 12;
  const auto lists = trade_lists;
  for (const int32_t member : {2, 1}) {
    click_member(member);
    EXPECT_EQ(characters[2].backpack[0], 12);
    EXPECT_EQ(trade_lists, lists);
    EXPECT_EQ(selected_character, character_number(2));
    EXPECT_EQ(calls(), Calls{});
    EXPECT_EQ(selection[0], 0);
  }
}

// The party positions that are selected before the click.
struct SheetCase {
  std::string name;
  std::vector<int32_t> selected;
};

class LeftClickPortraitSheetTest : public LeftClickPortraitTest,
                                   public ::testing::WithParamInterface<SheetCase> {};

// With the sheet open, clicking member 2 shows it and queues only the sheet, whether or not member
// 2 was in the selection before.
TEST_P(LeftClickPortraitSheetTest, ShowsTheMembersSheetAndSelectsItWhenNeeded) {
  open_panel = PANEL_CHARACTER;
  select(GetParam().selected);
  click_member(2);
  expect_shown(2);
  EXPECT_EQ(calls(), Calls{});
  EXPECT_EQ(test::queued_panels(), test::Panels{"sheet"});
}

INSTANTIATE_TEST_SUITE_P(Cases, LeftClickPortraitSheetTest,
                         ::testing::Values(SheetCase{"not selected", {0}}, SheetCase{"selected", {0, 2}}),
                         [](const auto& info) { return case_name(info.param.name); });

// Shift decides inside select_character whether the member joins the
// selection or replaces it; the click asks for it either way.
class LeftClickPortraitSelectTest : public LeftClickPortraitTest,
                                    public ::testing::WithParamInterface<int32_t> {};

// Character 0's strip is shown. Clicking unselected member 2 shows member 2's strip, with shift up
// or down, and nothing else is called.
TEST_P(LeftClickPortraitSelectTest, AMemberNotSelectedIsSelectedAndItsStripShownWhenOneIs) {
  shift_held = GetParam();
  strip_character = character_number(0);
  click_member(2);
  expect_shown(2);
  EXPECT_EQ(calls(), (Calls{}));
}

// No strip is shown, so the click selects without showing. The shown character stays 0, and the
// scroll and hand slot keep 4 and 40 from SetUp.
TEST_P(LeftClickPortraitSelectTest, WithNoStripShownTheShownCharacterStays) {
  shift_held = GetParam();
  selected_character = character_number(0);
  click_member(2);
  EXPECT_EQ(selected_character, character_number(0));
  EXPECT_EQ(strip_scroll, 4);
  EXPECT_EQ(hand_slot_item, 40);
  EXPECT_EQ(calls(), (Calls{}));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutShift, LeftClickPortraitSelectTest, ::testing::Values(0, 1));

// Member 2 is selected and its strip is both shown and remembered. Clicking it again hides the
// strip and clears the remembered one too, so nothing brings it back.
TEST_F(LeftClickPortraitTest, ASelectedMembersShownStripIsHidden) {
  select({0, 2});
  strip_character = remembered_strip_character = character_number(2);
  click_member(2);
  EXPECT_EQ(strip_character, 0);
  EXPECT_EQ(remembered_strip_character, 0);
  EXPECT_EQ(calls(), Calls{});
}

// Here the strip belongs to another selected member, so the click switches the strip to member 2
// instead of hiding it.
TEST_F(LeftClickPortraitTest, ASelectedMemberShowsItsStripInPlaceOfAnothers) {
  select({0, 2});
  strip_character = character_number(0);
  click_member(2);
  expect_shown(2);
  EXPECT_EQ(calls(), Calls{});
}

}  // namespace
}  // namespace orveld::test
