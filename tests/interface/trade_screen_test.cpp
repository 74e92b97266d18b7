// The trade screen's drawing: the money balanced on every drawing, the
// offers' values, the rows with their arrows and wrapping window, and the
// redraw a pressed arrow asks for.

#include <gtest/gtest.h>

#include <vector>

#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "economy/items.h"
#include "fixtures/records.h"
#include "fixtures/rle_sprite_writer.h"
#include "fixtures/world_builders.h"
#include "graphics/display_device.h"
#include "graphics/draw_queues.h"
#include "interface/button_rects.h"
#include "interface/side_panel.h"
#include "interface/trade_screen.h"
#include "services/redraw_requests.h"
#include "test_support.h"
#include "world/selection.h"
#include "world/view.h"

namespace orveld {
namespace {

constexpr int32_t kPartner = 3;

class TradeScreenTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    apply_screen_layout(kScreenLayouts[0]);
    characters[0] = fixtures::make_character();
    characters[kPartner] = fixtures::make_character();
    // A shop of a conquered village with skills alike: it buys at half the
    // value and sells at the value, so prices come out exact.
    interlocutor = kPartner;
    exchange_partner = -3;
  }
  static void table(int32_t hero_purse, int32_t hero_money, int32_t partner_purse, int32_t partner_money) {
    hero_trade_purse = hero_purse;
    hero_offer_money = hero_money;
    trader_purse = partner_purse;
    trader_offer_money = partner_money;
  }
  // Offer values whose prices come to `give_price` and `take_price`.
  static void goods_worth(int32_t give_price, int32_t take_price) {
    hero_offer_value = give_price * 2;
    trader_offer_value = take_price;
    ASSERT_EQ(compute_selling_price(hero_offer_value), give_price);
    ASSERT_EQ(compute_buying_price(trader_offer_value), take_price);
  }
};

struct BalanceCase {
  const char* name;
  int32_t give_price, take_price;
  int32_t hero_purse, hero_money, partner_purse, partner_money;
  int32_t hero_money_after, partner_money_after;
};

class TradeBalanceTest : public TradeScreenTest, public ::testing::WithParamInterface<BalanceCase> {};

