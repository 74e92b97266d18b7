// The sample world's trade run (sample_trade_run.script), played in process:
// after each step of the trade with the merchant, the hero's money and
// backpack and the shop's stock are where the step says.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "economy/items.h"
#include "economy/trade_shops.h"
#include "interface/panels.h"
#include "services/shutdown_request.h"
#include "shell/entry_point.h"
#include "tools/sample_run_fixture.h"
#include "world/selection.h"
#include "world/village_roles.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// The merchant's shop index: the test reads the shop's goods with it and expects both the
// merchant's village role and the exchange partner to equal it.
constexpr int32_t kMerchantShop = 3;

// What a step of the run leaves behind.
struct Seen {
  // open_panel as a plain int, so a stage can tell the open trade screen from the closed one after
  // the cancel.
  int32_t panel = -1;
  int32_t money = -1;
  std::vector<uint16_t> backpack;  // the hero's, in slot order
  // Stays empty unless the trade panel is open, since look only fills it then.
  std::vector<uint16_t> offered;   // the merchant's offer (list 3)
  // Each is true when the merchant's goods hold that piece exactly once; both stay false while
  // village_of finds no village for the merchant.
  bool sword_in_stock = false, shield_in_stock = false;
};

// Compares every field, so the stage vectors compare with EXPECT_EQ and a mismatch prints through
// the operator below.
bool operator==(const Seen& a, const Seen& b) {
  return a.panel == b.panel && a.money == b.money && a.backpack == b.backpack && a.offered == b.offered &&
         a.sword_in_stock == b.sword_in_stock && a.shield_in_stock == b.shield_in_stock;
}

std::ostream& operator<<(std::ostream& out, const Seen& s) {
  out << "panel " << s.panel << ", money " << s.money << ", backpack";
  for (uint16_t i : s.backpack) out << ' ' << i;
  out << ", offered";
  for (uint16_t i : s.offered) out << ' ' << i;
  return out << ", sword " << s.sword_in_stock << ", shield " << s.shield_in_stock;
}

// Drops empty slots (item 0) and keeps the rest in order, so slots {torch, 0, balm} give {torch,
// balm}.
std::vector<uint16_t> filled(std::span<const uint16_t> slots) {
  std::vector<uint16_t> out;
  for (uint16_t i : slots)
    if (i != 0) out.push_back(i);
  return out;
}

using SampleTradeRun = test::SampleRunTest;

TEST_F(SampleTradeRun, TheHeroBuysSellsIsRefusedAndCancels) {
  schedule_sample_run(260, "sample_trade_run");
  uint16_t torch = 0, balm = 0, sword = 0, shield = 0;
  // The -1 and 0 starting values make the ASSERTs after the run fail if tick 138 never set them.
  int32_t sword_price = 0, balm_price = 0, shield_price = 0, partner = 0, merchant = -1;
  int32_t refusal = -1, balm_class = -1;
  std::vector<std::pair<uint32_t, Seen>> seen;
  const auto look = [&] {
    Seen s{static_cast<int32_t>(open_panel), characters[hero].money, filled(characters[hero].backpack), {}};
    if (open_panel == PANEL_TRADE) s.offered = filled(trade_lists[3]);
    VillageRecord* v = village_of(merchant);
    if (v != nullptr) {
      const std::vector<uint16_t> stock = shop_goods(*v, kMerchantShop);
      s.sword_in_stock = std::ranges::count(stock, sword) == 1;
      s.shield_in_stock = std::ranges::count(stock, shield) == 1;
    }
    return s;
  };
  // One tick after each step of the script; look is recorded at each of these eight.
  const std::vector<uint32_t> stages = {138, 146, 154, 162, 170, 178, 186, 194};
  backend.set_tick_observer([&](uint32_t tick) {
    // This block runs before the look at the end of the same call, so the first stage already
    // knows the merchant, sword and shield.
    if (tick == 138) {
      // The shop as it opened: the third and fourth pieces are what the
      // run buys and is refused.
      merchant = interlocutor;
      partner = exchange_partner;
      torch = characters[hero].backpack[0];
      balm = characters[hero].backpack[1];
      sword = trade_lists[2][2];
      shield = trade_lists[2][3];
      // What the hero would pay for each ware and be paid for the balm, from each item's own
      // price.
      sword_price = compute_buying_price(get_item_price(items[sword]));
      shield_price = compute_buying_price(get_item_price(items[shield]));
      balm_price = compute_selling_price(get_item_price(items[balm]));
    }
    // Read at the refused offer, before the cancel at the last stage.
    if (tick == 186) refusal = exchange_refusal;
    if (tick == 194) balm_class = items[balm].item_class;
    if (std::ranges::count(stages, tick) == 1) seen.emplace_back(tick, look());
  });
  EXPECT_EQ(WinMain(0, 0, "", 1), 1);
  EXPECT_STREQ(fatal_message, "");
  // 206 is below the 260-tick limit, so the script's own exit ends the game.
  EXPECT_EQ(backend.ticks_sent(), 206u) << "Exit in the menu ends the run";
  ASSERT_GE(merchant, 0);
  EXPECT_EQ(get_village_role(merchant), kMerchantShop) << "the talk was with the merchant at his post";
  EXPECT_EQ(partner, kMerchantShop) << "an independent village's shop";
  ASSERT_NE(sword, 0);
  ASSERT_NE(shield, 0);
  // The purse pays for the sword and, with the balm's price, still falls
  // short of the shield.
  constexpr int32_t kPurse = 50;
  ASSERT_GT(sword_price, 0);
  ASSERT_LE(sword_price, kPurse);
  ASSERT_GT(balm_price, 0);
  // For example, a sword at 30 and a balm fetching 5 leave 50 - 30 + 5 = 25, so the shield must
  // cost more than 25.
  ASSERT_GT(shield_price, kPurse - sword_price + balm_price);
  const int32_t bought = kPurse - sword_price, sold = bought + balm_price;
  // The sword enters the offer, then the backpack, where it shows first in slot order; the balm
  // leaves on the sale; the shield is offered, refused and still offered; cancelling closes the
  // panel and empties the offer.
  const std::vector<std::pair<uint32_t, Seen>> expected = {
      {138, {PANEL_TRADE, kPurse, {torch, balm}, {}, true, true}},
      {146, {PANEL_TRADE, kPurse, {torch, balm}, {sword}, true, true}},
      {154, {PANEL_TRADE, bought, {sword, torch, balm}, {}, false, true}},
      {162, {PANEL_TRADE, bought, {sword, torch, balm}, {}, false, true}},
      {170, {PANEL_TRADE, sold, {sword, torch}, {}, false, true}},
      {178, {PANEL_TRADE, sold, {sword, torch}, {shield}, false, true}},
      {186, {PANEL_TRADE, sold, {sword, torch}, {shield}, false, true}},
      {194, {PANEL_NONE, sold, {sword, torch}, {}, false, true}},
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(refusal, EXCHANGE_REFUSED_OFFER_TOO_LOW);
  EXPECT_EQ(balm_class, ITEM_FREE) << "what a shop buys leaves the game";
}

}  // namespace
}  // namespace orveld
