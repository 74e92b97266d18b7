// The exchange: its prices, the refusals, what moves at a confirm and at a
// cancel with a person, a shop and a pile, the money on both sides, the
// trade skill gained, and the item census after every end.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "dialogue/trade_opening.h"
#include "economy/exchange.h"
#include "economy/ground_piles.h"
#include "economy/items.h"
#include "economy/trade_shops.h"
#include "inventory_fixture.h"
#include "world/selection.h"

namespace orveld {
namespace {

using test::equipment::kAxe;
using test::equipment::kGladius;

constexpr int32_t kPartner = 5;   // a villager of group 1
constexpr uint8_t kMap = 7;
constexpr uint8_t kMace = 5;      // price 510, 2200 grams
constexpr uint8_t kEndlessCoin = 32;
constexpr uint16_t kPileRow = 40, kPileCol = 41;

class ExchangeTest : public test::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    hero = 0;
    party_group = 0;
    groups[0].map = kMap;
    groups[1].first_member = kPartner;
    groups[1].member_count = 1;
    groups[1].map = kMap;
    characters[kPartner] = fixtures::make_character({.group = 1});
    villages[0] = fixtures::village_on(kMap, 1);
    villages[0].flags = VILLAGE_INDEPENDENT;
    selected_character = character_number(0);
    c().trade_skill = partner().trade_skill = 10;
  }

  static CharacterRecord& partner() { return characters[kPartner]; }

  // A fresh item record, its number.
  static uint16_t new_item(uint8_t item_class, uint8_t kind) {
    ItemRecord* item = allocate_item();
    *item = fixtures::item_of(item_class, kind);
    return item_number(*item);
  }
  static void give(CharacterRecord& holder, std::initializer_list<uint16_t> goods) {
    int32_t slot = 0;
    while (holder.backpack[slot] != 0) ++slot;
    for (const uint16_t item : goods) holder.backpack[slot++] = item;
  }
  // Moves an item from the goods to the offer of a side, as a click does,
  // and works out the offers' values as the screen does.
  static void offer(int32_t goods_list, uint16_t item) {
    auto& from = trade_lists[static_cast<size_t>(goods_list)];
    auto& to = trade_lists[static_cast<size_t>(goods_list + 1)];
    const auto at = std::find(from.begin(), from.end(), item);
    ASSERT_NE(at, from.end());
    *at = 0;
    *std::find(to.begin(), to.end(), uint16_t{0}) = item;
    update_offer_values();
  }
  static void update_offer_values() {
    const auto value = [](const auto& list) {
      int32_t sum = 0;
      for (const uint16_t item : list)
        if (item != 0) sum += get_item_price(items[item]);
      return sum;
    };
    hero_offer_value = value(trade_lists[1]);
    trader_offer_value = value(trade_lists[3]);
  }
  static std::vector<uint16_t> held(const CharacterRecord& holder) {
    std::vector<uint16_t> out;
    for (const uint16_t item : holder.backpack)
      if (item != 0) out.push_back(item);
    std::sort(out.begin(), out.end());
    return out;
  }
  void open_with_partner() {
    interlocutor = kPartner;
    open_trade();
  }
  GroundPileRecord& lay_pile(std::initializer_list<uint16_t> goods) {
    GroundPileRecord& pile = *append_pile(kPileRow, kPileCol);
    std::copy(goods.begin(), goods.end(), pile.items);
    return pile;
  }
};

// --- prices ---

struct PriceCase {
  const char* name;
  int16_t hero_skill, partner_skill;
  int32_t partner;  // exchange_partner; kExchangePile trades with a pile
  int32_t value, selling, buying;
};

class TradePriceTest : public ExchangeTest, public ::testing::WithParamInterface<PriceCase> {};