// The side that gives more takes its own money back first, then the other
// adds; each purse and its money on the table keep their sum.
TEST_P(TradeBalanceTest, MovesMoneyUntilTheValuesMatchOrAPurseIsEmpty) {
  const BalanceCase& k = GetParam();
  goods_worth(k.give_price, k.take_price);
  table(k.hero_purse, k.hero_money, k.partner_purse, k.partner_money);
  balance_trade_money();
  EXPECT_EQ(hero_offer_money, k.hero_money_after);
  EXPECT_EQ(trader_offer_money, k.partner_money_after);
  EXPECT_EQ(hero_trade_purse + hero_offer_money, k.hero_purse + k.hero_money);
  EXPECT_EQ(trader_purse + trader_offer_money, k.partner_purse + k.partner_money);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TradeBalanceTest,
    ::testing::Values(
        // 30 and 10 money against 35: five units go back to the hero.
        BalanceCase{"HeroTakesBackFive", 30, 35, 0, 10, 0, 0, 5, 0},
        // 30 against 25 with a purse of 3: the partner adds all 3, 28 < 30.
        BalanceCase{"PartnersPurseRunsDry", 30, 25, 0, 0, 3, 0, 0, 3},
        BalanceCase{"PartnerTakesBackThenHeroAdds", 10, 30, 100, 0, 50, 8, 20, 0},
        BalanceCase{"HerosPurseRunsDry", 10, 30, 4, 0, 50, 0, 4, 0},
        // A purse below 0 never reaches 0: the hero offers money he lacks.
        BalanceCase{"ANegativePurseOffersWhatItLacks", 0, 30, -5, 0, 0, 0, 30, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TradeScreenTest, APileIsNeverBalanced) {
  interlocutor = kNoCharacter;
  exchange_partner = kExchangePile;
  hero_offer_value = 30;
  trader_offer_value = 10;
  table(100, 5, 0, 0);
  balance_trade_money();
  EXPECT_EQ(hero_offer_money, 5);
  EXPECT_EQ(hero_trade_purse, 100);
}

// Drawing works out the offers' values from the lists and balances.
TEST_F(TradeScreenTest, DrawingWorksOutTheOffersAndBalances) {
  items[10] = fixtures::item_of(ITEM_AXE, 5);  // price 510
  items[11] = fixtures::item_of(ITEM_BLADE, 0);  // price 80
  trade_lists[1][4] = 11;
  trade_lists[3][0] = 10;
  table(1000, 0, 0, 0);
  draw_trade_screen(0);
  EXPECT_EQ(open_panel, PANEL_TRADE);
  EXPECT_EQ(hero_offer_value, 80);
  EXPECT_EQ(trader_offer_value, 510);
  EXPECT_EQ(hero_offer_money, 510 - 40);
  EXPECT_EQ(redraw_flags & REDRAW_TRADE, 0);
}

// Each picture of the rows is known by its own picture: arrows released and
// pressed, the slot, an icon.
class TradeRowsTest : public TradeScreenTest {
 protected:
  void SetUp() override {
    TradeScreenTest::SetUp();
    strip_arrow_height = 30;
    strip_slot_width = 12;
    give(IMAGE_STRIP_SLOT, 12, 20);
    for (int32_t slot = IMAGE_STRIP_LEFT_ARROW; slot <= IMAGE_STRIP_RIGHT_ARROW + 1; ++slot) give(slot, 8, 30);
    items[40] = fixtures::item_of(ITEM_AXE, 3);
    icon_ = get_item_icon_slot();
    give(icon_, 6, 6);
  }
  void give(int32_t slot, int32_t w, int32_t h) {
    fixtures::give_interface_picture(pictures_, slot, fixtures::solid_rle8_picture(w, h, 1));
  }
  static int32_t get_item_icon_slot() { return find_kind_row(items[40]).icon(); }
  // The queued image commands showing a picture slot.
  std::vector<Point> placed(int32_t slot) const {
    std::vector<Point> at;
    const uint8_t* sprite = interface_image(slot).sprite;
    for (int32_t i = 0; i < draw_queue_b_count; ++i)
      if (draw_queue_b[i].image == sprite) at.push_back({draw_queue_b[i].x, draw_queue_b[i].y});
    return at;
  }
  fixtures::WorldPictures pictures_;
  int32_t icon_ = 0;
};

// Arrow +3: only list 2's right arrow pressed, and released next tick.
TEST_F(TradeRowsTest, APressedArrowShowsOnItsListAndAsksForARedraw) {
  draw_trade_screen(3);
  EXPECT_EQ(redraw_flags & REDRAW_TRADE, REDRAW_TRADE);
  const LayoutRect& row = trade_row_rects[2].layout[0];
  // The right arrow stands after the five slots, at the slots' height.
  const Point pressed{row.x0 + 8 + 5 * 12, row.y0 + (30 - 20) / 2};
  ASSERT_EQ(placed(IMAGE_STRIP_RIGHT_ARROW + 1).size(), 1u);
  EXPECT_EQ(placed(IMAGE_STRIP_RIGHT_ARROW + 1)[0].x, pressed.x);
  EXPECT_EQ(placed(IMAGE_STRIP_RIGHT_ARROW + 1)[0].y, pressed.y);
  EXPECT_EQ(placed(IMAGE_STRIP_RIGHT_ARROW).size(), 3u);
  EXPECT_EQ(placed(IMAGE_STRIP_LEFT_ARROW).size(), 4u);
  EXPECT_TRUE(placed(IMAGE_STRIP_LEFT_ARROW + 1).empty());
  EXPECT_EQ(placed(IMAGE_STRIP_SLOT).size(), 20u);
}

// A window from slot 30 shows slots 30, 31, 0, 1 and 2; six slots at 800 x 600.
TEST_F(TradeRowsTest, AWindowPastTheLastSlotGoesOnFromTheFirst) {
  trade_lists[0][0] = 40;
  trade_lists[0][31] = 40;
  trade_list_scroll[0] = 30;
  draw_trade_screen(0);
  const LayoutRect& row = trade_row_rects[0].layout[0];
  const int32_t slots_x = row.x0 + 8, icon_y = row.y0 + (30 - 20) / 2 + (30 + 1 - 6) / 2;
  const std::vector<Point> icons = placed(icon_);
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0].x, slots_x + 1 * 12 + (12 + 1 - 6) / 2);  // slot 31
  EXPECT_EQ(icons[1].x, slots_x + 2 * 12 + (12 + 1 - 6) / 2);  // slot 0
  EXPECT_EQ(icons[0].y, icon_y);

  set_display_mode(DISPLAY_MODE_800X600);
  clear_draw_queues();
  draw_trade_screen(0);
  EXPECT_EQ(placed(IMAGE_STRIP_SLOT).size(), 24u);
}

// A drawing takes the place of one queued earlier in the frame, pressed arrow
// and all: with four full rows two screens would not fit a queue of 100.
// What others queued stays.
TEST_F(TradeRowsTest, TheQueuesHoldOneScreenHoweverOftenItIsDrawn) {
  for (auto& list : trade_lists) list.fill(40);
  for (const int32_t mode : {DISPLAY_MODE_640X480, DISPLAY_MODE_800X600}) {
    SCOPED_TRACE(mode);
    set_display_mode(mode);
    clear_draw_queues();
    queue_image_command(nullptr, nullptr, {0, 0}, {0, 0, 0, 0});
    queue_text_command("kept", nullptr, {0, 0}, {0, 0, 0, 0});
    draw_trade_screen(0);
    const int32_t images = draw_queue_b_count, texts = draw_queue_c_count;
    draw_trade_screen(-1);
    draw_trade_screen(0);
    EXPECT_EQ(draw_queue_b_count, images);
    EXPECT_EQ(draw_queue_c_count, texts);
    EXPECT_TRUE(placed(IMAGE_STRIP_LEFT_ARROW + 1).empty()) << "the earlier pressed arrow is still queued";
    EXPECT_EQ(placed(icon_).size(), 4u * (mode == DISPLAY_MODE_640X480 ? 5 : 6));
    EXPECT_EQ(draw_queue_b[0].image, nullptr) << "another's image went";
    EXPECT_STREQ(static_cast<const char*>(draw_queue_c[0].image), "kept");
  }
}

}  // namespace
}  // namespace orveld
