// The keyboard commands of the game view: the table of keys, the next party
// member, selecting the whole party, the travel map, the panels' backdrop,
// the inventory strip, the game speed, following and the debug chord.
//
// The panels still to be painted are read from the call log; the strip, the
// panel toggles and the orders are read from the state they leave.

#include "interface/keyboard_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/hand.h"
#include "fixtures/records.h"
#include "graphics/draw_queues.h"
#include "interface/panel_buttons.h"
#include "interface/view_scrolling.h"
#include "platform/call_log.h"
#include "services/input_capture.h"
#include "sound_test_support.h"
#include "world/character_fixture.h"
#include "world/character_values.h"
#include "world/selection.h"
#include "interface/queued_panels.h"

namespace orveld {
namespace {

using Calls = std::vector<std::string>;

// Four members: the hero (0) and members 1 to 3.
constexpr int32_t kPartySize = 4;
// The key code sent for backquote, which shows or hides the inventory strip.
constexpr int32_t kBackquote = 0xC0;

class KeyboardCommands : public test::CharacterTest {
 protected:
  // Each test starts with four standing members, the hero as member 0, only member 1 selected and
  // the world hidden behind the panels.
  void SetUp() override {
    CharacterTest::SetUp();
    hero = 0;
    party_group = 0;
    make_party(kPartySize);
    // Without this no effect would play and "sound.play" would never reach the call log the key
    // table compares.
    test::make_every_sound_playable();
    // Starting with the world hidden makes the first T press show it and the second hide it again.
    panel_hides_world = 1;
    // Selecting member 1, not the hero, lets Tab move to 2 and backquote show member 1's strip.
    select({1});
  }
  // A party of `size` standing members, each holding an axe, a bow and a
  // blade, on a group record of its own.
  void make_party(int32_t size) {
    // The group's member count follows `size`, so make_party(12) also gives Shift+A twelve members
    // to choose from.
    groups[0] = fixtures::party_group_record(static_cast<uint8_t>(size), 100, 50, 1);
    for (int32_t i = 0; i < size; ++i) {
      // Members stand two columns apart on row 100.
      place(i, {100, 50 + 2 * i}, 0);
      // An empty path keeps each member in place.
      characters[i].path[0] = DIR_NONE;
      // Slots 0, 1 and 2 hold items 5, 6 and 7, so key 1 picks slot 2 (the blade), key 2 slot 0
      // and key 3 slot 1.
      for (int32_t slot = 0; slot < 3; ++slot)
        characters[i].equipment[slot] = static_cast<uint16_t>(5 + slot);
    }
  }
  static void select(std::vector<int32_t> members) {
    // Filling with kNoCharacter first makes everything after the copied members read as empty.
    selection.fill(kNoCharacter);
    std::copy(members.begin(), members.end(), selection.begin());
  }
  static std::vector<int32_t> selected() {
    // Only the filled part up to selection_length() is returned, so an empty selection compares
    // equal to {}.
    return std::vector<int32_t>(selection.begin(), selection.begin() + selection_length());
  }
  // The calls of one key, without the sound device's setting up: its
  // started effects stay.
  static Calls calls_of(int32_t key) {
    // Clearing the log first leaves only what this one key logged.
    platform::clear_call_log();
    handle_game_key(key);
    Calls out;
    for (const std::string& e : platform::call_log())
      if (!e.starts_with("sound.") || e == "sound.play") out.push_back(e);
    return out;
  }
  // The effects the headless sound device has started, with their arguments.
  std::vector<test::HeardEffect> heard() { return test::heard_effects(backend.headless_sound()); }

