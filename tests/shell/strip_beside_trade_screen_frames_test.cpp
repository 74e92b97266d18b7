// Over the running world the trade screen leaves parts of the inventory
// strip's band in sight: left of its rows, below the goods row, right of the
// rows. Whatever changes what the strip should show while the screen is open
// (a pick-up that took part of a pile before opening its exchange, an accepted
// deal that opens the pile's screen again, T there and back) leaves the band
// as the strip of the backpack as it stands, drawn afresh.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "common/step_trace.h"
#include "economy/carrying.h"
#include "economy/items.h"
#include "game_keys.h"
#include "interface/keyboard_commands.h"
#include "interface/left_click_parts.h"
#include "panel_scene.h"

namespace orveld {
namespace {

using namespace test::panel_scene;

constexpr uint16_t kArmour = 8103;

// The heap beside the hero, its exchange opened over the world and shown.
GroundPileRecord& open_heap_exchange() {
  GroundPileRecord& pile = *append_pile(characters[hero].row, characters[hero].col);
  pile.items[0] = kAxe;
  open_pile_exchange(pile);
  serve_trade_screen_request();
  EXPECT_EQ(open_panel, PANEL_TRADE);
  present_frame();
  return pile;
}

// The least endurance whose carry limit takes what the hero carries and
// the axe: the armour after it is too heavy.
int16_t endurance_to_carry_the_axe_alone() {
  CharacterRecord& c = characters[hero];
  const int64_t wanted = int64_t{compute_carried_weight(c)} + get_item_weight(items[kAxe]);
  int16_t endurance = -30;
  while (int64_t{endurance} * 1000 / 3 + 10000 < wanted) ++endurance;
  return endurance;
}

const SceneStep kEvents[] = {
    {"APickUpThatTookPartOfThePile",
     [] {
       CharacterRecord& c = characters[hero];
       GroundPileRecord& pile = *append_pile(c.row, c.col);
       pile.items[0] = kAxe;
       pile.items[1] = kArmour;
       c.endurance = endurance_to_carry_the_axe_alone();
       ASSERT_LT(carry_limit(c), int64_t{compute_carried_weight(c)} + get_item_weight(items[kAxe]) +
                                     get_item_weight(items[kArmour]))
           << "the armour is light enough to take";
       set_step_observer([](const std::string& step) {
         if (step == "update_groups") pick_up_pile(hero);
       });
       run_game_tick();
       set_step_observer(nullptr);
       EXPECT_EQ(characters[hero].backpack[0], kAxe) << "the axe was not taken to the front";
     }},
    {"AnAcceptThatOpensThePileAgain",
     [] {
       open_heap_exchange();
       ASSERT_EQ(trade_lists[0][0], kBlade);
       click_trade_row_slot(0, 0);  // the blade into the deal
       present_frame();             // ✓ is clicked in a later tick
       click_exchange_button(1);
       EXPECT_NE(characters[hero].backpack[0], kBlade) << "the blade was not given";
     }},
    {"TToTheBackdropAndBack",
     [] {
       open_heap_exchange();
       test::key_in_a_tick(KEY_TOGGLE_BACKDROP);
       ASSERT_EQ(panel_hides_world, 1);
       present_frame();
       test::key_in_a_tick(KEY_TOGGLE_BACKDROP);
       ASSERT_EQ(panel_hides_world, 0);
     }},
};

using EventAndMode = std::tuple<SceneStep, int32_t>;

class StripBesideTheTradeScreen : public test::PanelScene, public ::testing::WithParamInterface<EventAndMode> {
 protected:
  void SetUp() override {
    set_up_scene(0, std::get<1>(GetParam()));
    items[kArmour] = fixtures::item_of(ITEM_BODY_ARMOUR, 34);
  }
};

TEST_P(StripBesideTheTradeScreen, TheBandIsTheStripDrawnAfresh) {
  std::get<0>(GetParam()).run();
  ASSERT_EQ(open_panel, PANEL_TRADE);
  ASSERT_NE(strip_character, 0) << "no strip to look at";
  EXPECT_TRUE(play_area_is_as_drawn_afresh()) << "the band shows another backpack than the strip's";
  run_game_tick();
  EXPECT_TRUE(play_area_is_as_drawn_afresh()) << "a tick later";
}

INSTANTIATE_TEST_SUITE_P(Strip, StripBesideTheTradeScreen,
                         ::testing::Combine(::testing::ValuesIn(kEvents),
                                            ::testing::Values(DISPLAY_MODE_640X480, DISPLAY_MODE_800X600)),
                         [](const ::testing::TestParamInfo<EventAndMode>& info) {
                           return std::string(std::get<0>(info.param).name) + mode_suffix(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace orveld
