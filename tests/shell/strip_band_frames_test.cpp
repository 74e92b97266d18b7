// The world stops above the inventory strip, so the strip's band (from its
// top row to the bottom of the play area) shows only what the strip draws.
// After anything that moves the world, covers the band or draws the strip
// again, the band is as drawing the strip afresh gives, with panels on their
// backdrop and over the world alike: nothing of an earlier frame (the ground
// before a scroll, the menu, a closed trade screen) stays in the gaps
// between its pictures.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "data/map_files.h"
#include "fixtures/map_file_writer.h"
#include "game_keys.h"
#include "interface/keyboard_commands.h"
#include "interface/left_click_parts.h"
#include "panel_scene.h"
#include "shell/screen_states.h"
#include "world/party.h"

namespace orveld {
namespace {

using namespace test::panel_scene;

constexpr int32_t kOtherMap = 5;

// The heap of arms, traded with and left: the hero's goods come back to the
// strip, and the trade screen's rows lay over the strip's top rows before.
void open_pile_trade() {
  open_pile_exchange_with_helmet_held();
  ASSERT_EQ(open_panel, PANEL_TRADE);
  present_frame();
}

const test::panel_scene::SceneStep kEvents[] = {
    {"ScrollAtTheRightEdge",
     [] {
       const int32_t before = scroll_x;
       mouse_x = screen_right;
       mouse_y = view_top + 40;
       run_game_tick();
       EXPECT_NE(scroll_x, before) << "the view did not scroll";
     }},
    {"MenuAndBack",
     [] {
       test::escape_in_a_tick();
       run_game_tick();
       present_frame();
       EXPECT_EQ(screen_state, SCREEN_MAIN_MENU);
       test::escape_in_a_tick();
       EXPECT_EQ(screen_state, SCREEN_GAME);
     }},
    {"TradeClosedByEscape",
     [] {
       open_pile_trade();
       test::escape_in_a_tick();
     }},
    {"TradeClosedByCancel",
     [] {
       open_pile_trade();
       click_exchange_button(0);
     }},
    {"TradeClosedByAnAcceptThatTakesThePileWhole",
     [] {
       open_pile_trade();
       click_trade_row_slot(2, 0);  // the axe into the deal
       click_exchange_button(1);
     }},
    {"MapChange",
     [] {
       pending_map_change = kOtherMap;
       run_game_tick();
       EXPECT_EQ(current_map, kOtherMap);
     }},
    {"Tab", [] { test::key_in_a_tick(KEY_NEXT_MEMBER); }},
};

using EventAndBackdrop = std::tuple<SceneStep, int32_t>;

class StripBandFrames : public test::PanelScene, public ::testing::WithParamInterface<EventAndBackdrop> {
 protected:
  void SetUp() override {
    set_up_scene(std::get<1>(GetParam()));
    dir.write(map_file_name(kOtherMap), fixtures::write_map_file(*fixtures::make_map_image()));
  }
};

TEST_P(StripBandFrames, TheBandIsTheStripDrawnAfresh) {
  ASSERT_NE(strip_character, 0);
  std::get<0>(GetParam()).run();
  ASSERT_EQ(open_panel, PANEL_NONE);
  ASSERT_NE(strip_character, 0) << "no strip to look at";
  EXPECT_TRUE(play_area_is_as_drawn_afresh()) << "the play area keeps pixels of an earlier frame";
  run_game_tick();
  EXPECT_TRUE(play_area_is_as_drawn_afresh()) << "a tick later";
}

INSTANTIATE_TEST_SUITE_P(Strip, StripBandFrames,
                         ::testing::Combine(::testing::ValuesIn(kEvents), ::testing::Values(1, 0)),
                         [](const ::testing::TestParamInfo<EventAndBackdrop>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  backdrop_suffix(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace orveld