  // Keeps the call log recording for as long as the fixture lives.
  platform::CallLogRecording recording;
};

const test::HeardEffect kClick{SOUND_CLICK, 0, 0, false};

// --- the table of keys ---

struct KeyCase {
  // Used both as the failure text and, through case_name, as the test's name.
  const char* description;
  int32_t key;
  bool shift, ctrl;
  // The filtered calls the key should log, compared in order.
  Calls calls;
  std::function<void()> check;  // the command's own effect
};

// Orders log only the sound that confirms them.
const Calls kOrderCalls = {"sound.play"};

// Checks that name member 3 while only member 1 is selected show that an order reaches the party
// beyond the selection. In these tests the shown and strip characters read one above the selection
// index: member 1 selected shows as 2.
const std::vector<KeyCase> kKeyTable = {
    {"tab", 0x09, false, false, {},
     [] { EXPECT_EQ(selection[0], 2); }},
    {"space", 0x20, false, false, kOrderCalls, [] { EXPECT_FALSE(characters[1].flags & ARMED); }},
    {"1 the blade", 0x31, false, false, kOrderCalls,
     [] { EXPECT_EQ(characters[1].weapon_slot, 2); }},
    {"2 the axe", 0x32, false, false, kOrderCalls,
     [] { EXPECT_EQ(characters[1].weapon_slot, 0); }},
    {"3 the bow", 0x33, false, false, kOrderCalls,
     [] { EXPECT_EQ(characters[1].weapon_slot, 1); }},
    {"a attacks", 0x41, false, false, kOrderCalls,
     [] { EXPECT_EQ(characters[3].orders, ORDER_THINK | ORDER_CHASE); }},
    {"shift a selects the party", 0x41, true, false, {},
     [] { EXPECT_EQ(selection_length(), kPartySize); }},
    {"f gathers", 0x46, false, false, {"sound.play"},
     [] { EXPECT_EQ(characters[3].orders, ORDER_FOLLOW | ORDER_THINK); }},
    {"i the sheet", 0x49, false, false, {"sound.play"},
     [] { EXPECT_EQ(test::queued_panels(), test::Panels{"sheet"}); }},
    {"m the travel map", 0x4D, false, false, {"sound.play"},
     [] {
       // Button 2, the map button, holds state 14 with its pressed bit set.
       EXPECT_EQ(panel_button_states[2], 14 | kButtonPressed);
       EXPECT_EQ(test::queued_panels(), test::Panels{"travel map"});
     }},
    {"q the journal", 0x51, false, false, {"sound.play"},
     [] { EXPECT_EQ(test::queued_panels(), test::Panels{"journal"}); }},
    {"ctrl s follows the hero", 0x53, false, true, {}, [] { EXPECT_EQ(followed_character, 0); }},
    {"s alone", 0x53, false, false, {}, [] { EXPECT_EQ(followed_character, kNoCharacter); }},
    {"t the backdrop", 0x54, false, false, {}, [] { EXPECT_EQ(panel_hides_world, 0); }},
    {"numpad plus", 0x6B, false, false, {}, [] { EXPECT_EQ(game_speed, 1); }},
    {"numpad minus", 0x6D, false, false, {}, [] { EXPECT_EQ(game_speed, 0); }},
    {"backquote", 0xC0, false, false, {},
     [] {
       // Member 1 is selected, so the strip and the shown character both read 2.
       EXPECT_EQ(selected_character, 2);
       EXPECT_EQ(strip_character, 2);
     }},
    {"ctrl shift d", 0x44, true, true, {}, [] { EXPECT_TRUE(debug_mode); }},
    {"ctrl d", 0x44, false, true, {}, [] { EXPECT_FALSE(debug_mode); }},
    {"shift d", 0x44, true, false, {}, [] { EXPECT_FALSE(debug_mode); }},
    {"another key", 0x5A, true, true, {}, [] {}},
    {"a release of shift", 0x10, false, false, {}, [] {}},
};

class KeyTable : public KeyboardCommands, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTable, EachKeyGivesItsCommand) {
  const KeyCase& k = GetParam();
  shift_held = k.shift;
  ctrl_held = k.ctrl;
  characters[1].weapon_slot = 1;  // the bow, so that every number key changes it
  // Minus must start from 1 to show a drop to 0; plus starts from 0 and rises to 1.
  if (k.key == 0x6D) game_speed = 1;
  EXPECT_EQ(calls_of(k.key), k.calls);
  k.check();
}

// Each instance takes its name from the case's description.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTable, ::testing::ValuesIn(kKeyTable),
                         [](const auto& info) { return test::case_name(info.param.description); });

// --- Tab: the next party member ---

TEST_F(KeyboardCommands, TabWithSeveralSelectedEmptiesTheSelectionThenSelectsTheHero) {
  select({1, 2, 3});
  strip_scroll = 4;
  hand_slot_item = 9;
  // With more than one member selected, Tab clears the selection, the strip's scroll and the hand
  // slot rather than moving on.
  handle_game_key(KEY_NEXT_MEMBER);
  EXPECT_EQ(selected(), std::vector<int32_t>{});
  EXPECT_EQ(strip_scroll, 0);
  EXPECT_EQ(hand_slot_item, 0);
  // From an empty selection the next press starts again at the hero.
  handle_game_key(KEY_NEXT_MEMBER);
  EXPECT_EQ(selected(), std::vector<int32_t>{0});
}