// The examples: 1.1 x 150 x 2/3 is 109.99999999999999 in double and 110 once
// held in single precision, which decides the truncation.
TEST_P(TradePriceTest, FollowsTheSinglePrecisionSteps) {
  const PriceCase& k = GetParam();
  c().trade_skill = k.hero_skill;
  partner().trade_skill = k.partner_skill;
  interlocutor = k.partner == kExchangePile ? kNoCharacter : kPartner;
  exchange_partner = k.partner;
  EXPECT_EQ(compute_selling_price(k.value), k.selling);
  EXPECT_EQ(compute_buying_price(k.value), k.buying);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, TradePriceTest,
    ::testing::Values(PriceCase{"IndependentShop", 60, 10, 3, 300, 110, 405},
                      PriceCase{"ShopOfAConqueredVillage", 60, 10, -3, 300, 165, 270},
                      PriceCase{"ValueOneSellsForOne", 10, 10, kExchangePerson, 1, 1, 1},
                      PriceCase{"ValueZeroStaysZero", 10, 10, kExchangePerson, 0, 0, 0},
                      PriceCase{"ANegativeProductCostsOne", 0, 600, kExchangePerson, 300, 1, 990},
                      PriceCase{"APileTakesTheValues", 60, 10, kExchangePile, 300, 300, 300}),
    [](const auto& info) { return std::string(info.param.name); });

// --- opening ---

TEST_F(ExchangeTest, AShopOffersItsStockAndAForeignShopOnlyArmourAndBeyond) {
  const uint16_t blade = new_item(ITEM_BLADE, kGladius), helmet = new_item(ITEM_HELMET, 41);
  villages[0].roles[ROLE_MERCHANT].holder = kPartner;
  villages[0].merchant_stock[0] = blade;
  villages[0].merchant_stock[3] = 9000;  // past the item table: nothing on sale
  villages[0].merchant_stock[5] = helmet;
  open_with_partner();
  EXPECT_EQ(exchange_partner, 3);
  EXPECT_EQ(trader_purse, 99999);
  EXPECT_EQ(trade_lists[2][0], blade);
  EXPECT_EQ(trade_lists[2][1], helmet);
  EXPECT_EQ(trade_lists[2][2], 0);
  EXPECT_EQ(open_panel, PANEL_TRADE);
  EXPECT_EQ(trade_screen_request, 1);

  villages[0].flags = VILLAGE_FOREIGN;  // and no longer independent
  open_with_partner();
  EXPECT_EQ(exchange_partner, -3);
  EXPECT_EQ(trade_lists[2][0], helmet);
  EXPECT_EQ(trade_lists[2][1], 0);
}

TEST_F(ExchangeTest, APersonOffersItsBackpackAndTheCoinAddsToTheHerosPurse) {
  const uint16_t axe = new_item(ITEM_AXE, kAxe);
  give(partner(), {axe});
  partner().money = 70;
  c().money = 5;
  give(c(), {new_item(ITEM_SPECIAL, kEndlessCoin), new_item(ITEM_SPECIAL, kEndlessCoin)});
  open_with_partner();
  EXPECT_EQ(exchange_partner, kExchangePerson);
  EXPECT_EQ(trader_purse, 70);
  EXPECT_EQ(hero_trade_purse, 25);
  EXPECT_EQ(trade_lists[2][0], axe);
  EXPECT_EQ(trade_lists[0][1], c().backpack[1]);
}

// --- refusals ---

struct RefusalCase {
  const char* name;
  int32_t accept;
  int32_t expected;
};

class ExchangeRefusalTest : public ExchangeTest, public ::testing::WithParamInterface<RefusalCase> {
 protected:
  // Each case sets up an exchange that its finish must refuse.
  void set_up(const std::string& name) {
    if (name == "ThirtyThreeItems") {
      for (int32_t i = 0; i < 31; ++i) give(c(), {new_item(ITEM_AXE, kAxe)});
      give(partner(), {new_item(ITEM_AXE, kAxe), new_item(ITEM_AXE, kAxe)});
      open_with_partner();
      offer(2, partner().backpack[0]);
      offer(2, partner().backpack[1]);
      hero_offer_money = 1000;
    } else if (name == "TooHeavy") {
      c().endurance = 0;  // 10 kg
      for (int32_t i = 0; i < 4; ++i) give(c(), {new_item(ITEM_AXE, kMace)});
      give(partner(), {new_item(ITEM_AXE, kMace)});
      open_with_partner();
      offer(2, partner().backpack[0]);
      hero_offer_money = 1000;
    } else if (name == "CancelTooHeavy") {
      for (int32_t i = 0; i < 5; ++i) give(c(), {new_item(ITEM_AXE, kMace)});
      open_with_partner();
      offer(0, c().backpack[0]);
      c().endurance = 0;  // weakened while the screen was open
    } else if (name == "OfferTooLow") {
      give(partner(), {new_item(ITEM_AXE, kMace)});
      open_with_partner();
      offer(2, partner().backpack[0]);
    } else if (name == "PileFull") {
      const uint16_t axe = new_item(ITEM_AXE, kAxe);
      give(c(), {axe});
      GroundPileRecord& pile = lay_pile({});
      for (int32_t j = 0; j < kPileItemSlots; ++j) pile.items[j] = new_item(ITEM_AXE, kAxe);
      open_pile_exchange(pile);
      offer(0, axe);
    } else if (name == "PartnersBackpackFull") {
      const uint16_t axe = new_item(ITEM_AXE, kAxe);
      give(c(), {axe});
      for (int32_t j = 0; j < kBackpackSlots; ++j) give(partner(), {new_item(ITEM_AXE, kAxe)});
      open_with_partner();
      offer(0, axe);
    }
  }
};

