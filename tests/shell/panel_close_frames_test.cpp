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
#include <vector>

#include "data/world_files.h"
#include "dialogue/trade_opening.h"
#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "economy/ground_piles.h"
#include "economy/hand.h"
#include "fixtures/quest_builder.h"
#include "fixtures/records.h"
#include "interface/hand_taking.h"
#include "interface/hit_test.h"
#include "interface/hotspot_codes.h"
#include "interface/keyboard_commands.h"
#include "interface/left_click_parts.h"
#include "interface/mouse_right_parts.h"
#include "interface/panel_buttons.h"
#include "interface/panel_toggles.h"
#include "interface/side_panel.h"
#include "interface/trade_screen.h"
#include "game_keys.h"
#include "new_game_fixture.h"
#include "shell/frame_presentation.h"
#include "shell/screen_states.h"
#include "world/party.h"
#include "world/selection.h"
#include "world/view.h"
#include "world/village_roles.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// Items and characters the scene adds to the new game's world, far from
// what it uses: the hero's blade and helmet, the partners' axe; a villager
// off every map and a member of the hero's own group.
constexpr uint16_t kBlade = 8100, kHelmet = 8101, kAxe = 8102;
constexpr int32_t kMember = 1900, kVillager = 1901;
constexpr int32_t kVillagerGroup = 190, kVillage = kVillageCount - 1;

struct Way {
  const char* name;
  void (*open)();   // opens the panel; the hand holds the helmet after it
  void (*close)();  // closes the panel
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

// The scene: a started new game with its real pictures, the hero's strip
// shown and partners to trade and talk with; panels on their own backdrop
// (1, as the game starts) or over the running world (0).
class PanelScene : public test::NewGameTest {
 protected:
  void set_up_scene(int32_t hides_world) {
    NewGameTest::SetUp();
    ASSERT_TRUE(start());
    open_hero_creation();
    click(NEW_HERO_START);
    serve_new_game_start();
    ASSERT_EQ(screen_state, SCREEN_GAME);
    panel_hides_world = hides_world;
    items[kBlade] = fixtures::item_of(ITEM_BLADE, 0);
    items[kHelmet] = fixtures::item_of(ITEM_HELMET, 0);
    items[kAxe] = fixtures::item_of(ITEM_AXE, 3);
    characters[hero].backpack[0] = kBlade;
    characters[hero].backpack[1] = kHelmet;
    // Partners to trade and talk with.
    groups[kVillagerGroup] = fixtures::party_group_record(1, 0, 0, 0);
    groups[kVillagerGroup].first_member = kVillager;
    characters[kVillager] = fixtures::make_character({.group = kVillagerGroup});
    characters[kVillager].backpack[0] = kAxe;
    characters[kMember] = characters[kVillager];
    characters[kMember].group = characters[hero].group;
    fixtures::QuestBuilder q;
    q.text_node("hello", {{u8"Привет."}}, {{u8"Пока.", fixtures::kEnd}});
    q.root(characters[kVillager].dialogue, "hello");
    apply_quest_file(q.file());
    // The hero's strip is shown, as a player shows it before taking an item.
    selected_character = character_number(hero);
    draw_inventory_strip(selected_character, 0);
    present_frame();
  }

  // The play area (the world or the panel, and the strip) as the screen shows it.
  std::vector<uint16_t> play_area() {
    const platform::HeadlessSurface& screen = backend.headless_display().primary();
    std::vector<uint16_t> out;
    for (int32_t y = view_top; y <= view_bottom; ++y)
      for (int32_t x = view_left; x <= view_right; ++x) out.push_back(screen.at(x, y));
    return out;
  }

  // The frame presented now, then with the strip drawn afresh (no panel is
  // open, and the world is drawn on every frame): the play area must not
  // differ between the two.
  void expect_play_area_as_drawn_afresh(const char* when) {
    present_frame();
    const std::vector<uint16_t> shown = play_area();
    if (strip_character != 0) draw_inventory_strip(strip_character, 0);
    present_frame();
    EXPECT_TRUE(play_area() == shown) << "something of the panel stays drawn " << when;
  }
};

// A way to close a panel, with panels on their own backdrop or over the world.
using WayAndBackdrop = std::tuple<Way, int32_t>;

class PanelCloseFrames : public PanelScene, public ::testing::WithParamInterface<WayAndBackdrop> {
 protected:
  void SetUp() override { set_up_scene(std::get<1>(GetParam())); }
};

// A point of the screen where the hit test finds the hotspot now.
std::optional<Point> place_of(int32_t hotspot) {
  HitTestInputs in = current_hit_test_inputs();
  for (in.mouse_y = 0; in.mouse_y <= screen_bottom; ++in.mouse_y)
    for (in.mouse_x = 0; in.mouse_x <= screen_right; ++in.mouse_x)
      if (hit_test_interface(in) == hotspot) return Point{in.mouse_x, in.mouse_y};
  return std::nullopt;
}

void take_helmet() { take_backpack_item_into_hand(hero, kHelmet); }

void open_exchange() {
  take_helmet();
  open_trade();
  serve_trade_screen_request();
}

// The heap of arms beside the hero, too heavy to take: its exchange opens.
void open_pile_exchange_with_helmet_held() {
  take_helmet();
  GroundPileRecord& pile = *append_pile(characters[hero].row, characters[hero].col);
  pile.items[0] = kAxe;
  open_pile_exchange(pile);
  serve_trade_screen_request();
}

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
                                  (std::get<1>(info.param) == 1 ? "_OnItsBackdrop" : "_OverTheWorld");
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

class PanelClosedInTheKeysTick : public PanelScene, public ::testing::WithParamInterface<KeyCloseAndBackdrop> {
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
                                  (std::get<2>(info.param) == 1 ? "_OnItsBackdrop" : "_OverTheWorld");
                         });

}  // namespace
}  // namespace orveld