TEST_F(KeyboardCommands, TabSkipsTheDeadAndWrapsFromTheLastLivingMemberToTheHero) {
  // Tab skips a member with the DEAD bit but still stops at one that is only dying.
  characters[2].kind |= DEAD;
  characters[3].action = ACTION_DIE;  // dying, but its DEAD bit is still clear
  handle_game_key(KEY_NEXT_MEMBER);
  EXPECT_EQ(selected(), std::vector<int32_t>{3});
  handle_game_key(KEY_NEXT_MEMBER);
  EXPECT_EQ(selected(), std::vector<int32_t>{0});
  handle_game_key(KEY_NEXT_MEMBER);
  EXPECT_EQ(selected(), std::vector<int32_t>{1});

  // With 2 and 3 dead nobody living follows member 1, so Tab wraps to the hero.
  characters[3].kind |= DEAD;
  select({1});
  handle_game_key(KEY_NEXT_MEMBER);
  EXPECT_EQ(selected(), std::vector<int32_t>{0});
}

TEST_F(KeyboardCommands, TabWithTheSheetOpenShowsTheNextMembersSheet) {
  open_panel = PANEL_CHARACTER;
  selected_character = 2;
  panel_button_states[2] = 14 | kButtonPressed;  // as a click leaves it
  // Redrawing the sheet for the next member plays no sound.
  EXPECT_EQ(calls_of(KEY_NEXT_MEMBER), Calls{});
  EXPECT_EQ(test::queued_panels(), test::Panels{"sheet"});
  EXPECT_EQ(selected_character, 3);
  EXPECT_EQ(strip_character, 3);
  // The stale pressed bit from the click has to be gone.
  EXPECT_FALSE(panel_button_states[2] & kButtonPressed);  // the buttons are set afresh
  EXPECT_EQ(open_panel, PANEL_CHARACTER);
}

// The selection moves on, and the trade stays with the member whose goods
// are on the screen.
TEST_F(KeyboardCommands, TabDuringATradeKeepsTheTradingMember) {
  open_panel = PANEL_TRADE;
  select({0});
  // The trader is shown as 3, that is member 2, while member 0 is selected.
  selected_character = strip_character = 3;
  handle_game_key(KEY_NEXT_MEMBER);
  // The selection still moves from member 0 to member 1, but the trade keeps showing 3.
  EXPECT_EQ(selected(), std::vector<int32_t>{1});
  EXPECT_EQ(selected_character, 3);
  EXPECT_EQ(open_panel, PANEL_TRADE);
}

TEST_F(KeyboardCommands, TabEmptyingTheSelectionClosesTheSheetAndHidesItsStrip) {
  select({1, 2});
  open_panel = PANEL_CHARACTER;
  selected_character = strip_character = 2;
  remembered_strip_character = 3;
  // Selecting two members first makes this press empty the selection rather than move it.
  EXPECT_EQ(calls_of(KEY_NEXT_MEMBER), Calls{});
  EXPECT_EQ(open_panel, PANEL_NONE);
  EXPECT_EQ(selected_character, 0);
  // No strip stays behind showing nobody's goods.
  EXPECT_EQ(strip_character, 0);
  EXPECT_EQ(remembered_strip_character, 0);
}

TEST_F(KeyboardCommands, TabWithAStripShownMovesTheStripOrHidesIt) {
  // Selection {1} with the strip showing member 1 (read as 2): Tab moves the strip to the next
  // member.
  strip_character = remembered_strip_character = 2;
  EXPECT_EQ(calls_of(KEY_NEXT_MEMBER), Calls{});
  EXPECT_EQ(selected_character, 3);
  EXPECT_EQ(strip_character, 3);
  EXPECT_EQ(remembered_strip_character, 3);

  select({1, 2});
  // Now the press empties the selection, so the strip and its remembered value are cleared as
  // well.
  EXPECT_EQ(calls_of(KEY_NEXT_MEMBER), Calls{});
  EXPECT_EQ(selected_character, 0);
  EXPECT_EQ(strip_character, 0);
  EXPECT_EQ(remembered_strip_character, 0);
}

