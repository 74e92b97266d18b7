// Ground piles: putting an item down, taking a pile by walking onto it, the
// stored record a taken pile leaves behind, and storing the piles of the map
// being left.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "economy/ground_piles.h"
#include "economy/items.h"
#include "economy/money_flows.h"
#include "fixtures/records.h"
#include "item_fixtures.h"
#include "test_support.h"
#include "world/cell_grid.h"
#include "world/geometry.h"
#include "world/selection.h"
#include "world/world_step.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

using test::equipment::kGladius;
using test::equipment::kLeatherArmour;

constexpr Cell kCell{100, 51};
constexpr uint8_t kGroundNut = 1;
constexpr uint8_t kWhiteRoot = 2;

// Pictures measured by their slot, so that the halves show.
PictureSize slot_sized(int32_t slot) { return {slot % 10 + 20, slot % 7 + 10}; }

class GroundPileTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    real_measure = set_pile_picture_measure(slot_sized);
    items.fill(fixtures::item_of(ITEM_FREE, 0));
    hero = 0;
    characters[0] = fixtures::make_character({.row = 10, .col = 10});
  }
  void TearDown() override {
    set_pile_picture_measure(real_measure);
    GameTest::TearDown();
  }

  // A new item record of a class and kind; its number.
  static uint16_t new_item(uint8_t item_class, uint8_t kind) {
    ItemRecord* item = allocate_item();
    item->item_class = item_class;
    item->kind = kind;
    return item_number(*item);
  }
  // A character of the party standing on a cell.
  static CharacterRecord& stand_on(int32_t index, Cell cell) {
    characters[index] = fixtures::make_character({.row = static_cast<uint16_t>(cell.row),
                                                  .col = static_cast<uint16_t>(cell.col)});
    return characters[index];
  }
  // A visible pile copied from a stored record, as a map load shows it.
  static GroundPileRecord& show_stored(int16_t stored_index) {
    GroundPileRecord& shown = ground_piles[pile_count++];
    shown = stored_piles[stored_index];
    shown.stored_index = stored_index;
    cell_word({shown.row, shown.col}) |= CELL_PILE;
    return shown;
  }
  static bool pile_bit(Cell cell) { return (cell_word(cell) & CELL_PILE) != 0; }

  PictureMeasure real_measure = nullptr;
};

// --- putting an item down ---------------------------------------------------

TEST_F(GroundPileTest, ASecondItemTurnsTheSwordIntoAHeapCentredOnTheCell) {
  const uint16_t sword = new_item(ITEM_BLADE, kGladius);
  ASSERT_EQ(drop_item_at(kCell.row, kCell.col, sword), 1);
  ASSERT_EQ(pile_count, 1);
  GroundPileRecord& pile = ground_piles[0];
  EXPECT_TRUE(pile_bit(kCell));
  EXPECT_EQ(pile.stored_index, kPileMadeThisVisit);
  EXPECT_EQ(pile.gold, 0);
  EXPECT_EQ(pile.picture, 166) << "the sword's own ground picture";
  const Pixel centre = get_cell_centre_pixel(kCell);
  EXPECT_EQ(pile.draw_x, centre.x - (166 % 10 + 20) / 2);
  EXPECT_EQ(pile.draw_y, centre.y - (166 % 7 + 10) / 2);

  const uint16_t second = new_item(ITEM_BLADE, kGladius);
  ASSERT_EQ(drop_item_at(kCell.row, kCell.col, second), 1);
  EXPECT_EQ(pile_count, 1) << "one pile per cell";
  EXPECT_EQ(pile.items[0], sword);
  EXPECT_EQ(pile.items[1], second);
  EXPECT_EQ(pile.picture, IMAGE_PILE_HEAP);
  EXPECT_EQ(pile.draw_x, centre.x - (163 % 10 + 20) / 2);
  EXPECT_EQ(pile.draw_y, centre.y - (163 % 7 + 10) / 2);
}

TEST_F(GroundPileTest, AFullPileOrAFullTableRefusesTheItemAndChangesNothing) {
  for (int i = 0; i < kPileItemSlots; ++i)
    ASSERT_EQ(drop_item_at(kCell.row, kCell.col, new_item(ITEM_BLADE, kGladius)), 1);
  const GroundPileRecord before = ground_piles[0];
  EXPECT_EQ(drop_item_at(kCell.row, kCell.col, new_item(ITEM_BLADE, kGladius)), 0) << "a 23rd item";
  EXPECT_EQ(std::memcmp(&before, &ground_piles[0], sizeof before), 0);

  for (int32_t i = 1; i < kGroundPileCount; ++i)
    ASSERT_EQ(drop_item_at(i, 3, new_item(ITEM_BLADE, kGladius)), 1);
  ASSERT_EQ(pile_count, kGroundPileCount);
  EXPECT_EQ(drop_item_at(250, 3, new_item(ITEM_BLADE, kGladius)), 0) << "a 201st pile";
  EXPECT_EQ(pile_count, kGroundPileCount);
  EXPECT_FALSE(pile_bit({250, 3}));
}