TEST_P(ExchangeRefusalTest, ChangesNothing) {
  const RefusalCase& k = GetParam();
  set_up(k.name);
  const auto lists = trade_lists;
  const CharacterRecord hero_before = c(), partner_before = partner();
  const GroundPileRecord pile_before = ground_piles[0];
  const int32_t purses[] = {hero_trade_purse, trader_purse, hero_offer_money, trader_offer_money};
  EXPECT_EQ(finish_exchange(k.accept), 0);
  EXPECT_EQ(exchange_refusal, k.expected);
  EXPECT_EQ(trade_lists, lists);
  const int32_t purses_after[] = {hero_trade_purse, trader_purse, hero_offer_money, trader_offer_money};
  EXPECT_TRUE(std::equal(std::begin(purses), std::end(purses), std::begin(purses_after)));
  EXPECT_EQ(std::memcmp(&c(), &hero_before, sizeof(CharacterRecord)), 0);
  EXPECT_EQ(std::memcmp(&partner(), &partner_before, sizeof(CharacterRecord)), 0);
  EXPECT_EQ(std::memcmp(&ground_piles[0], &pile_before, sizeof(GroundPileRecord)), 0);
  expect_census();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExchangeRefusalTest,
    ::testing::Values(RefusalCase{"ThirtyThreeItems", 1, EXCHANGE_REFUSED_NO_ROOM},
                      RefusalCase{"TooHeavy", 1, EXCHANGE_REFUSED_TOO_HEAVY},
                      RefusalCase{"CancelTooHeavy", 0, EXCHANGE_REFUSED_TOO_HEAVY},
                      RefusalCase{"OfferTooLow", 1, EXCHANGE_REFUSED_OFFER_TOO_LOW},
                      RefusalCase{"PileFull", 1, EXCHANGE_REFUSED_NO_ROOM},
                      RefusalCase{"PartnersBackpackFull", 1, EXCHANGE_REFUSED_NO_ROOM}),
    [](const auto& info) { return std::string(info.param.name); });

// --- a person ---

// The hero's axe and 100 money for the partner's mace: items change hands,
// the money moves from one purse to the other and the sum stays.
TEST_F(ExchangeTest, AnAcceptedTradeWithAPersonSwapsGoodsAndKeepsTheMoney) {
  const uint16_t axe = new_item(ITEM_AXE, kAxe), mace = new_item(ITEM_AXE, kMace);
  const uint16_t blade = new_item(ITEM_BLADE, kGladius);
  give(c(), {blade, axe});
  give(partner(), {mace});
  c().money = 1000;
  partner().money = 20;
  open_with_partner();
  offer(0, axe);
  offer(2, mace);
  hero_trade_purse -= 900;
  hero_offer_money = 900;
  const int32_t sum = c().money + partner().money;
  EXPECT_EQ(finish_exchange(1), 1);
  EXPECT_EQ(held(c()), (std::vector<uint16_t>{mace, blade}));
  EXPECT_EQ(c().backpack[0], mace);  // what was bought first
  EXPECT_EQ(held(partner()), std::vector<uint16_t>{axe});
  EXPECT_EQ(c().money, 100);
  EXPECT_EQ(c().money + partner().money, sum);
  expect_census();
}

