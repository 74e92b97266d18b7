// The hand holds an item of the trading member while the trade screen is
// open: an exchange opened in a world step does so whatever the hand holds.
// However the screen opened and however it closes, and wherever the held
// item goes back meanwhile, every item is held once at the end.

#include <gtest/gtest.h>

#include <string>

#include "dialogue/trade_opening.h"
#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "economy/ground_piles.h"
#include "economy/hand.h"
#include "economy/items.h"
#include "fixtures/item_census.h"
#include "fixtures/records.h"
#include "interface/hand_taking.h"
#include "interface/held_item.h"
#include "interface/hotspot_codes.h"
#include "interface/left_click_parts.h"
#include "interface/mouse_command_parts.h"
#include "interface/trade_screen.h"
#include "shell/game_tick.h"
#include "shell/screen_states.h"
#include "game_keys.h"
#include "shell_fixture.h"
#include "world/party.h"
#include "world/selection.h"
#include "world/village_roles.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr uint8_t kMap = 2;
constexpr int32_t kHero = 0, kTrader = 1, kVillager = 4;
constexpr uint16_t kRow = 40, kCol = 22;
constexpr uint16_t kBlade = 7, kHelmet = 9, kAxe = 8, kMace = 10, kShield = 11;

enum class Opening { Pile, Person, Member, Shop };

struct Closing {
  const char* name;
  void (*close)();
};

void cancel_button() { click_exchange_button(0); }
void ok_button() { click_exchange_button(1); }
void map_change() {
  pending_map_change = current_map;
  run_game_tick();
}
void dies(int32_t character) {
  characters[character].hit_points = 0;
  characters[character].action = ACTION_DIE;
  drop_character_loot(character, 0, 0);
}
void trader_dies() { dies(kTrader); }
// A pile cannot die: with a pile it is the trader who falls.
void partner_dies() { dies(interlocutor == kNoCharacter ? kTrader : interlocutor); }
// A right click gives the held item back to its owner, under the screen.
void right_click() { serve_right_click(HOT_NOTHING); }
void returned_then_ok() {
  right_click();
  ok_button();
}
void returned_then_escape() {
  right_click();
  test::escape_in_a_tick();
}
// A click on the owner's portrait tries the item on it; a helmet is of no
// use there, so it goes back.
void tried_on_its_owner_then_cancel() {
  click_portrait(kTrader);
  cancel_button();
}

const Closing kClosings[] = {
    {"Escape", test::escape_in_a_tick},
    {"CancelButton", cancel_button},
    {"OkButton", ok_button},
    {"MapChange", map_change},
    {"TraderDies", trader_dies},
    {"PartnerDies", partner_dies},
    {"ReturnedThenOk", returned_then_ok},
    {"ReturnedThenEscape", returned_then_escape},
    {"TriedOnItsOwnerThenCancel", tried_on_its_owner_then_cancel},
};

// A party of two on its map (the hero with a shield, the trading member with
// a blade and a helmet) and a villager beside them.
class TradeScene : public test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    screen_state = SCREEN_GAME;
    items.fill(fixtures::item_of(ITEM_FREE, 0));
    items[kBlade] = fixtures::item_of(ITEM_BLADE, 0);
    items[kHelmet] = fixtures::item_of(ITEM_HELMET, 0);
    items[kShield] = fixtures::item_of(ITEM_SHIELD, 0);
    hero = kHero;
    party_group = 0;
    current_map = kMap;
    groups[0] = fixtures::party_group_record(2, kRow, kCol, kMap);
    groups[1] = fixtures::party_group_record(1, 0, 0, kMap);
    groups[1].first_member = kVillager;
    characters[kHero] = fixtures::make_character({.row = kRow, .col = kCol - 2, .endurance = 30});
    characters[kHero].backpack[0] = kShield;
    characters[kTrader] = fixtures::make_character({.row = kRow, .col = kCol, .endurance = 30});
    characters[kTrader].backpack[0] = kBlade;
    characters[kTrader].backpack[1] = kHelmet;
    characters[kVillager] = fixtures::make_character({.group = 1, .row = kRow + 4, .col = kCol});
    selected_character = character_number(kTrader);
  }

  void open(Opening opening) {
    switch (opening) {
      case Opening::Pile: {
        GroundPileRecord& pile = *append_pile(kRow, kCol);
        items[kMace] = fixtures::item_of(ITEM_AXE, 5);
        pile.items[0] = kMace;
        open_pile_exchange(pile);
        return;
      }
      case Opening::Person:
        items[kAxe] = fixtures::item_of(ITEM_AXE, 3);
        characters[kVillager].backpack[0] = kAxe;
        interlocutor = kVillager;
        break;
      case Opening::Member:
        interlocutor = kHero;
        break;
      case Opening::Shop:
        villages[0] = fixtures::village_on(kMap, 1);
        villages[0].flags = VILLAGE_INDEPENDENT;
        villages[0].roles[ROLE_MERCHANT].holder = kVillager;
        items[kAxe] = fixtures::item_of(ITEM_AXE, 3);
        villages[0].merchant_stock[0] = kAxe;
        interlocutor = kVillager;
        break;
    }
    open_trade();
  }
};