TEST_F(GroundPileTest, AStrayPileBitOrACellOffTheGridMakesNoPileOfItsOwn) {
  // The bit without a pile in the table counts as no pile: a new one is made.
  cell_word(kCell) |= CELL_PILE;
  EXPECT_EQ(drop_item_at(kCell.row, kCell.col, new_item(ITEM_BLADE, kGladius)), 1);
  EXPECT_EQ(pile_count, 1);
  EXPECT_EQ(drop_item_at(kGridRows, 3, new_item(ITEM_BLADE, kGladius)), 0);
  EXPECT_EQ(drop_item_at(3, -1, new_item(ITEM_BLADE, kGladius)), 0);
  EXPECT_EQ(drop_item_at(3, 3, 0), 0) << "no item";
  EXPECT_EQ(drop_item_at(3, 3, kItemCount), 0) << "a number past the table";
  EXPECT_EQ(pile_count, 1);
}

// --- taking a pile ------------------------------------------------------------

TEST_F(GroundPileTest, ATakenPileEndsWithItsLastItemFirstInTheBackpackAndGoes) {
  CharacterRecord& c = stand_on(0, kCell);
  c.backpack[0] = new_item(ITEM_BLADE, kGladius);
  const uint16_t a = new_item(ITEM_BLADE, kGladius);
  const uint16_t b = new_item(ITEM_ALCHEMY, kGroundNut);
  drop_item_at(kCell.row, kCell.col, a);
  drop_item_at(kCell.row, kCell.col, b);
  drop_item_at(kCell.row + 2, kCell.col, new_item(ITEM_BLADE, kGladius));  // a later pile
  const GroundPileRecord later = ground_piles[1];
  const uint16_t own = c.backpack[0];
  strip_character = 1;
  pick_up_pile(0);
  EXPECT_EQ(c.backpack[0], b);
  EXPECT_EQ(c.backpack[1], a);
  EXPECT_EQ(c.backpack[2], own);
  EXPECT_EQ(c.backpack[3], 0);
  EXPECT_FALSE(pile_bit(kCell));
  ASSERT_EQ(pile_count, 1);
  EXPECT_EQ(std::memcmp(&ground_piles[0], &later, sizeof later), 0) << "the later pile moved down";
  EXPECT_NE(pile_requests & PILE_REQUEST_STRIP, 0) << "its strip is shown";
  EXPECT_EQ(pile_refusal, PILE_TAKEN);
}

TEST_F(GroundPileTest, GoldGoesToTheHeroWhoeverWalksOntoItBuriedGoldCountingAsMuch) {
  struct Case {
    int16_t gold;
    int32_t paid;
  };
  for (const Case k : {Case{50, 50}, Case{-40, 40}}) {
    SCOPED_TRACE(k.gold);
    pile_count = 0;
    characters[0].money = 100;
    CharacterRecord& member = stand_on(1, kCell);
    member.money = 7;
    GroundPileRecord* pile = append_pile(kCell.row, kCell.col);
    pile->gold = k.gold;
    pick_up_pile(1);
    EXPECT_EQ(characters[0].money, 100 + k.paid);
    EXPECT_EQ(member.money, 7);
    EXPECT_EQ(pile_count, 0);
    EXPECT_EQ(pile_requests & PILE_REQUEST_STRIP, 0) << "no strip shown for it";
  }
}

// A purse from a saved game may stand anywhere in its range: it stops at the
// top, and the gold it cannot hold is counted as leaving the world.
TEST_F(GroundPileTest, APilesGoldStopsAtTheTopOfThePursesRange) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    int32_t purse;
    int16_t gold;
    int32_t after;
    int64_t lost;
  };
  for (const Case k : {Case{kMax - 5, 50, kMax, 45}, Case{kMax, -32768, kMax, 32768},
                       Case{kMin, 100, kMin + 100, 0}, Case{kMax - 50, 50, kMax, 0}}) {
    SCOPED_TRACE(k.purse);
    pile_count = 0;
    money_flows.fill(0);
    characters[0].money = k.purse;
    stand_on(1, kCell);
    append_pile(kCell.row, kCell.col)->gold = k.gold;
    pick_up_pile(1);
    const int32_t purse = characters[0].money;
    EXPECT_EQ(purse, k.after);
    EXPECT_EQ(money_flows[MONEY_PILE_REMOVED], -k.lost);
    EXPECT_EQ(pile_count, 0);
  }
}