// A cancel gives both sides back exactly what they had.
TEST_F(ExchangeTest, ACancelledTradeWithAPersonGivesEverythingBack) {
  const uint16_t axe = new_item(ITEM_AXE, kAxe), mace = new_item(ITEM_AXE, kMace);
  give(c(), {axe, new_item(ITEM_BLADE, kGladius)});
  give(partner(), {new_item(ITEM_BLADE, kGladius), mace});
  c().money = 50;
  partner().money = 60;
  const auto hero_goods = held(c()), partner_goods = held(partner());
  open_with_partner();
  offer(0, axe);
  offer(2, mace);
  hero_offer_money = 40;
  EXPECT_EQ(finish_exchange(0), 1);
  EXPECT_EQ(held(c()), hero_goods);
  EXPECT_EQ(held(partner()), partner_goods);
  EXPECT_EQ(c().money, 50);
  EXPECT_EQ(partner().money, 60);
  expect_census();
}

// The coin puts 10 on the table that the hero does not have: the partner
// gains it and the hero's money stops at 0. The coin creates that money.
TEST_F(ExchangeTest, TheEndlessCoinPaysWithMoneyTheHeroLacks) {
  give(c(), {new_item(ITEM_SPECIAL, kEndlessCoin)});
  c().money = 0;
  open_with_partner();
  hero_offer_money = hero_trade_purse;
  hero_trade_purse = 0;
  EXPECT_EQ(finish_exchange(1), 1);
  EXPECT_EQ(c().money, 0);
  EXPECT_EQ(partner().money, 10);
  expect_census();
}

// A selling price of 2048 raises both trade skills by 2, up to 100.
TEST_F(ExchangeTest, SellingRaisesBothTradeSkillsByOnePer1024) {
  interlocutor = kPartner;
  exchange_partner = kExchangePerson;
  hero_offer_value = 6144;  // a third: 2048
  EXPECT_EQ(compute_selling_price(hero_offer_value), 2048);
  EXPECT_EQ(finish_exchange(1), 1);
  EXPECT_EQ(c().trade_skill, 12);
  EXPECT_EQ(partner().trade_skill, 12);
  c().trade_skill = partner().trade_skill = 99;
  EXPECT_EQ(finish_exchange(1), 1);
  EXPECT_EQ(c().trade_skill, 100);
  EXPECT_EQ(partner().trade_skill, 100);
}

// --- a shop ---

// What the hero buys leaves the first stock slot holding it; what he sells
// is gone from the game. A shop's purse is not money of the world: it pays
// from nothing and what it is paid vanishes, so only the hero's money moves.
TEST_F(ExchangeTest, AShopLosesWhatItSellsAndWhatItBuysIsGone) {
  const uint16_t axe = new_item(ITEM_AXE, kAxe), mace = new_item(ITEM_AXE, kMace);
  give(c(), {axe});
  villages[0].roles[ROLE_SMITH].holder = kPartner;
  villages[0].smith_stock[4] = mace;
  villages[0].smith_stock[9] = new_item(ITEM_BLADE, kGladius);
  c().money = 2000;
  open_with_partner();
  ASSERT_EQ(exchange_partner, kSmithShop);
  offer(0, axe);
  offer(2, mace);
  const int32_t price = compute_buying_price(trader_offer_value) - compute_selling_price(hero_offer_value);
  hero_trade_purse -= price;
  hero_offer_money = price;
  EXPECT_EQ(finish_exchange(1), 1);
  EXPECT_EQ(+villages[0].smith_stock[4], 0);
  EXPECT_NE(+villages[0].smith_stock[9], 0);
  EXPECT_TRUE(is_item_free(items[axe]));
  EXPECT_EQ(held(c()), std::vector<uint16_t>{mace});
  EXPECT_EQ(c().money, 2000 - price);
  expect_census();
}

