// With its four rows full the trade screen queues 51 images at 640 x 480 and
// 59 at 800 x 600, and a queue holds 100. A tick may draw it twice (an
// arrow's release and T), and over the world the frame draws it once more:
// whatever the tick drew, the frame shows the screen drawn afresh, with every
// picture of its rows. A busy tick may fill the sprite queue (a party of ten
// whose side panel is drawn twice and whose portraits are asked for): over
// the world the strip beside the screen still shows whole.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "game_keys.h"
#include "graphics/draw_queues.h"
#include "interface/hotspot_codes.h"
#include "interface/keyboard_commands.h"
#include "interface/left_click_parts.h"
#include "interface/panels.h"
#include "panel_scene.h"
#include "world/party.h"

namespace orveld {
namespace {

using namespace test::panel_scene;

// Items beside the scene's own, for the hero's goods and the heap.
constexpr uint16_t kFirstExtra = 8110;
constexpr int32_t kHeapItems = 14, kHeroExtras = 12, kOffered = 7;

void click_on(int32_t hotspot, void (*click_at)(Point) = test::left_click_at) {
  const std::optional<Point> at = place_of(hotspot);
  ASSERT_TRUE(at.has_value()) << "nothing on the screen for hotspot " << hotspot;
  click_at(*at);
  run_game_tick();
}

// The first of the hero's goods into his offer, the eighth there.
void click_first_goods() {
  click_on(make_hotspot(HOT_SLOT, 0, 0));
  EXPECT_NE(trade_lists[1][kOffered], 0) << "the click moved nothing";
}

// A party of ten, all selected and shown in the side panel: the hero and
// nine members after him.
void gather_a_selected_party_of_ten() {
  const uint8_t party = characters[hero].group;
  for (int32_t i = 1; i < kPortraitCount; ++i)
    characters[hero + i] = fixtures::make_character({.kind = CLASS_WARRIOR, .group = party});
  groups[party_group].member_count = kPortraitCount;
  for (int32_t i = 0; i < kSelectionSize; ++i) selection[i] = hero + i;
  draw_panel(kWholeSidePanel);
  present_frame();
}

const SceneStep kTicks[] = {
    {"AClickInARow", click_first_goods},
    // T in the tick that draws the pressed arrow released: T to the backdrop
    // draws the screen as well, T over the world leaves it to the frame.
    {"AnArrowsReleaseAndT",
     [] {
       click_on(make_hotspot(HOT_SCROLL_RIGHT, 2));
       EXPECT_EQ(trade_list_scroll[2], 1) << "the heap's goods did not scroll";
       present_frame();
       test::key_in_a_tick(KEY_TOGGLE_BACKDROP);
     }},
    // Every portrait asked for (as in a fight), Tab and a right click on the
    // second portrait in one tick: the side panel is queued twice.
    {"ABusyTick",
     [] {
       gather_a_selected_party_of_ten();
       for (int32_t i = 0; i < kPortraitCount; ++i) portrait_requests.set(static_cast<size_t>(hero + i));
       test::key_down(KEY_NEXT_MEMBER);
       click_on(make_hotspot(HOT_PORTRAIT, 1), test::right_click_at);
       EXPECT_TRUE(portrait_requests.none());
       // The strip beside the screen is 28 sprites at 640 x 480, 29 at 800 x 600.
       EXPECT_GT(draw_queue_a_count, kDrawQueueCapacity - 28) << "the tick leaves room for the strip";
     }},
};

// The setting of T that the tick starts with.
using TickBackdropAndMode = std::tuple<SceneStep, int32_t, int32_t>;

class TradeScreenWithFullRows : public test::PanelScene,
                                public ::testing::WithParamInterface<TickBackdropAndMode> {
 protected:
  void SetUp() override {
    set_up_scene(std::get<1>(GetParam()), std::get<2>(GetParam()));
    for (uint16_t n = kFirstExtra; n < kFirstExtra + kHeapItems + kHeroExtras; ++n)
      items[n] = fixtures::item_of(ITEM_BLADE, 0);
    GroundPileRecord& heap = *append_pile(characters[hero].row, characters[hero].col);
    for (int32_t j = 0; j < kHeapItems; ++j) heap.items[j] = static_cast<uint16_t>(kFirstExtra + j);
    for (int32_t j = 0; j < kHeroExtras; ++j)
      characters[hero].backpack[2 + j] = static_cast<uint16_t>(kFirstExtra + kHeapItems + j);
    open_pile_exchange(heap);
    serve_trade_screen_request();
    // Both sides offer seven items, a click a tick: every row is full.
    for (int32_t k = 0; k < kOffered; ++k)
      for (const int32_t goods : {0, 2}) {
        click_trade_row_slot(goods, 0);
        present_frame();
      }
  }
};

TEST_P(TradeScreenWithFullRows, TheFrameIsTheScreenDrawnAfresh) {
  std::get<0>(GetParam()).run();
  ASSERT_EQ(open_panel, PANEL_TRADE);
  EXPECT_TRUE(play_area_is_as_drawn_afresh()) << "pictures of the rows or of the strip are missing";
}

INSTANTIATE_TEST_SUITE_P(Trade, TradeScreenWithFullRows,
                         ::testing::Combine(::testing::ValuesIn(kTicks), ::testing::Values(1, 0),
                                            ::testing::Values(DISPLAY_MODE_640X480, DISPLAY_MODE_800X600)),
                         [](const ::testing::TestParamInfo<TickBackdropAndMode>& info) {
                           return std::string(std::get<0>(info.param).name) + backdrop_suffix(std::get<1>(info.param)) +
                                  mode_suffix(std::get<2>(info.param));
                         });

}  // namespace
}  // namespace orveld
