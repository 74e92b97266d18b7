// A panel closed while the hand holds an item: in the frame of the close
// and in the next one, the play area (the world and the inventory strip) is
// what drawing it afresh gives, however the panel opened, however it closed
// and whatever else drew it earlier in the tick of the close. Nothing of the
// panel may stay drawn over the strip or the world.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include "economy/hand.h"
#include "fixtures/records.h"
#include "interface/hotspot_codes.h"
#include "interface/keyboard_commands.h"
#include "interface/left_click_parts.h"
#include "interface/mouse_right_parts.h"
#include "interface/panel_toggles.h"
#include "game_keys.h"
#include "panel_scene.h"
#include "world/party.h"
#include "world/village_roles.h"

namespace orveld {
namespace {

using namespace test::panel_scene;

struct Way {
  const char* name;
  void (*open)();   // opens the panel; the hand holds the helmet after it
  void (*close)();  // closes the panel
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

// Once the panel has closed, the frame is as drawing the world and the strip
// afresh gives.
class PanelCloseScene : public test::PanelScene {
 protected:
  void expect_play_area_as_drawn_afresh(const char* when) {
    EXPECT_TRUE(play_area_is_as_drawn_afresh()) << "something of the panel stays drawn " << when;
  }
};

// A way to close a panel, with panels on their own backdrop or over the world.
using WayAndBackdrop = std::tuple<Way, int32_t>;

class PanelCloseFrames : public PanelCloseScene, public ::testing::WithParamInterface<WayAndBackdrop> {
 protected:
  void SetUp() override { set_up_scene(std::get<1>(GetParam())); }
};

const Way kWays[] = {
    {"SheetByEscape", [] { toggle_character_panel(); take_helmet(); }, test::escape_in_a_tick},
    {"SheetByItsButton", [] { toggle_character_panel(); take_helmet(); }, toggle_character_panel},
    {"SheetByItsKey", [] { toggle_character_panel(); take_helmet(); }, [] { test::key_in_a_tick(KEY_SHEET); }},
    {"JournalByEscape", [] { toggle_journal_panel(); take_helmet(); }, test::escape_in_a_tick},
    {"JournalByItsKey", [] { toggle_journal_panel(); take_helmet(); }, [] { test::key_in_a_tick(KEY_JOURNAL); }},
    {"JournalByItsButton", [] { toggle_journal_panel(); take_helmet(); }, toggle_journal_panel},
    {"TravelMapByEscape", [] { toggle_travel_map(); take_helmet(); }, test::escape_in_a_tick},
    {"TravelMapByItsButton", [] { toggle_travel_map(); take_helmet(); }, toggle_travel_map},
    {"TravelMapByItsKey", [] { toggle_travel_map(); take_helmet(); }, [] { test::key_in_a_tick(KEY_MAP); }},
    {"PileTradeByEscape", open_pile_exchange_with_helmet_held, test::escape_in_a_tick},
    {"PileTradeByCancel", open_pile_exchange_with_helmet_held, [] { click_exchange_button(0); }},
    {"PersonTradeByEscape", [] { interlocutor = kVillager; open_exchange(); }, test::escape_in_a_tick},
    {"PersonTradeByCancel", [] { interlocutor = kVillager; open_exchange(); }, [] { click_exchange_button(0); }},
    // The arrow pressed in the tick before is drawn released in the tick of
    // the click, before the click is served.
    {"PileTradeByCancelAfterAnArrow",
     [] {
       open_pile_exchange_with_helmet_held();
       click_scroll_left(0);
     },
     [] {
       test::left_click_at(place_of(HOT_TRADE_CANCEL).value_or(Point{}));
       run_game_tick();
     }},
    {"MemberTradeByEscape", [] { interlocutor = kMember; open_exchange(); }, test::escape_in_a_tick},
    {"ShopTradeByEscape",
     [] {
       villages[kVillage] = fixtures::village_on(current_map, kVillagerGroup);
       villages[kVillage].flags = VILLAGE_INDEPENDENT;
       villages[kVillage].roles[ROLE_MERCHANT].holder = kVillager;
       villages[kVillage].merchant_stock[0] = kAxe;
       interlocutor = kVillager;
       open_exchange();
     },
     test::escape_in_a_tick},
    {"DialogueByItsLastAnswer", [] { talk_to(kVillager); take_helmet(); }, [] { click_dialogue_answer(0); }},
};

TEST_P(PanelCloseFrames, ThePlayAreaIsAsDrawnAfresh) {
  const Way& way = std::get<0>(GetParam());
  way.open();
  ASSERT_NE(open_panel, PANEL_NONE);
  ASSERT_TRUE(hand_holds_item());
  present_frame();
  way.close();
  ASSERT_EQ(open_panel, PANEL_NONE);
  expect_play_area_as_drawn_afresh("after the close");
  run_game_tick();
  expect_play_area_as_drawn_afresh("a tick later");
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelCloseFrames, ::testing::Combine(::testing::ValuesIn(kWays), ::testing::Values(1, 0)),
                         [](const ::testing::TestParamInfo<WayAndBackdrop>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  backdrop_suffix(std::get<1>(info.param));
                         });

// A panel open with the helmet in the hand, and the place whose click
// closes it.
struct ClickClose {
  const char* name;
  void (*open)();
  int32_t hotspot;
};

void PrintTo(const ClickClose& close, std::ostream* out) { *out << close.name; }

const ClickClose kClickCloses[] = {
    {"SheetByItsButton", [] { toggle_character_panel(); take_helmet(); }, HOT_BUTTON_SHEET},
    // No strip before the sheet: only the sheet's own strip is on the screen.
    {"SheetWithNoStripBeforeByItsButton",
     [] {
       test::key_in_a_tick(KEY_STRIP);
       EXPECT_EQ(strip_character, 0) << "the strip is still shown";
       test::key_in_a_tick(KEY_SHEET);
       take_helmet();
     },
     HOT_BUTTON_SHEET},
    {"JournalByItsButton", [] { toggle_journal_panel(); take_helmet(); }, HOT_BUTTON_JOURNAL},
    {"TravelMapByItsButton", [] { toggle_travel_map(); take_helmet(); }, HOT_BUTTON_MAP},
    {"PileTradeByCancel", open_pile_exchange_with_helmet_held, HOT_TRADE_CANCEL},
    {"PersonTradeByCancel", [] { interlocutor = kVillager; open_exchange(); }, HOT_TRADE_CANCEL},
    {"DialogueByItsLastAnswer", [] { talk_to(kVillager); take_helmet(); }, make_hotspot(HOT_ANSWER, 0)},
};

// A key pressed in the tick of the click: those that give the held item back
// and draw the open panel again for it (the weapon keys draw the sheet even
// with an empty hand), T, which draws the panel on its backdrop, and none.
struct TickKey {
  const char* name;
  uint32_t code;
};

void PrintTo(const TickKey& key, std::ostream* out) { *out << key.name; }

const TickKey kTickKeys[] = {
    {"NoKey", 0},   {"F", KEY_GATHER},     {"Space", KEY_DRAW_WEAPONS},    {"1", KEY_WEAPON_1},
    {"2", KEY_WEAPON_2}, {"3", KEY_WEAPON_3}, {"A", KEY_ATTACK}, {"T", KEY_TOGGLE_BACKDROP},
};

using KeyCloseAndBackdrop = std::tuple<TickKey, ClickClose, int32_t>;

class PanelClosedInTheKeysTick : public PanelCloseScene, public ::testing::WithParamInterface<KeyCloseAndBackdrop> {
 protected:
  void SetUp() override { set_up_scene(std::get<2>(GetParam())); }
};

// The key and the click come in one tick: the key's command is served first,
// the click's last, and only the frame after the tick shows what they did.
TEST_P(PanelClosedInTheKeysTick, ThePlayAreaIsAsDrawnAfresh) {
  const auto& [key, close, backdrop] = GetParam();
  close.open();
  ASSERT_NE(open_panel, PANEL_NONE);
  ASSERT_TRUE(hand_holds_item());
  present_frame();
  const std::optional<Point> at = place_of(close.hotspot);
  ASSERT_TRUE(at.has_value()) << "no place to click";

  if (key.code != 0) test::key_down(key.code);
  test::left_click_at(*at);
  run_game_tick();
  ASSERT_EQ(open_panel, PANEL_NONE);
  expect_play_area_as_drawn_afresh("in the closing tick");
  run_game_tick();
  expect_play_area_as_drawn_afresh("a tick later");
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelClosedInTheKeysTick,
                         ::testing::Combine(::testing::ValuesIn(kTickKeys), ::testing::ValuesIn(kClickCloses),
                                            ::testing::Values(1, 0)),
                         [](const ::testing::TestParamInfo<KeyCloseAndBackdrop>& info) {
                           return std::string("Key") + std::get<0>(info.param).name + "_" +
                                  std::get<1>(info.param).name +
                                  backdrop_suffix(std::get<2>(info.param));
                         });

}  // namespace
}  // namespace orveld