// The slots of every other village lie at odd addresses (a village record is
// 1205 bytes long): each shop of such a village lists its goods and gives up
// what it sells as any other, with no misaligned access (which the sanitizer
// build stops at).
TEST_F(ExchangeTest, EachShopOfAVillageAtAnOddIndexSellsFromItsSlots) {
  struct Case {
    VillageRole role;
    int32_t shop;
    void (*stock)(VillageRecord&, uint16_t);
  };
  const Case cases[] = {
      {ROLE_HEALER, kHealerShop, [](VillageRecord& v, uint16_t ware) { v.healer_slots[kHealerGoodsFirst + 5] = ware; }},
      {ROLE_MERCHANT, 3, [](VillageRecord& v, uint16_t ware) { v.merchant_stock[20] = ware; }},
      {ROLE_SMITH, kSmithShop, [](VillageRecord& v, uint16_t ware) { v.smith_stock[12] = ware; }},
  };
  c().money = 5000;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.shop);
    villages.fill(fixtures::unused_village());
    villages[1] = fixtures::village_on(kMap, 1);
    villages[1].flags = VILLAGE_INDEPENDENT;
    villages[1].roles[k.role].holder = kPartner;
    const uint16_t ware = new_item(ITEM_HELMET, 41);
    k.stock(villages[1], ware);
    open_with_partner();
    ASSERT_EQ(exchange_partner, k.shop);
    EXPECT_EQ(trade_lists[2][0], ware);
    EXPECT_EQ(trade_lists[2][1], 0);
    offer(2, ware);
    const int32_t price = compute_buying_price(trader_offer_value);
    hero_trade_purse -= price;
    hero_offer_money = price;
    EXPECT_EQ(finish_exchange(1), 1);
    const std::vector<uint16_t> left = shop_goods(villages[1], k.shop);
    EXPECT_EQ(std::count(left.begin(), left.end(), uint16_t{0}), std::ssize(left)) << "the ware left its slot";
    EXPECT_EQ(std::ranges::count(held(c()), ware), 1);
  }
  expect_census();
}

// --- a pile ---

TEST_F(ExchangeTest, APileTakesTheOfferAndIsRemovedWhenEmptied) {
  const uint16_t axe = new_item(ITEM_AXE, kAxe), blade = new_item(ITEM_BLADE, kGladius);
  const uint16_t mace = new_item(ITEM_AXE, kMace);
  give(c(), {axe});
  open_pile_exchange(lay_pile({blade, mace}));
  offer(0, axe);
  offer(2, blade);
  EXPECT_EQ(finish_exchange(1), 1);
  ASSERT_EQ(pile_count, 1);
  EXPECT_EQ(ground_piles[0].items[0], axe);  // the offer's slot, then the goods'
  EXPECT_EQ(ground_piles[0].items[1], mace);
  EXPECT_EQ(exchange_partner, kExchangePile);
  EXPECT_EQ(held(c()), std::vector<uint16_t>{blade});
  expect_census();

  open_pile_exchange(ground_piles[0]);
  offer(2, axe);
  offer(2, mace);
  EXPECT_EQ(finish_exchange(1), 1);
  EXPECT_EQ(pile_count, 0);
  EXPECT_EQ(exchange_partner, 0);
  EXPECT_EQ(held(c()), (std::vector<uint16_t>{axe, blade, mace}));
  expect_census();
}

// The pile is found by its cell: another pile taken before it shifts it
// down the table, and the exchange still ends on the right pile.
TEST_F(ExchangeTest, ThePileIsFoundByItsCellWhenOthersGo) {
  const uint16_t axe = new_item(ITEM_AXE, kAxe), blade = new_item(ITEM_BLADE, kGladius);
  const uint16_t other = new_item(ITEM_AXE, kAxe);
  append_pile(3, 3)->items[0] = other;
  give(c(), {axe});
  open_pile_exchange(lay_pile({blade}));
  offer(2, blade);
  remove_pile(ground_piles[0]);  // taken by someone else: the piles move down
  free_item(items[other]);
  EXPECT_EQ(finish_exchange(1), 1);
  EXPECT_EQ(pile_count, 0);
  EXPECT_EQ(held(c()), (std::vector<uint16_t>{axe, blade}));
  expect_census();
}

class PileGoneTest : public ExchangeTest, public ::testing::WithParamInterface<bool> {};

// A pile taken or changed while the screen was open: the confirm is a
// cancel, and nothing is left to trade with.
TEST_P(PileGoneTest, AConfirmIsACancel) {
  const bool gone = GetParam();
  const uint16_t axe = new_item(ITEM_AXE, kAxe), blade = new_item(ITEM_BLADE, kGladius);
  give(c(), {axe});
  GroundPileRecord& pile = lay_pile({blade});
  open_pile_exchange(pile);
  offer(0, axe);
  offer(2, blade);
  // Another member takes the blade: the pile goes, or stays with something
  // dropped on it.
  groups[0].member_count = 2;
  characters[1] = fixtures::make_character();
  give(characters[1], {blade});
  if (gone) {
    remove_pile(pile);
  } else {
    pile.items[0] = new_item(ITEM_AXE, kMace);
  }
  EXPECT_EQ(finish_exchange(1), 1);
  EXPECT_EQ(exchange_partner, 0);
  EXPECT_EQ(held(c()), std::vector<uint16_t>{axe});
  EXPECT_EQ(pile_count, gone ? 0 : 1);
  expect_census();
}