TEST_F(GroundPileTest, AFullBackpackTakesWhatFitsAndOpensTheExchange) {
  CharacterRecord& c = stand_on(2, kCell);
  c.endurance = 1000;  // strong enough for anything: only the room counts
  for (int j = 0; j < 30; ++j) c.backpack[j] = new_item(ITEM_ALCHEMY, kGroundNut);
  uint16_t put[5];
  for (uint16_t& n : put) {
    n = new_item(ITEM_ALCHEMY, kWhiteRoot);
    drop_item_at(kCell.row, kCell.col, n);
  }
  ground_piles[0].gold = 9;
  pick_up_pile(2);
  EXPECT_EQ(c.backpack[0], put[1]);
  EXPECT_EQ(c.backpack[1], put[0]);
  const GroundPileRecord& pile = ground_piles[0];
  ASSERT_EQ(pile_count, 1) << "the rest stays on the ground";
  EXPECT_EQ(pile.items[0], put[2]);
  EXPECT_EQ(pile.items[2], put[4]);
  EXPECT_EQ(pile.items[3], 0);
  EXPECT_EQ(pile.gold, 0) << "the gold went first";
  EXPECT_EQ(characters[0].money, 9);
  EXPECT_TRUE(pile_bit(kCell));
  EXPECT_EQ(selected_character, 3) << "the exchange shows the character";
  EXPECT_EQ(pile_refusal, PILE_REFUSED_BAG_FULL);
}

TEST_F(GroundPileTest, AFullBackpackLeavesTheRestOnTheGroundWhileAnotherExchangeIsOpen) {
  // Member 1 trades; member 2 walks onto a pile too big for its full bag.
  stand_on(1, {90, 40});
  const uint16_t offer = new_item(ITEM_ALCHEMY, kWhiteRoot);
  open_panel = PANEL_TRADE;
  selected_character = 2;
  trade_lists[1][0] = offer;
  CharacterRecord& c = stand_on(2, kCell);
  c.endurance = 1000;
  for (int j = 0; j < kBackpackSlots; ++j) c.backpack[j] = new_item(ITEM_ALCHEMY, kGroundNut);
  const uint16_t put = new_item(ITEM_ALCHEMY, kWhiteRoot);
  drop_item_at(kCell.row, kCell.col, put);
  pick_up_pile(2);
  EXPECT_EQ(trade_lists[1][0], offer) << "the offer on the table stays";
  EXPECT_EQ(selected_character, 2);
  EXPECT_EQ(exchange_partner, 0);
  EXPECT_EQ(ground_piles[0].items[0], put) << "the item stays on the ground";
}

TEST_F(GroundPileTest, AnItemInTheLastBackpackSlotIsNeverPushedOut) {
  // A backpack with a gap: the last slot holds an item, slot 5 is empty.
  CharacterRecord& c = stand_on(2, kCell);
  c.endurance = 1000;
  for (int j = 0; j < 5; ++j) c.backpack[j] = new_item(ITEM_ALCHEMY, kGroundNut);
  const uint16_t last = c.backpack[kBackpackSlots - 1] = new_item(ITEM_ALCHEMY, kGroundNut);
  const uint16_t put = new_item(ITEM_ALCHEMY, kWhiteRoot);
  drop_item_at(kCell.row, kCell.col, put);
  pick_up_pile(2);
  EXPECT_EQ(c.backpack[kBackpackSlots - 1], last);
  EXPECT_EQ(ground_piles[0].items[0], put) << "the item stays on the ground";
  EXPECT_EQ(pile_refusal, PILE_REFUSED_BAG_FULL);
}

// Leather armour weighs 2.7 kg: with nothing else carried, endurance 0 lets
// 10 kg be carried (three pieces), endurance 3 lets 11 kg (four).
TEST_F(GroundPileTest, TheWeightLimitStopsThePickUpAtThePieceTooMany) {
  struct Case {
    int16_t endurance;
    int32_t taken;
  };
  for (const Case k : {Case{0, 3}, Case{3, 4}}) {
    SCOPED_TRACE(k.endurance);
    pile_count = 0;
    pile_refusal = PILE_TAKEN;
    open_panel = PANEL_NONE;  // the exchange the last case opened is over
    CharacterRecord& c = stand_on(0, kCell);
    c.endurance = k.endurance;
    for (int i = 0; i < 6; ++i) drop_item_at(kCell.row, kCell.col, new_item(ITEM_BODY_ARMOUR, kLeatherArmour));
    ASSERT_EQ(get_item_weight(items[ground_piles[0].items[0]]), 2700);
    pick_up_pile(0);
    int32_t taken = 0;
    while (taken < kBackpackSlots && c.backpack[taken] != 0) ++taken;
    EXPECT_EQ(taken, k.taken);
    EXPECT_EQ(first_free_pile_slot(ground_piles[0]), 6 - k.taken);
    EXPECT_EQ(pile_refusal, PILE_REFUSED_TOO_HEAVY);
  }
}

