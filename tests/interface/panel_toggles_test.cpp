// The side panel's commands: selecting a character, all to me, the journal
// and the character sheet, and the strip that comes back when one closes.

#include "interface/panel_toggles.h"

#include <gtest/gtest.h>

#include "interface/hand_fixture.h"
#include "interface/panels.h"
#include "interface/strip_bookkeeping.h"
#include "services/input_capture.h"
#include "world/selection.h"
#include "interface/queued_panels.h"

namespace orveld {
namespace {

using fixtures::item_of;
using Log = std::vector<std::string>;

// Builds on HandTest with no panel open and selected_character 0. It adds a party group record and
// characters 1 to 3 with endurance 30. Character 2 gets weapon slot 1, which the select test
// expects to show as picture 9.
class PanelTogglesTest : public test::HandTest {
 protected:
  void SetUp() override {
    HandTest::SetUp();
    open_panel = PANEL_NONE;
    selected_character = 0;
    groups[0] = fixtures::party_group_record(4, 10, 10, 2);
    for (int i = 1; i < 4; ++i) characters[i] = fixtures::make_character({.endurance = 30});
    characters[2].weapon_slot = 1;
  }
  void select(std::vector<int32_t> members) {
    // The whole selection is reset to kNoCharacter before the members are copied in order.
    selection.fill(kNoCharacter);
    std::copy(members.begin(), members.end(), selection.begin());
  }
  // Character 0 holds an item of its backpack.
  void hold_an_item() {
    // A ring of kind 6 goes into backpack slot 4 of character 0 and is then taken into the hand
    // from there.
    in_backpack(0, 4, item_of(ITEM_RING, 6));
    hold(0, LIST_BACKPACK, 4);
  }
  // Builds the expected array the same way select fills the real one, so the two compare directly.
  std::array<int32_t, kSelectionSize> selected(std::vector<int32_t> members) {
    std::array<int32_t, kSelectionSize> out;
    out.fill(kNoCharacter);
    std::copy(members.begin(), members.end(), out.begin());
    return out;
  }
};

TEST_F(PanelTogglesTest, WithoutShiftTheCharacterReplacesTheSelectionAndItsButtonsShow) {
  select({1, 3});
  select_character(2);
  EXPECT_EQ(selection, selected({2}));
  EXPECT_EQ(panel_button_states[0], 9);  // character 2 shoots
  EXPECT_EQ(calls(), Log{});
}

TEST_F(PanelTogglesTest, WithShiftTheCharacterJoinsAtTheEnd) {
  shift_held = 1;
  select({1, 3});
  select_character(2);
  EXPECT_EQ(selection, selected({1, 3, 2}));
  EXPECT_TRUE(calls().empty());  // the first entry's buttons stay

  // With an empty selection Shift has nothing to add to, so the character is selected alone.
  select({});
  select_character(2);
  EXPECT_EQ(selection, selected({2}));
  EXPECT_EQ(calls(), Log{});
}

// Ten entries are already selected, so with Shift the test expects nothing added.
TEST_F(PanelTogglesTest, WithShiftAndTenSelectedNothingIsAdded) {
  shift_held = 1;
  const std::vector<int32_t> ten = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  select(ten);
  select_character(2);
  EXPECT_EQ(selection, selected(ten));
  EXPECT_TRUE(calls().empty());
}

TEST_F(PanelTogglesTest, ACharacterOutsideTheTableIsNeverSelected) {
  select({1});
  // kNoCharacter and kCharacterCount both lie outside the character table.
  for (const int32_t c : {kNoCharacter, kCharacterCount}) select_character(c);
  EXPECT_EQ(selection, selected({1}));
}

// Only living party members after the hero are called. Member 1 follows; dead 2, dying 3 and
// non-member 4 keep their orders and paths.
TEST_F(PanelTogglesTest, AllToMeCallsTheLivingMembersAfterTheHero) {
  open_panel = PANEL_CHARACTER;  // the held item's return draws the sheet
  selected_character = 1;
  hold_an_item();
  characters[0].orders = ORDER_MOVE;
  // The hero's own move and path must stay as they are.
  characters[0].path[1] = 3;
  for (int i = 1; i < 4; ++i) {
    characters[i].orders = ORDER_CHASE | ORDER_THINK;
    characters[i].path[1] = 3;
  }
  characters[2].kind |= DEAD;
  characters[3].action = ACTION_DIE_UNARMED;
  characters[4] = fixtures::make_character();  // not of the party
  characters[4].orders = ORDER_MOVE;
  order_party_gather();
  EXPECT_EQ(heard(), std::vector<int32_t>{SOUND_CLICK});
  EXPECT_EQ(calls(), (Log{"sound.play"}));
  EXPECT_EQ(test::queued_panels(), test::Panels{"sheet"});
  EXPECT_GT(draw_queue_a_count, 0);
  // The held ring is back in backpack slot 4.
  EXPECT_EQ(c().backpack[0], 4);
  EXPECT_EQ(panel_button_states[3], 11 | kButtonPressed);
  EXPECT_EQ(characters[0].orders, ORDER_MOVE);
  // Character 1's chase becomes follow while ORDER_THINK stays, and its path is cut to DIR_NONE.
  EXPECT_EQ(characters[1].orders, ORDER_FOLLOW | ORDER_THINK);
  EXPECT_EQ(characters[1].path[1], DIR_NONE);
  for (int i = 2; i < 4; ++i) {
    EXPECT_EQ(characters[i].orders, ORDER_CHASE | ORDER_THINK) << i;
    EXPECT_EQ(characters[i].path[1], 3) << i;
  }
  EXPECT_EQ(characters[4].orders, ORDER_MOVE);
  expect_census();
}

// Opening resets the journal scroll to 0. Closing restores the remembered strip 3 as both the
// strip and the selected character.
TEST_F(PanelTogglesTest, TheJournalOpensAtItsFirstEntryAndClosesBackToTheStrip) {
  journal_scroll = 4;
  toggle_journal_panel();
  EXPECT_EQ(journal_scroll, 0);
  EXPECT_EQ(panel_button_states[5], 12 | kButtonPressed);
  EXPECT_EQ(heard(), std::vector<int32_t>{SOUND_CLICK});
  EXPECT_EQ(calls(), (Log{"sound.play"}));
  EXPECT_EQ(test::queued_panels(), test::Panels{"journal"});
  EXPECT_EQ(open_panel, PANEL_JOURNAL);
  EXPECT_GT(draw_queue_a_count, 0);

  // Set before closing, so the close has a strip to bring back.
  remembered_strip_character = 3;
  clear_record();
  toggle_journal_panel();
  EXPECT_EQ(open_panel, PANEL_NONE);
  EXPECT_EQ(strip_character, 3);
  EXPECT_EQ(selected_character, 3);
  EXPECT_EQ(calls(), (Log{"sound.play"}));
  EXPECT_GT(draw_queue_a_count, 0);
  EXPECT_TRUE(strip_drawn());
}

// Each toggle is refused while the other's panel, or the dialogue, map or trade panel, is open.
// Nothing sounds and the held item stays.
TEST_F(PanelTogglesTest, TheJournalAndTheSheetDoNothingOverTheOther) {
  hold_an_item();
  for (const int32_t panel : {int32_t{PANEL_CHARACTER}, int32_t{PANEL_DIALOGUE},
                              int32_t{PANEL_MAP}, int32_t{PANEL_TRADE}}) {
    open_panel = panel;
    toggle_journal_panel();
    EXPECT_EQ(open_panel, panel);
  }
  for (const int32_t panel : {int32_t{PANEL_JOURNAL}, int32_t{PANEL_DIALOGUE},
                              int32_t{PANEL_MAP}, int32_t{PANEL_TRADE}}) {
    open_panel = panel;
    toggle_character_panel();
    EXPECT_EQ(open_panel, panel);
  }
  EXPECT_TRUE(heard().empty());  // not even the click
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(cursor_mode, CURSOR_OTHER_ITEM);  // still held
  expect_census({4});
}

TEST_F(PanelTogglesTest, TheSheetOpensOnTheFirstSelectedWithItsStrip) {
  select({2, 1});
  strip_character = 3;
  strip_scroll = 5;
  hand_slot_item = 7;
  hold_an_item();
  toggle_character_panel();
  // selected_character ends at 3, the strip's character, not 2, the first selected.
  EXPECT_EQ(selected_character, 3);
  EXPECT_EQ(strip_scroll, 0);
  EXPECT_EQ(hand_slot_item, 0);
  EXPECT_EQ(panel_button_states[6], 13 | kButtonPressed);
  // The held item goes back (the strip shown is drawn) before the click.
  EXPECT_EQ(calls(), (Log{"sound.play"}));
  EXPECT_EQ(test::queued_panels(), test::Panels{"sheet"});
  EXPECT_EQ(open_panel, PANEL_CHARACTER);
  EXPECT_TRUE(strip_drawn());
  EXPECT_GT(draw_queue_a_count, 0);
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  expect_census();
}

// With an empty selection the sheet stays shut and the strip, the remembered strip and
// selected_character all go to 0, though the click still sounds.
TEST_F(PanelTogglesTest, WithNothingSelectedNoSheetOpensAndTheStripIsHidden) {
  select({});
  strip_character = remembered_strip_character = 2;
  selected_character = 2;
  toggle_character_panel();
  EXPECT_EQ(strip_character, 0);
  EXPECT_EQ(remembered_strip_character, 0);
  EXPECT_EQ(selected_character, 0);
  EXPECT_EQ(open_panel, PANEL_NONE);
  EXPECT_EQ(calls(), (Log{"sound.play"}));
  EXPECT_GT(draw_queue_a_count, 0);
}

// With remembered 2, strip and selected_character both become 2. With remembered 0 the strip is
// hidden but selected_character keeps 4.
TEST_F(PanelTogglesTest, AnOpenSheetClosesBackToTheRememberedStrip) {
  struct Case {
    int32_t remembered;
    int32_t selected_after;
    Log log;
  };
  const Case cases[] = {
      {2, 2, {"sound.play"}},
      {0, 4, {"sound.play"}},
  };
  for (const Case& k : cases) {
    open_panel = PANEL_CHARACTER;
    selected_character = 4;
    strip_character = 4;
    remembered_strip_character = k.remembered;
    clear_record();
    toggle_character_panel();
    EXPECT_EQ(open_panel, PANEL_NONE) << k.remembered;
    EXPECT_EQ(strip_character, k.remembered);
    EXPECT_EQ(selected_character, k.selected_after);
    EXPECT_EQ(calls(), k.log) << k.remembered;
  }
}

// A nonzero remembered value is copied into the strip and the selected character. A zero one hides
// the strip and leaves selected_character at 3.
TEST_F(PanelTogglesTest, TheRememberedStripComesBack) {
  remembered_strip_character = 3;
  selected_character = 1;
  restore_inventory_strip();
  EXPECT_EQ(strip_character, 3);
  EXPECT_EQ(selected_character, 3);
  EXPECT_EQ(calls(), Log{});

  remembered_strip_character = 0;
  clear_record();
  restore_inventory_strip();
  EXPECT_EQ(strip_character, 0);
  EXPECT_EQ(selected_character, 3);
  EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace orveld
