// The trade screen lies over the inventory strip's place. Whatever asks for
// the strip while it is open (a key that gives the held item back, a weapon
// key, the strip's character developing) leaves the trade screen on the
// screen as drawing it afresh gives: nothing of the strip over it, and the
// item given back already among the goods.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "economy/hand.h"
#include "interface/keyboard_commands.h"
#include "game_keys.h"
#include "panel_scene.h"
#include "world/character_values.h"

namespace orveld {
namespace {

using namespace test::panel_scene;

// Each opens the trade screen with the helmet in the hand.
const SceneStep kTrades[] = {
    {"Pile", open_pile_exchange_with_helmet_held},
    {"Person", [] { interlocutor = kVillager; open_exchange(); }},
};

// A tick in which something asks for the strip, and whether it gives the
// held item back.
struct StripRequest {
  const char* name;
  void (*tick)();
  bool returns_item;
};

void PrintTo(const StripRequest& request, std::ostream* out) { *out << request.name; }

const StripRequest kStripRequests[] = {
    {"F", [] { test::key_in_a_tick(KEY_GATHER); }, true},
    {"Space", [] { test::key_in_a_tick(KEY_DRAW_WEAPONS); }, true},
    {"1", [] { test::key_in_a_tick(KEY_WEAPON_1); }, true},
    {"2", [] { test::key_in_a_tick(KEY_WEAPON_2); }, true},
    {"3", [] { test::key_in_a_tick(KEY_WEAPON_3); }, true},
    {"A", [] { test::key_in_a_tick(KEY_ATTACK); }, true},
    {"Tab", [] { test::key_in_a_tick(KEY_NEXT_MEMBER); }, true},
    {"TheStripsCharacterDevelops",
     [] {
       developed_characters.set(static_cast<size_t>(hero));
       run_game_tick();
     },
     false},
};

using RequestTradeAndBackdrop = std::tuple<StripRequest, SceneStep, int32_t>;

class StripUnderTheTradeScreen : public test::PanelScene,
                                 public ::testing::WithParamInterface<RequestTradeAndBackdrop> {
 protected:
  void SetUp() override { set_up_scene(std::get<2>(GetParam())); }
};

TEST_P(StripUnderTheTradeScreen, TheFrameIsTheTradeScreenDrawnAfresh) {
  const auto& [request, trade, backdrop] = GetParam();
  trade.run();
  ASSERT_EQ(open_panel, PANEL_TRADE);
  ASSERT_TRUE(hand_holds_item());
  present_frame();

  request.tick();
  ASSERT_EQ(open_panel, PANEL_TRADE);
  EXPECT_EQ(hand_holds_item(), !request.returns_item);
  EXPECT_TRUE(play_area_is_as_drawn_afresh()) << "the strip is drawn over the trade screen";
}

INSTANTIATE_TEST_SUITE_P(Trade, StripUnderTheTradeScreen,
                         ::testing::Combine(::testing::ValuesIn(kStripRequests), ::testing::ValuesIn(kTrades),
                                            ::testing::Values(1, 0)),
                         [](const ::testing::TestParamInfo<RequestTradeAndBackdrop>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name +
                                  backdrop_suffix(std::get<2>(info.param));
                         });

}  // namespace
}  // namespace orveld