// Nothing is taken while the character's own sheet is open, or while it is
// a side of an open trade (the trading member or the partner).
TEST_F(GroundPileTest, NothingIsTakenWhileTheCharactersItemsAreOnAPanel) {
  struct Case {
    int32_t panel, shown, partner;
  };
  for (const Case k : {Case{PANEL_CHARACTER, 2, kNoCharacter}, Case{PANEL_TRADE, 2, kNoCharacter},
                       Case{PANEL_TRADE, 3, 1}}) {
    SCOPED_TRACE(k.panel);
    CharacterRecord& c = stand_on(1, kCell);
    drop_item_at(kCell.row, kCell.col, new_item(ITEM_BLADE, kGladius));
    open_panel = k.panel;
    selected_character = k.shown;
    interlocutor = k.partner;
    pick_up_pile(1);
    EXPECT_EQ(pile_count, 1);
    EXPECT_EQ(c.backpack[0], 0);
    selected_character = 1;  // another character's sheet or trade
    interlocutor = kNoCharacter;
    pick_up_pile(1);
    EXPECT_EQ(pile_count, 0);
    EXPECT_NE(c.backpack[0], 0);
  }
}

TEST_F(GroundPileTest, TheVictoryPileEndsTheGameAndStaysAsItWas) {
  stored_piles[0] = fixtures::stored_pile(4, kCell.row, kCell.col, new_item(ITEM_SPECIAL, 3));
  stored_piles[0].gold = 20;
  stored_pile_count = 1;
  GroundPileRecord& shown = show_stored(kVictoryPile);
  const GroundPileRecord before = shown;
  stand_on(0, kCell);
  pick_up_pile(0);
  EXPECT_NE(pile_requests & PILE_REQUEST_VICTORY, 0);
  EXPECT_EQ(pile_count, 1);
  EXPECT_EQ(std::memcmp(&before, &shown, sizeof before), 0);
  EXPECT_EQ(characters[0].money, 0);
  EXPECT_EQ(characters[0].backpack[0], 0);
}

// --- the stored record of a taken pile ----------------------------------------

TEST_F(GroundPileTest, ATakenSingleHerbGrowsAgainAndTwoHerbsFreeTheRecord) {
  const uint16_t nut = new_item(ITEM_ALCHEMY, kGroundNut);
  items[nut].potency = 2.5f;
  stored_piles[0] = fixtures::stored_pile(4, 1, 1, new_item(ITEM_SPECIAL, 3));  // the victory pile
  stored_piles[1] = fixtures::stored_pile(4, kCell.row, kCell.col, nut);
  stored_piles[2] = fixtures::stored_pile(4, kCell.row + 2, kCell.col, new_item(ITEM_ALCHEMY, kWhiteRoot));
  stored_piles[2].items[1] = new_item(ITEM_ALCHEMY, kWhiteRoot);
  stored_pile_count = 3;
  world_step_counter = 1000;
  show_stored(1);
  show_stored(2);

  stand_on(0, kCell);
  pick_up_pile(0);
  const GroundPileRecord& herb = stored_piles[1];
  EXPECT_EQ(herb.map, 4);
  EXPECT_EQ(herb.regrow_stamp, -1000);
  EXPECT_EQ(herb.regrow_stamp_copy, -1000);
  const uint16_t grown = herb.items[0];
  EXPECT_NE(grown, nut) << "the nut taken is the character's now";
  EXPECT_EQ(characters[0].backpack[0], nut);
  EXPECT_EQ(std::memcmp(&items[grown], &items[nut], sizeof(ItemRecord)), 0) << "a fresh copy";

  stand_on(0, {kCell.row + 2, kCell.col});
  pick_up_pile(0);
  EXPECT_EQ(stored_piles[2].map, 0);
  EXPECT_EQ(stored_pile_count, 2);
  EXPECT_EQ(pile_count, 0);
}