TEST_F(KeyboardCommands, TabWithoutSheetOrStripLeavesTheShownCharacter) {
  // With no sheet and no strip shown, Tab changes only the selection and leaves the shown
  // character alone.
  selected_character = 4;
  handle_game_key(KEY_NEXT_MEMBER);
  EXPECT_EQ(selected_character, 4);
  EXPECT_EQ(strip_character, 0);
}

// --- Shift+A: every living member ---

TEST_F(KeyboardCommands, ShiftASelectsTheLivingMembersHeroFirst) {
  // Member 1 is dead and member 2 is dying unarmed, so only the hero and member 3 remain to be
  // selected.
  select({3, 2});
  characters[1].kind |= DEAD;
  characters[2].action = ACTION_DIE_UNARMED;
  shift_held = 1;
  handle_game_key(KEY_ATTACK);
  EXPECT_EQ(selected(), (std::vector<int32_t>{0, 3}));
  // The slot after the last member selected is cleared, not left holding the old 2.
  EXPECT_EQ(selection[2], kNoCharacter);
  // With Shift held, A only selects and gives no order.
  EXPECT_EQ(characters[3].orders, 0);  // no attack
}

TEST_F(KeyboardCommands, ShiftANeverFillsTheSelectionBeyondTen) {
  // Twelve members, but only members 0 to 9 fit in the selection.
  make_party(12);
  shift_held = 1;
  handle_game_key(KEY_ATTACK);
  EXPECT_EQ(selected(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// --- M: the travel map ---

TEST_F(KeyboardCommands, MClosesAnOpenTravelMapAndBringsTheStripBack) {
  open_panel = PANEL_MAP;
  // Closing the map shows the remembered strip again and makes its character the shown one.
  remembered_strip_character = 2;
  EXPECT_EQ(calls_of(KEY_MAP), Calls{"sound.play"});
  EXPECT_EQ(open_panel, PANEL_NONE);
  EXPECT_EQ(strip_character, 2);
  EXPECT_EQ(selected_character, 2);
  EXPECT_EQ(heard(), (std::vector<test::HeardEffect>{kClick}));
  // The panel buttons are marked for repainting once the map button is released.
  EXPECT_TRUE(redraw_flags & REDRAW_PANEL_BUTTONS);
}

TEST_F(KeyboardCommands, MOverAnotherPanelDoesNothing) {
  // The map key acts only on the map or with no panel open; over these panels it is ignored.
  for (int32_t panel : {PANEL_DIALOGUE, PANEL_JOURNAL, PANEL_CHARACTER, PANEL_TRADE}) {
    open_panel = panel;
    EXPECT_EQ(calls_of(KEY_MAP), Calls{}) << panel;
    EXPECT_EQ(open_panel, panel);
  }
  EXPECT_TRUE(heard().empty());
  // The map button keeps state 0, neither set nor pressed.
  EXPECT_EQ(panel_button_states[2], 0);
}

// --- T: the panels' backdrop ---

struct BackdropCase {
  int32_t panel;
  Calls calls;
  test::Panels drawn;
  // Only the sheet shows a strip, taken from selected_character, which is set to 3 below.
  int32_t strip;  // the strip shown once the backdrop is back
  bool trade_screen = false;  // the trade screen is queued again
};

// Each case presses T twice: first the world shows under the panel and nothing is queued, then the
// backdrop returns and the open panel is queued again.
TEST_F(KeyboardCommands, TDrawsTheOpenPanelAgainOnlyWhenItsBackdropComesBack) {
  const std::vector<BackdropCase> cases = {
      {PANEL_NONE, {}, {}, 0},
      {PANEL_DIALOGUE, {}, {"dialogue"}, 0},
      {PANEL_JOURNAL, {}, {"journal"}, 0},
      {PANEL_CHARACTER, {}, {"sheet"}, 3},
      {PANEL_MAP, {}, {"travel map"}, 0},
      {PANEL_TRADE, {}, {}, 0, true},
  };
  // Makes 3 the strip the sheet case should show.
  selected_character = 3;
  for (const BackdropCase& c : cases) {
    open_panel = c.panel;
    strip_character = 0;
    EXPECT_EQ(calls_of(KEY_TOGGLE_BACKDROP), Calls{}) << c.panel;  // the world shows under it
    EXPECT_EQ(panel_hides_world, 0);
    EXPECT_EQ(test::queued_panels(), test::Panels{}) << c.panel;
    // Clearing the queues, and below the redraw flags, stops one case's drawing from leaking into
    // the next case's check.
    clear_draw_queues();
    EXPECT_EQ(calls_of(KEY_TOGGLE_BACKDROP), c.calls) << c.panel;
    if (c.trade_screen)
      EXPECT_GT(draw_queue_b_count, 0) << c.panel;  // its frame lies where the sheet's would
    else
      EXPECT_EQ(test::queued_panels(), c.drawn) << c.panel;
    EXPECT_EQ(panel_hides_world, 1);
    clear_draw_queues();
    redraw_flags = 0;
    EXPECT_EQ(strip_character, c.strip) << c.panel;
  }
}

// --- backquote: the inventory strip ---

TEST_F(KeyboardCommands, BackquoteShowsTheFirstSelectedStripAndHidesItAgain) {
  strip_scroll = 5;
  hand_slot_item = 7;
  // Showing the strip resets its scroll and the hand slot.
  handle_game_key(kBackquote);
  EXPECT_EQ(strip_scroll, 0);
  EXPECT_EQ(hand_slot_item, 0);
  // The painter would fill these in once the strip is shown; setting them here makes the second
  // press find a strip to hide.
  strip_character = remembered_strip_character = 2;  // as the painter leaves them
  EXPECT_EQ(calls_of(kBackquote), Calls{});
  EXPECT_EQ(strip_character, 0);
  EXPECT_EQ(remembered_strip_character, 0);
  // Hiding the strip keeps the shown character.
  EXPECT_EQ(selected_character, 2);
}

TEST_F(KeyboardCommands, BackquoteWithNobodySelectedHidesTheStrip) {
  // With nobody selected, backquote still hides the strip and clears the shown character.
  select({});
  strip_character = remembered_strip_character = 3;
  EXPECT_EQ(calls_of(kBackquote), Calls{});
  EXPECT_EQ(selected_character, 0);
  EXPECT_EQ(strip_character, 0);
  EXPECT_EQ(remembered_strip_character, 0);
}

TEST_F(KeyboardCommands, BackquoteWithAnyPanelOpenDoesNothing) {
  // Backquote is ignored while any panel is open, so both values stay at 3.
  for (int32_t panel : {PANEL_DIALOGUE, PANEL_JOURNAL, PANEL_CHARACTER, PANEL_MAP, PANEL_TRADE}) {
    open_panel = panel;
    selected_character = strip_character = 3;
    EXPECT_EQ(calls_of(kBackquote), Calls{}) << panel;
    EXPECT_EQ(selected_character, 3);
    EXPECT_EQ(strip_character, 3);
  }
}

// --- speed, following, debug ---

TEST_F(KeyboardCommands, GameSpeedStaysWithinItsLimits) {
  // Pairs of key and expected speed: the speed stays between 0 and 2, and presses at a limit
  // change nothing.
  const std::vector<std::pair<int32_t, int32_t>> presses = {
      {KEY_SPEED_DOWN, 0}, {KEY_SPEED_UP, 1}, {KEY_SPEED_UP, 2}, {KEY_SPEED_UP, 2},
      {KEY_SPEED_DOWN, 1}, {KEY_SPEED_DOWN, 0}, {KEY_SPEED_DOWN, 0},
  };
  for (const auto& [key, speed] : presses) {
    handle_game_key(key);
    EXPECT_EQ(game_speed, speed);
  }
}

TEST_F(KeyboardCommands, CtrlSStartsAndStopsFollowingTheHero) {
  // Following takes the hero's index, 2, and a second Ctrl+S stops it.
  hero = 2;
  ctrl_held = 1;
  handle_game_key(KEY_FOLLOW);
  EXPECT_EQ(followed_character, 2);
  ctrl_held = 0;
  handle_game_key(KEY_FOLLOW);  // without Ctrl nothing
  EXPECT_EQ(followed_character, 2);
  ctrl_held = 1;
  handle_game_key(KEY_FOLLOW);
  EXPECT_EQ(followed_character, kNoCharacter);
}

TEST_F(KeyboardCommands, TheDebugChordSwitchesTheDebugModeBothWays) {
  // Ctrl and Shift stay held, so two presses turn the debug mode on and back off.
  ctrl_held = shift_held = 1;
  handle_game_key(KEY_DEBUG_MODE);
  EXPECT_TRUE(debug_mode);
  handle_game_key(KEY_DEBUG_MODE);
  EXPECT_FALSE(debug_mode);
}

}  // namespace
}  // namespace orveld