INSTANTIATE_TEST_SUITE_P(Cases, PileGoneTest, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Gone" : "Changed"); });

class PartnerChangedTest : public ExchangeTest, public ::testing::WithParamInterface<bool> {};

// The world stepped on under the screen: a person was given something, or
// the shop's offered piece went to someone else. The confirm is a cancel,
// and the partner keeps what it now holds.
TEST_P(PartnerChangedTest, AConfirmIsACancel) {
  const bool shop = GetParam();
  const uint16_t axe = new_item(ITEM_AXE, kAxe), mace = new_item(ITEM_AXE, kMace);
  give(c(), {axe});
  c().money = 1000;
  if (shop) {
    villages[0].roles[ROLE_MERCHANT].holder = kPartner;
    villages[0].merchant_stock[0] = mace;
  } else {
    give(partner(), {mace});
  }
  open_with_partner();
  offer(0, axe);
  offer(2, mace);
  hero_offer_money = 1000;
  hero_trade_purse = 0;
  groups[0].member_count = 2;
  characters[1] = fixtures::make_character();
  const uint16_t gift = new_item(ITEM_BLADE, kGladius);
  if (shop) {
    villages[0].merchant_stock[0] = 0;
    give(characters[1], {mace});
  } else {
    give(partner(), {gift});
  }
  const std::vector<uint16_t> partner_holds = held(partner());
  EXPECT_EQ(finish_exchange(1), 1);
  EXPECT_EQ(held(c()), std::vector<uint16_t>{axe});
  EXPECT_EQ(held(partner()), partner_holds);
  EXPECT_EQ(c().money, 1000);
  EXPECT_FALSE(is_item_free(items[axe]));
  if (shop) free_item(items[gift]);
  expect_census();
}

INSTANTIATE_TEST_SUITE_P(Cases, PartnerChangedTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Shop" : "Person"); });

// --- an exchange left open ---

TEST_F(ExchangeTest, AnExchangeLeftOpenIsCancelledWithEverythingBack) {
  const uint16_t axe = new_item(ITEM_AXE, kAxe), mace = new_item(ITEM_AXE, kMace);
  give(c(), {axe, new_item(ITEM_BLADE, kGladius)});
  give(partner(), {mace});
  const auto hero_goods = held(c()), partner_goods = held(partner());
  c().money = 30;
  open_with_partner();
  offer(0, axe);
  offer(2, mace);
  hero_offer_money = 30;
  cancel_open_exchange();
  EXPECT_EQ(open_panel, PANEL_NONE);
  EXPECT_EQ(held(c()), hero_goods);
  EXPECT_EQ(held(partner()), partner_goods);
  EXPECT_EQ(c().money, 30);
  expect_census();
  cancel_open_exchange();  // closed: nothing more happens
  EXPECT_EQ(held(c()), hero_goods);
}

// The trade passed to a member with a full backpack, the offer kept: what
// the backpack cannot take back lies on the ground at its feet.
TEST_F(ExchangeTest, ACancelBeyondTheBackpacksRoomLeavesTheRestOnTheGround) {
  groups[0].member_count = 2;
  characters[1] = fixtures::make_character({.row = 20, .col = 21, .endurance = 30});
  for (int32_t j = 0; j < kBackpackSlots; ++j) give(characters[1], {new_item(ITEM_AXE, kAxe)});
  const uint16_t blade = new_item(ITEM_BLADE, kGladius);
  give(c(), {blade});
  open_with_partner();
  offer(0, blade);
  c().backpack[0] = 0;  // the offer left the hero's backpack at the switch
  selected_character = character_number(1);
  trade_lists[0] = {};
  std::copy(std::begin(characters[1].backpack), std::end(characters[1].backpack), trade_lists[0].begin());
  cancel_open_exchange();
  EXPECT_EQ(held(characters[1]).size(), static_cast<size_t>(kBackpackSlots));
  EXPECT_EQ(characters[1].backpack[0], blade);
  ASSERT_EQ(pile_count, 1);
  EXPECT_EQ(ground_piles[0].row, 20);
  EXPECT_NE(ground_piles[0].items[0], 0);
  expect_census();
}

// --- a side dies while the screen is open ---

constexpr int32_t kTrader = 1;  // a party member other than the hero

struct DeathCase {
  const char* name;
  int32_t dead;
  int32_t accept;  // the button clicked afterwards, while the screen shows
  bool pile;       // the member trades with the pile it stands on
};

class SideDiesTest : public ExchangeTest, public ::testing::WithParamInterface<DeathCase> {};

// The world steps on under the trade screen, and a side of the exchange
// falls: its backpack drops into a pile. The exchange is cancelled first,
// so no end of it fills the backpack again from the trade lists, and every
// item is held once.
TEST_P(SideDiesTest, CancelsTheExchangeBeforeTheLootDrops) {
  const DeathCase& k = GetParam();
  groups[0].member_count = 2;
  characters[kTrader] = fixtures::make_character({.row = kPileRow, .col = kPileCol, .endurance = 30});
  const uint16_t axe = new_item(ITEM_AXE, kAxe), blade = new_item(ITEM_BLADE, kGladius);
  const uint16_t mace = new_item(ITEM_AXE, kMace);
  give(characters[kTrader], {axe, blade});
  partner().row = kPileRow + 4;
  partner().col = kPileCol;
  selected_character = character_number(kTrader);
  if (k.pile) {
    open_pile_exchange(lay_pile({mace}));
  } else {
    give(partner(), {mace});
    open_with_partner();
  }
  offer(0, axe);
  offer(2, mace);
  hero_offer_money = 5000;  // enough for the mace: a confirm goes through
  characters[k.dead].hit_points = 0;
  drop_character_loot(k.dead, 0, 0);
  EXPECT_EQ(open_panel, PANEL_NONE);
  EXPECT_NE(pile_requests & PILE_REQUEST_EXCHANGE_CANCELLED, 0);
  EXPECT_EQ(trade_screen_request, 0) << "an exchange cancelled in the step it opened is not drawn";
  // The buttons answer only while the trade screen is shown.
  if (open_panel == PANEL_TRADE) finish_exchange(k.accept);
  expect_census();
  const GroundPileRecord* loot = find_pile_at(characters[k.dead].row, characters[k.dead].col);
  ASSERT_NE(loot, nullptr);
  EXPECT_EQ(held(characters[k.dead]), std::vector<uint16_t>{});
  EXPECT_NE(std::find(std::begin(loot->items), std::end(loot->items), k.dead == kTrader ? axe : mace),
            std::end(loot->items));
}

INSTANTIATE_TEST_SUITE_P(Cases, SideDiesTest,
                         ::testing::Values(DeathCase{"TraderThenCancel", kTrader, 0, false},
                                           DeathCase{"TraderThenConfirm", kTrader, 1, false},
                                           DeathCase{"TraderOnThePileThenConfirm", kTrader, 1, true},
                                           DeathCase{"PartnerThenConfirm", kPartner, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- opened by a pick-up ---

TEST_F(ExchangeTest, APileBiggerThanTheBagOpensItsExchange) {
  for (int32_t j = 0; j < kBackpackSlots - 1; ++j) give(c(), {new_item(ITEM_AXE, kAxe)});
  c().row = kPileRow;
  c().col = kPileCol;
  const uint16_t first = new_item(ITEM_BLADE, kGladius), second = new_item(ITEM_BLADE, kGladius);
  lay_pile({first, second});
  pick_up_pile(0);
  EXPECT_EQ(open_panel, PANEL_TRADE);
  EXPECT_EQ(trade_screen_request, 1);
  EXPECT_EQ(exchange_partner, kExchangePile);
  EXPECT_EQ(interlocutor, kNoCharacter);
  EXPECT_EQ(trade_lists[0][0], first);  // the first went into the bag
  EXPECT_EQ(trade_lists[2][0], second);
  EXPECT_EQ(trade_lists[2][1], 0);
  EXPECT_EQ(exchange_pile(), &ground_piles[0]);
  expect_census();
}

}  // namespace
}  // namespace orveld