class TradeWithHeldItem : public TradeScene,
                          public ::testing::WithParamInterface<std::tuple<Opening, Closing>> {};

TEST_P(TradeWithHeldItem, EveryItemIsHeldOnceAfterTheScreenCloses) {
  const auto& [opening, closing] = GetParam();
  // The helmet is in the hand before the exchange opens.
  take_backpack_item_into_hand(kTrader, kHelmet);
  ASSERT_TRUE(hand_holds_item());
  open(opening);
  ASSERT_EQ(open_panel, PANEL_TRADE);
  serve_trade_screen_request();
  click_trade_row_slot(0, 0);  // the blade is offered
  ASSERT_EQ(trade_lists[1][0], kBlade);
  ASSERT_EQ(fixtures::item_census_faults({kHelmet}), "");

  closing.close();
  // The hand lets go of whatever it still holds, and a screen that is
  // still open (a deal goes on after a confirm) is cancelled.
  if (hand_holds_item()) {
    EXPECT_EQ(fixtures::item_census_faults({held_item}), "");
    return_held_item(1);
  }
  if (open_panel == PANEL_TRADE) cancel_button();
  ASSERT_FALSE(hand_holds_item());
  ASSERT_NE(open_panel, PANEL_TRADE);
  EXPECT_EQ(fixtures::item_census_faults(), "");
}

std::string way_name(const ::testing::TestParamInfo<std::tuple<Opening, Closing>>& info) {
  static const char* const kOpenings[] = {"Pile", "Person", "Member", "Shop"};
  return std::string(kOpenings[static_cast<int>(std::get<0>(info.param))]) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Ways, TradeWithHeldItem,
                         ::testing::Combine(::testing::Values(Opening::Pile, Opening::Person, Opening::Member,
                                                              Opening::Shop),
                                            ::testing::ValuesIn(kClosings)),
                         way_name);

// The trading member falls while the hand holds its helmet: the exchange is
// cancelled and its loot drops; the helmet, let go, joins the loot rather
// than the corpse's backpack, which goes with the corpse.
TEST_F(TradeScene, TheHeldItemOfAFallenTraderGoesToItsLoot) {
  take_backpack_item_into_hand(kTrader, kHelmet);
  open(Opening::Person);
  trader_dies();
  ASSERT_NE(open_panel, PANEL_TRADE);
  right_click();
  EXPECT_FALSE(hand_holds_item());
  const GroundPileRecord* loot = find_pile_at(kRow, kCol);
  ASSERT_NE(loot, nullptr);
  const uint16_t first = loot->items[0], second = loot->items[1];
  EXPECT_EQ(first, kBlade);
  EXPECT_EQ(second, kHelmet);
  for (const uint16_t item : backpack_items(characters[kTrader])) EXPECT_EQ(item, 0);
  EXPECT_EQ(fixtures::item_census_faults(), "");
}

class ItemGivenToTheTrader : public TradeScene, public ::testing::WithParamInterface<int32_t> {};

// A member given the held item while it trades finds it among its goods on
// the screen, and keeps it whichever button ends the exchange.
TEST_P(ItemGivenToTheTrader, JoinsItsGoodsAndStaysInItsBackpack) {
  take_backpack_item_into_hand(kHero, kShield);
  open(Opening::Person);
  click_portrait(kTrader);
  EXPECT_FALSE(hand_holds_item());
  EXPECT_EQ(trade_lists[0][0], kShield);
  click_exchange_button(GetParam());
  if (open_panel == PANEL_TRADE) cancel_button();
  const uint16_t first = characters[kTrader].backpack[0];
  EXPECT_EQ(first, kShield);
  EXPECT_EQ(fixtures::item_census_faults(), "");
}

INSTANTIATE_TEST_SUITE_P(Buttons, ItemGivenToTheTrader, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "Ok" : "Cancel"; });

// The great magnet, used by the trading member on itself, pulls the
// villager's axe into its backpack: the axe joins its goods as well, so the
// end of the exchange keeps it.
TEST_F(TradeScene, WhatAMagnetPullsIntoTheTradersBackpackJoinsItsGoods) {
  constexpr uint8_t kGreatMagnet = 13;
  constexpr uint16_t kMagnet = 12;
  items[kMagnet] = fixtures::item_of(ITEM_SPECIAL, kGreatMagnet);
  characters[kTrader].backpack[2] = kMagnet;
  take_backpack_item_into_hand(kTrader, kMagnet);
  items[kAxe] = fixtures::item_of(ITEM_AXE, 3);
  characters[kVillager].backpack[0] = kAxe;
  open(Opening::Member);
  click_portrait(kTrader);
  EXPECT_EQ(trade_lists[0][0], kAxe);
  if (hand_holds_item()) return_held_item(1);
  cancel_button();
  const uint16_t first = characters[kTrader].backpack[0];
  EXPECT_EQ(first, kAxe);
  EXPECT_EQ(fixtures::item_census_faults(), "");
}

}  // namespace
}  // namespace orveld