// The step counter runs round from its top to its bottom; the bottom step
// has no opposite, and its stamp is taken round the wrap as the counter's
// steps are: the bottom again, still the negative mark of a taken herb.
TEST_F(GroundPileTest, AHerbTakenAtTheStepCountersBottomIsStampedRoundTheWrap) {
  stored_piles[1] = fixtures::stored_pile(4, kCell.row, kCell.col, new_item(ITEM_ALCHEMY, kGroundNut));
  stored_pile_count = 2;
  world_step_counter = std::numeric_limits<int32_t>::min();
  show_stored(1);
  stand_on(0, kCell);
  pick_up_pile(0);
  EXPECT_EQ(int32_t{stored_piles[1].regrow_stamp}, std::numeric_limits<int32_t>::min());
  EXPECT_EQ(int32_t{stored_piles[1].regrow_stamp_copy}, std::numeric_limits<int32_t>::min());
}

TEST_F(GroundPileTest, AFreedStoredRecordShortensTheCountPastEveryFreeRecordBelowIt) {
  for (int i = 0; i < 4; ++i) stored_piles[i] = fixtures::stored_pile(4, 10, 10 + 2 * i, new_item(ITEM_BLADE, kGladius));
  stored_piles[2].map = 0;  // freed earlier
  stored_pile_count = 4;
  show_stored(3);
  stand_on(0, {10, 16});
  pick_up_pile(0);
  EXPECT_EQ(stored_pile_count, 2);
}

TEST_F(GroundPileTest, WithNoFreeItemRecordATakenHerbDoesNotGrowAgain) {
  stored_piles[1] = fixtures::stored_pile(4, kCell.row, kCell.col, new_item(ITEM_ALCHEMY, kGroundNut));
  stored_pile_count = 2;
  stored_piles[0].map = 4;
  show_stored(1);
  for (ItemRecord& item : items)
    if (is_item_free(item)) item = fixtures::item_of(ITEM_BLADE, kGladius);
  stand_on(0, kCell);
  pick_up_pile(0);
  EXPECT_EQ(stored_piles[1].map, 0);
  EXPECT_EQ(stored_pile_count, 1);
}

TEST_F(GroundPileTest, AStoredIndexPastTheTableIsLeftAlone) {
  GroundPileRecord* pile = append_pile(kCell.row, kCell.col);
  pile->items[0] = new_item(ITEM_BLADE, kGladius);
  pile->stored_index = kStoredPileCount;
  stand_on(0, kCell);
  pick_up_pile(0);
  EXPECT_EQ(pile_count, 0);
  EXPECT_EQ(stored_pile_count, 0);
}

// --- leaving the map ------------------------------------------------------------

TEST_F(GroundPileTest, LeavingForgetsTheVisitsPilesAndWritesBackTheStoredOnesItemsButNotTheirGold) {
  const uint16_t a = new_item(ITEM_BLADE, kGladius);
  const uint16_t b = new_item(ITEM_BLADE, kGladius);
  const uint16_t c = new_item(ITEM_BLADE, kGladius);
  stored_piles[0].map = 4;
  stored_piles[1] = fixtures::stored_pile(4, kCell.row, kCell.col, a);
  stored_piles[1].items[1] = b;
  stored_piles[1].items[2] = c;
  stored_piles[1].gold = 30;
  stored_pile_count = 2;
  GroundPileRecord& shown = show_stored(1);
  // The party took the gold and the first item through the exchange.
  shown.gold = 0;
  shown.items[0] = b;
  shown.items[1] = c;
  shown.items[2] = 0;
  shown.picture = IMAGE_PILE_HEAP;
  const uint16_t dropped[] = {new_item(ITEM_BLADE, kGladius), new_item(ITEM_ALCHEMY, kGroundNut)};
  for (const uint16_t n : dropped) drop_item_at(kCell.row + 2, kCell.col, n);

  store_visible_piles();
  const GroundPileRecord& s = stored_piles[1];
  EXPECT_EQ(s.gold, 30);
  EXPECT_EQ(s.items[0], b);
  EXPECT_EQ(s.items[1], c);
  EXPECT_EQ(s.items[2], 0);
  EXPECT_EQ(s.picture, IMAGE_PILE_HEAP);
  EXPECT_EQ(s.map, 4);
  for (const uint16_t n : dropped) EXPECT_TRUE(is_item_free(items[n])) << n;
  for (const uint16_t n : {a, b, c}) EXPECT_FALSE(is_item_free(items[n])) << n;
  EXPECT_EQ(stored_pile_count, 2) << "a pile of this visit takes no stored record";
}

}  // namespace
}  // namespace orveld
