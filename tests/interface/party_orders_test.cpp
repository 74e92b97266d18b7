// The party's orders as the buttons give them: the click, the held item put
// back before anything else (its return draws the strip or sheet that shows
// it), the buttons shown pressed and the redraws.

#include "interface/party_orders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/hand.h"
#include "economy/item_fixtures.h"
#include "economy/item_moves.h"
#include "fixtures/records.h"
#include "graphics/draw_queues.h"
#include "interface/panel_buttons.h"
#include "platform/call_log.h"
#include "services/input_capture.h"
#include "sound_test_support.h"
#include "world/character_fixture.h"
#include "world/selection.h"
#include "interface/queued_panels.h"

namespace orveld {
namespace {

class PartyOrderCommandsTest : public test::CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    party_group = 0;
    hero = 0;
    groups[0] = fixtures::party_group_record(3, 100, 50, 1);
    for (int i = 0; i < 3; ++i) {
      place(i, {100, 50 + 2 * i}, 0);
      characters[i].path[0] = DIR_NONE;
      characters[i].equipment[0] = 5;
      characters[i].equipment[1] = 6;
    }
    test::make_every_sound_playable();
  }
  // Character 0 holds a ring of its backpack; `strip` is the strip shown.
  static void hold_a_ring(int32_t strip) {
    strip_character = strip;
    characters[0].backpack[0] = test::store_item(9, fixtures::item_of(ITEM_RING, 6));
    set_cursor_mode_for_item(9);
    take_item_from_list(0, LIST_BACKPACK, 9);
  }
  static void expect_ring_returned() {
    EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
    EXPECT_EQ(characters[0].backpack[0], 9);
  }
  void select(std::vector<int32_t> members) {
    selection.fill(kNoCharacter);
    std::copy(members.begin(), members.end(), selection.begin());
  }
  // The log without the sound device's setting up: its started effects stay.
  static std::vector<std::string> calls() {
    std::vector<std::string> out;
    for (const std::string& e : platform::call_log())
      if (!e.starts_with("sound.") || e == "sound.play") out.push_back(e);
    return out;
  }
  std::vector<test::HeardEffect> heard() { return test::heard_effects(backend.headless_sound()); }

  platform::CallLogRecording recording;
};

const test::HeardEffect kClick{SOUND_CLICK, 0, 0, false};

TEST_F(PartyOrderCommandsTest, AttackClicksPutsTheHeldItemBackAndPressesItsButton) {
  characters[1].orders = ORDER_FOLLOW;
  hold_a_ring(1);
  order_party_attack();
  EXPECT_EQ(heard(), (std::vector<test::HeardEffect>{kClick}));
  EXPECT_EQ(calls(), (std::vector<std::string>{"sound.play"}));
  expect_ring_returned();
  // The strip the ring went back to (its two arrows), then the buttons over
  // their backdrop.
  EXPECT_EQ(draw_queue_a_count, 2 + 1 + kPanelButtons);
  EXPECT_EQ(panel_button_states[1], 10);      // weapons drawn, not pressed
  EXPECT_EQ(panel_button_states[4], 7 | kButtonPressed);
  EXPECT_TRUE(redraw_flags & REDRAW_PANEL_BUTTONS);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(characters[i].orders, ORDER_THINK | ORDER_CHASE) << i;
}

TEST_F(PartyOrderCommandsTest, ToggleShowsTheFirstEntrysNewState) {
  characters[0].flags = 0;  // sheathed; the second is armed
  characters[0].action = ACTION_STAND_UNARMED;
  select({0, 1});
  toggle_weapons_drawn();
  EXPECT_TRUE(characters[0].flags & ARMED);
  EXPECT_EQ(panel_button_states[1], 10 | kButtonPressed);
  EXPECT_EQ(heard().front(), kClick);

  toggle_weapons_drawn();  // now both sheathe
  EXPECT_FALSE(characters[0].flags & ARMED);
  EXPECT_FALSE(characters[1].flags & ARMED);
  EXPECT_EQ(panel_button_states[1], 15 | kButtonPressed);
}

TEST_F(PartyOrderCommandsTest, ToggleWithNobodySelectedOnlyClicks) {
  select({});
  hold_a_ring(1);
  toggle_weapons_drawn();
  EXPECT_EQ(heard(), (std::vector<test::HeardEffect>{kClick}));
  EXPECT_EQ(calls(), (std::vector<std::string>{"sound.play"}));
  expect_ring_returned();
  EXPECT_EQ(panel_button_states[1], 0);
  EXPECT_FALSE(redraw_flags & REDRAW_PANEL_BUTTONS);
}

TEST_F(PartyOrderCommandsTest, WeaponChoiceGoesToTheFirstEntryOrWithShiftToAll) {
  select({1, 2});
  hold_a_ring(1);
  select_active_weapon(1);
  expect_ring_returned();
  EXPECT_EQ(characters[1].weapon_slot, 1);
  EXPECT_EQ(characters[2].weapon_slot, 0);

  shift_held = 1;
  select_active_weapon(-1);
  EXPECT_EQ(characters[1].weapon_slot, 0);  // from the bow: no blade, so the axe
  EXPECT_EQ(characters[2].weapon_slot, 1);
}

TEST_F(PartyOrderCommandsTest, WeaponChoiceSkipsTheDead) {
  characters[1].kind |= DEAD;
  shift_held = 1;
  select({1, 2});
  select_active_weapon(1);
  EXPECT_EQ(characters[1].weapon_slot, 0);
  EXPECT_EQ(characters[2].weapon_slot, 1);
}

TEST_F(PartyOrderCommandsTest, WeaponChoiceRedrawsTheSheetOrTheStrip) {
  // The strip (its two arrows, no slot pictures loaded) and the buttons
  // (their backdrop and seven pictures) are queued.
  constexpr int32_t kStrip = 2, kButtons = 1 + kPanelButtons;
  struct Case {
    const char* what;
    int32_t panel;
    int32_t strip;
    test::Panels drawn;
    int32_t strip_after;
    int32_t queued;
  };
  // The held ring's return draws the sheet and the strip it shows, then the
  // choice draws them again with the buttons.
  const Case cases[] = {
      {"the sheet open", PANEL_CHARACTER, 3, {"sheet", "sheet"}, 2, 2 * kStrip + kButtons},
      {"a strip shown", PANEL_NONE, 3, {}, 3, 2 * kStrip + kButtons},
      {"neither", PANEL_NONE, 0, {}, 0, kButtons},
  };
  select({0});
  for (const Case& k : cases) {
    open_panel = k.panel;
    hold_a_ring(k.strip);  // its return draws the sheet and the strip shown
    selected_character = 2;
    panel_button_states[0] = 9;
    platform::clear_call_log();
    clear_draw_queues();
    select_active_weapon(2);
    EXPECT_EQ(calls(), std::vector<std::string>{"sound.play"}) << k.what;
    EXPECT_EQ(test::queued_panels(), k.drawn) << k.what;
    expect_ring_returned();
    EXPECT_EQ(strip_character, k.strip_after) << k.what;
    EXPECT_EQ(draw_queue_a_count, k.queued) << k.what;
    EXPECT_EQ(panel_button_states[0], 9 | kButtonPressed) << k.what;
  }
}

}  // namespace
}  // namespace orveld
