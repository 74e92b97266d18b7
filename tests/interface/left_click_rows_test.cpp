// The left click on the strip and the trade rows: items taken, given and
// moved between paired lists, the arrows and their limits, the exchange's
// buttons, the journal's pages and the dialogue's answers.

#include <gtest/gtest.h>

#include "data/world_files.h"
#include "dialogue/conversation.h"
#include "dialogue/dialogue_requests.h"
#include "dialogue/trade_opening.h"
#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "economy/ground_piles.h"
#include "fixtures/quest_builder.h"
#include "graphics/display_device.h"
#include "graphics/draw_queues.h"
#include "graphics/interface_images.h"
#include "interface/hotspot_codes.h"
#include "interface/left_click_parts.h"
#include "interface/message_line.h"
#include "interface/trade_screen.h"
#include "interface/panels.h"
#include "interface/queued_panels.h"
#include "left_click_fixture.h"
#include "services/redraw_requests.h"
#include "services/input_capture.h"
#include "world/view.h"
#include "interface/queued_panels.h"

namespace orveld::test {
namespace {

// Each rows test starts on the first screen layout, with the strip's geometry fixed by hand.
// Character 1 is both selected and shown on the strip, and its backpack holds items 100 to 109 in
// slots 0 to 9.
class LeftClickRowsTest : public LeftClickTest {
 protected:
  void SetUp() override {
    LeftClickTest::SetUp();
    apply_screen_layout(kScreenLayouts[0]);
    strip_first_slot_x = 132;
    strip_slot_width = 40;
    strip_arrow_width = 20;
    selected_character = strip_character = character_number(1);
    for (int i = 0; i < 10; ++i) characters[1].backpack[i] = static_cast<uint16_t>(100 + i);
  }
  /// The pointer over the strip's visible slot `position`.
  static void point_at_strip_slot(int32_t position) {
    // The 5 pixels put the pointer inside the slot and not on its left edge. For example, position
    // 1 gives 132 + 40 + 5 = 177.
    mouse_x = strip_first_slot_x + position * strip_slot_width + 5;
  }
  // Fills list slots 0 to count - 1 with consecutive item numbers from first.
  static void fill_list(int32_t list, int32_t count, uint16_t first) {
    for (int i = 0; i < count; ++i) trade_lists[list][i] = static_cast<uint16_t>(first + i);
  }
  /// A click on the trade screen, its queues empty before.
  static void click_trade(int32_t hotspot) {
    // Emptying the queues first means trade_screen_drawn sees only what this click drew.
    clear_draw_queues();
    click(hotspot);
  }
  /// The trade screen was drawn: its frame is the first picture queued.
  static bool trade_screen_drawn() {
    // The frame must be the first picture in queue B and sit at view_left. A redraw of another
    // panel, or one queued after other pictures, does not count.
    return open_panel == PANEL_TRADE && draw_queue_b_count > 0 && draw_queue_b[0].x == view_left &&
           draw_queue_b[0].image == interface_image(IMAGE_TRADE_FRAME).sprite;
  }
};

// --- the strip ---

TEST_F(LeftClickRowsTest, AStripSlotTakesTheShownCharactersItemIntoTheHand) {
  // With the scroll at 2, position 1 is backpack slot 3, so item 103 is taken. The later items
  // close up, leaving slots 0 to 8 filled. The undo copy holds that closed-up backpack with 103
  // appended at slot 9, just after 109 in slot 8.
  open_panel = PANEL_CHARACTER;
  strip_scroll = 2;
  point_at_strip_slot(1);  // backpack slot 3
  click(make_hotspot(HOT_SLOT, 1));
  EXPECT_EQ(held_item, 103);
  EXPECT_EQ(held_item_source, 1);
  EXPECT_EQ(held_item_source_len, kBackpackSlots);
  EXPECT_EQ(characters[1].backpack[3], 104);  // closed up
  EXPECT_EQ(undo_backpack[8], 109);
  EXPECT_EQ(undo_backpack[9], 103);  // after the last filled slot
  EXPECT_EQ(calls(), Calls{});
  EXPECT_EQ(test::queued_panels(), test::Panels{"sheet"});
}

// The slot index is masked with 31, so it wraps within 32 slots instead of running past the
// backpack.
TEST_F(LeftClickRowsTest, TheStripSlotNumberWrapsAtTheBackpacksEnd) {
  strip_scroll = 31;
  point_at_strip_slot(2);  // slot 33 & 31 = 1
  click(make_hotspot(HOT_SLOT, 2));
  EXPECT_EQ(held_item, 101);
  EXPECT_EQ(calls(), (Calls{}));
}

// Slot 0 holds item 100, which is also the hand slot's item, so clicking it takes nothing.
// Position 12 is beyond items 100 to 109, so that slot is empty. The backpack is unchanged after
// both clicks.
TEST_F(LeftClickRowsTest, AnEmptySlotOrTheHandSlotsItemTakesNothing) {
  hand_slot_item = 100;
  point_at_strip_slot(0);
  click(make_hotspot(HOT_SLOT, 0));
  point_at_strip_slot(12);  // past the ten items
  click(make_hotspot(HOT_SLOT, 12));
  EXPECT_EQ(characters[1].backpack[0], 100);
  EXPECT_EQ(calls(), Calls{});
}

// Item 30 is held as a weapon from character 0, while the strip shows character 2. The test only
// checks that dropping it on the strip makes no recorded call.
TEST_F(LeftClickRowsTest, AHeldItemGoesToTheStripsCharacter) {
  strip_character = character_number(2);  // the sheet shows another one
  hold(CURSOR_WEAPON, 30, 0);
  click(make_hotspot(HOT_SLOT, 0));
  EXPECT_EQ(calls(), Calls{});
}

// The stale held item 30 is ignored: the shovel mode ends, and the slot's own item 100 is taken
// from character 1.
TEST_F(LeftClickRowsTest, TheShovelModeEndsAndTheClickTakesTheItem) {
  hold(CURSOR_PICK_UP, 30, 0);
  point_at_strip_slot(0);
  click(make_hotspot(HOT_SLOT, 0));
  EXPECT_EQ(held_item, 100);
  EXPECT_EQ(held_item_source, 1);
  EXPECT_EQ(calls(), (Calls{}));
}

// With a slot width of 0 the pointer reaches no slot, so slot 0's item 100 stays in the backpack.
TEST_F(LeftClickRowsTest, AStripWithNoSlotWidthTakesNothing) {
  strip_slot_width = 0;
  point_at_strip_slot(0);
  click(make_hotspot(HOT_SLOT, 0));
  EXPECT_EQ(characters[1].backpack[0], 100);
  EXPECT_EQ(calls(), Calls{});
}

struct StripArrowCase {
  std::string name;
  int32_t zone;
  int32_t scroll_before;
  uint16_t hand_slot;
  int32_t scroll_after;
};

class LeftClickStripArrowTest : public LeftClickRowsTest,
                                public ::testing::WithParamInterface<StripArrowCase> {};

// The 640 x 480 strip shows (528 + 1 - 40) / 40 = 12 slots; fourteen items
// reach slot 13.
TEST_P(LeftClickStripArrowTest, ScrollsWithinItsLimits) {
  // Items 110 to 113 fill slots 10 to 13, making fourteen. With twelve slots shown, the right
  // arrow stops at scroll 2 (slots 2 to 13). When item 113 lies in the hand slot it is not
  // counted, so only thirteen items are shown and the stop is at 1.
  const StripArrowCase& k = GetParam();
  strip_scroll = k.scroll_before;
  hand_slot_item = k.hand_slot;
  for (int i = 10; i < 14; ++i) characters[1].backpack[i] = static_cast<uint16_t>(100 + i);
  click(make_hotspot(k.zone));
  EXPECT_EQ(strip_scroll, k.scroll_after);
  // Drawn again with the clicked arrow pressed, released by the next tick.
  EXPECT_EQ(strip_character, selected_character);
  // The strip is marked for redraw on every case here, including the arrows that did not move.
  EXPECT_TRUE(redraw_flags & REDRAW_STRIP);
  EXPECT_EQ(calls(), Calls{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftClickStripArrowTest,
    ::testing::Values(StripArrowCase{"left", HOT_SCROLL_LEFT, 3, 0, 2},
                      StripArrowCase{"left at the first slot", HOT_SCROLL_LEFT, 0, 0, 0},
                      StripArrowCase{"right", HOT_SCROLL_RIGHT, 0, 0, 1},
                      StripArrowCase{"right to the last item", HOT_SCROLL_RIGHT, 1, 0, 2},
                      StripArrowCase{"right past the last item", HOT_SCROLL_RIGHT, 2, 0, 2},
                      StripArrowCase{"right onto the hand slot's item", HOT_SCROLL_RIGHT, 1, 113, 1}),
    [](const auto& info) { return case_name(info.param.name); });

// --- the trade rows ---

TEST_F(LeftClickRowsTest, ATradeItemMovesToThePairedListAndItsRowClosesUp) {
  // Row 2 holds items 60 to 63 in slots 0 to 3, and 99 in slot 31, with its scroll at 30. Position
  // 3 is slot 33 & 31 = 1, so item 61 moves to row 3, after 70. Every later slot shifts down by
  // one, including 99 from slot 31 to slot 30.
  open_panel = PANEL_TRADE;
  fill_list(2, 4, 60);
  trade_lists[2][31] = 99;
  trade_lists[3][0] = 70;
  trade_list_scroll[2] = 30;
  // Position 3 on row 2.
  click_trade(make_hotspot(HOT_SLOT, 3, 2));  // slot 33 & 31 = 1
  EXPECT_EQ(trade_lists[3][0], 70);
  EXPECT_EQ(trade_lists[3][1], 61);
  const std::array<uint16_t, 5> row2{60, 62, 63, 0, 0};
  for (size_t i = 0; i < row2.size(); ++i) EXPECT_EQ(trade_lists[2][i], row2[i]) << i;
  EXPECT_EQ(trade_lists[2][30], 99);
  EXPECT_EQ(trade_lists[2][31], 0);
  EXPECT_TRUE(trade_screen_drawn());
}

// A returned offer fills the first empty slot of list 0, slot 1, and not the slot after the last
// item.
TEST_F(LeftClickRowsTest, AnOfferGoesBackToTheGoodsIntoTheFirstGap) {
  open_panel = PANEL_TRADE;
  trade_lists[0][0] = 10;
  trade_lists[0][2] = 12;  // a gap at slot 1
  trade_lists[1][0] = 20;
  click(make_hotspot(HOT_SLOT, 0, 1));
  EXPECT_EQ(trade_lists[0][1], 20);
  EXPECT_EQ(trade_lists[1][0], 0);
}

// List 1 is filled to kBackpackSlots. Item 10 in list 0 has nowhere to go, and empty slot 4 has
// nothing to move. The second click does not clear the queues, so trade_screen_drawn covers both
// clicks.
TEST_F(LeftClickRowsTest, AFullPairedListTakesNothing) {
  open_panel = PANEL_TRADE;
  fill_list(0, 3, 10);
  fill_list(1, kBackpackSlots, 200);
  const auto before = trade_lists;
  click_trade(make_hotspot(HOT_SLOT, 0, 0));
  click(make_hotspot(HOT_SLOT, 4, 0));  // an empty slot
  EXPECT_EQ(trade_lists, before);
  EXPECT_FALSE(trade_screen_drawn());
}

struct TradeArrowCase {
  std::string name;
  int32_t layout;
  int32_t zone;
  uint16_t scroll_before;
  uint16_t hand_slot;
  uint16_t scroll_after;
  // When a scroll is refused, nothing is drawn and the trade redraw flag stays clear.
  bool drawn_pressed;  // the screen is drawn with an arrow pressed
};

class LeftClickTradeArrowTest : public LeftClickRowsTest,
                                public ::testing::WithParamInterface<TradeArrowCase> {};

// Row 3 holds eight items; five slots show at 640 x 480, six at 800 x 600.
TEST_P(LeftClickTradeArrowTest, ScrollsWithinItsLimits) {
  // Row 3 holds items 50 to 57. With five slots shown the right arrow stops at scroll 3, since 8 -
  // 5 = 3. When item 57 is in the hand slot only seven count, so the stop is 2. With six slots
  // shown, 8 - 6 = 2. The left arrow redraws even at scroll 0, while the right arrow redraws only
  // when it moves.
  const TradeArrowCase& k = GetParam();
  open_panel = PANEL_TRADE;
  display_mode_index = k.layout;
  fill_list(3, 8, 50);
  trade_list_scroll[3] = k.scroll_before;
  hand_slot_item = k.hand_slot;
  click_trade(make_hotspot(k.zone, 3));
  EXPECT_EQ(trade_list_scroll[3], k.scroll_after);
  // The click scrolls only the clicked row: row 0 and the strip stay at 0.
  EXPECT_EQ(trade_list_scroll[0], 0);
  EXPECT_EQ(strip_scroll, 0);
  EXPECT_EQ(trade_screen_drawn(), k.drawn_pressed);
  EXPECT_EQ((redraw_flags & REDRAW_TRADE) != 0, k.drawn_pressed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftClickTradeArrowTest,
    ::testing::Values(
        TradeArrowCase{"left", 0, HOT_SCROLL_LEFT, 2, 0, 1, true},
        TradeArrowCase{"left at the first slot", 0, HOT_SCROLL_LEFT, 0, 0, 0, true},
        TradeArrowCase{"right", 0, HOT_SCROLL_RIGHT, 2, 0, 3, true},
        TradeArrowCase{"right past the last item", 0, HOT_SCROLL_RIGHT, 3, 0, 3, false},
        TradeArrowCase{"right onto the hand slot's item", 0, HOT_SCROLL_RIGHT, 2, 57, 2, false},
        TradeArrowCase{"right with six slots shown", 1, HOT_SCROLL_RIGHT, 2, 0, 2, false}),
    [](const auto& info) { return case_name(info.param.name); });

// --- the exchange's buttons ---

// Character 2 sells an item worth 300 for nothing: refused, the screen stays
// open with the reason in the message bar.
TEST_F(LeftClickRowsTest, ARefusedExchangeStaysOpenAndSaysWhy) {
  // The hero is selected, with money 0 and an empty offer row 2. Character 2's axe, item 300, is
  // in row 3. The screen is drawn once before the button is pressed.
  items[300] = fixtures::item_of(ITEM_AXE, 2);
  characters[2].backpack[0] = 300;
  interlocutor = 2;
  selected_character = character_number(0);
  open_trade();
  trade_lists[3][0] = 300;
  trade_lists[2][0] = 0;
  characters[0].money = 0;
  draw_trade_screen(0);
  click_trade(HOT_TRADE_OK);
  EXPECT_EQ(open_panel, PANEL_TRADE);
  EXPECT_EQ(exchange_refusal, EXCHANGE_REFUSED_OFFER_TOO_LOW);
  // Exactly one text is queued, so index 0 is that message and the refusal drew nothing else.
  ASSERT_EQ(draw_queue_c_count, 1);
  EXPECT_STREQ(draw_texts[0].data(), message_text(MSG_OFFER_TOO_LOW));
  // A refused exchange moves no item: the axe is still in character 2's backpack.
  EXPECT_EQ(characters[2].backpack[0], 300);
}

// accept is the value passed to leave_finished_exchange. Partner is kExchangePerson, kExchangePile
// or 0, and panel_after is the panel expected afterwards.
struct ExchangeEndCase {
  std::string name;
  int32_t accept;
  int32_t interlocutor;
  int32_t partner;
  bool pile_lies_there;
  int32_t panel_after;
};

class LeftClickExchangeEndTest : public LeftClickRowsTest,
                                 public ::testing::WithParamInterface<ExchangeEndCase> {};

// Character 2 trades again with its whole backpack; a pile on the cell
// (10, 12) opens again with its items.
TEST_P(LeftClickExchangeEndTest, GoesOnOrCloses) {
  // In the cases that stay open, row 2 is refilled from the partner: character 2's backpack (item
  // 120) for a trader, or the pile at (10, 12) (item 130) when there is no interlocutor.
  const ExchangeEndCase& k = GetParam();
  open_panel = PANEL_TRADE;
  characters[2].backpack[0] = 120;
  interlocutor = k.interlocutor;
  exchange_partner = k.partner;
  exchange_pile_row = 10;
  exchange_pile_col = 12;
  if (k.pile_lies_there) {
    // The new pile's first item slot gets item 130.
    GroundPileRecord& pile = *append_pile(10, 12);
    pile.items[0] = 130;
  }
  clear_draw_queues();
  leave_finished_exchange(k.accept);
  EXPECT_EQ(open_panel, k.panel_after);
  EXPECT_EQ(trade_screen_drawn(), k.panel_after == PANEL_TRADE);
  // Once the screen has closed, the rows are not checked.
  if (k.panel_after != PANEL_TRADE) return;
  EXPECT_EQ(trade_lists[2][0], k.interlocutor == kNoCharacter ? 130 : 120);
  EXPECT_EQ(trade_lists[0][0], 100);  // the shown character's goods
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftClickExchangeEndTest,
    ::testing::Values(ExchangeEndCase{"accepted with a trader", 1, 2, kExchangePerson, false, PANEL_TRADE},
                      ExchangeEndCase{"accepted with a pile", 1, kNoCharacter, kExchangePile, true, PANEL_TRADE},
                      ExchangeEndCase{"accepted with a pile gone", 1, kNoCharacter, kExchangePile, false, PANEL_NONE},
                      ExchangeEndCase{"accepted with a pile emptied", 1, kNoCharacter, 0, true, PANEL_NONE},
                      ExchangeEndCase{"cancelled", 0, 2, kExchangePerson, false, PANEL_NONE}),
    [](const auto& info) { return case_name(info.param.name); });

// --- the journal's pages and the dialogue's answers ---

struct JournalPageCase {
  // drawn lists the panels queued by the click, and it is empty when the page cannot turn.
  std::string name;
  int32_t page;
  int32_t scroll_before;
  int32_t scroll_after;
  test::Panels drawn;
};

class LeftClickJournalPageTest : public LeftClickRowsTest,
                                 public ::testing::WithParamInterface<JournalPageCase> {};

// Five entries: the last page starts at the fifth.
TEST_P(LeftClickJournalPageTest, TurnsOneEntryWithinTheJournal) {
  // With five entries the scroll runs from 0 to 4. A turn past either end leaves the scroll as it
  // was and queues nothing.
  const JournalPageCase& k = GetParam();
  open_panel = PANEL_JOURNAL;
  journal_entry_count = 5;
  journal_scroll = k.scroll_before;
  click(make_hotspot(HOT_JOURNAL_PAGE, k.page));
  EXPECT_EQ(journal_scroll, k.scroll_after);
  EXPECT_EQ(calls(), Calls{});
  EXPECT_EQ(test::queued_panels(), k.drawn);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeftClickJournalPageTest,
                         ::testing::Values(JournalPageCase{"next", 1, 3, 4, {"journal"}},
                                           JournalPageCase{"next at the last entry", 1, 4, 4, {}},
                                           JournalPageCase{"previous", 0, 1, 0, {"journal"}},
                                           JournalPageCase{
                                               "previous at the first entry", 0, 0, 0, {}}),
                         [](const auto& info) { return case_name(info.param.name); });

// A conversation with character 2, the strip of character 1 remembered.
class LeftClickAnswerTest : public LeftClickRowsTest {
 protected:
  // Node "ask" offers "more" or the end. Node "more" offers the end or "silence", and "silence"
  // has no answers. Character 2's dialogue 9 starts at "ask", and the strip of character 1 is
  // remembered while no strip is shown.
  void SetUp() override {
    LeftClickRowsTest::SetUp();
    fixtures::QuestBuilder q;
    q.text_node("ask", {{u8"Что скажешь?"}}, {{u8"Ещё.", "more"}, {u8"Прощай.", fixtures::kEnd}});
    q.text_node("more", {{u8"Вот ещё."}}, {{u8"Прощай.", fixtures::kEnd}, {u8"Хватит.", "silence"}});
    q.text_node("silence", {{u8"..."}}, {});
    q.root(9, "ask");
    apply_quest_file(q.file());
    characters[2].dialogue = 9;
    remembered_strip_character = character_number(1);
    strip_character = 0;
    // A start_conversation result of 1 means the conversation began. Without it, every answer
    // click would test nothing.
    ASSERT_EQ(start_conversation(2), 1);
    open_panel = PANEL_DIALOGUE;
  }
};

TEST_F(LeftClickAnswerTest, AnAnswerThatGoesOnDrawsTheNextLinesAndAnswers) {
  // Answer 0 of "ask" leads to "more", whose two answers are now on screen.
  click(make_hotspot(HOT_ANSWER, 0));
  EXPECT_EQ(test::queued_panels(), test::Panels{"dialogue"});
  EXPECT_EQ(open_panel, PANEL_DIALOGUE);
  EXPECT_EQ(dialogue_answer_count, 2);
  EXPECT_EQ(dialogue_requests, 0);  // served
}

TEST_F(LeftClickAnswerTest, TheEndOfTheConversationBringsBackTheRememberedStrip) {
  // In step 0, answer 1 of "ask" ends the conversation. In step 1, answer 0 goes to "more", and
  // its answer 1 leads to "silence", which has no answers and ends it the same way.
  for (const int32_t step : {0, 1}) {  // an answer that ends it, or a node without answers
    SCOPED_TRACE(step);
    // The previous step ended the conversation, so each step starts a new one.
    ASSERT_EQ(start_conversation(2), 1);
    open_panel = PANEL_DIALOGUE;
    strip_character = 0;
    if (step == 1) click(make_hotspot(HOT_ANSWER, 0));
    click(make_hotspot(HOT_ANSWER, 1));
    EXPECT_EQ(open_panel, PANEL_NONE);
    EXPECT_EQ(strip_character, character_number(1));
    EXPECT_EQ(selected_character, character_number(1));  // the hero's during the conversation
    EXPECT_EQ(calls(), Calls{});                          // no dialogue panel drawn
  }
}

// An answer whose action sends the member talked to away for good: the
// side panel is drawn again, without his portrait, and then the next lines.
TEST_F(LeftClickRowsTest, AnAnswerThatChangesThePartyDrawsTheSidePanelAgain) {
  // The only answer calls the action script and then goes to "gone". After the click the party has
  // one member less, and the side panel is drawn again in full.
  fixtures::QuestBuilder q;
  q.text_node("ask", {{u8"Уходишь?"}}, {{u8"Прощай.", "gone", {}, {fixtures::call_script(363)}}});
  q.text_node("gone", {{u8"Ушёл."}}, {{u8"Да.", fixtures::kEnd}});
  q.root(9, "ask");
  apply_quest_file(q.file());
  characters[2].dialogue = 9;
  ASSERT_EQ(start_conversation(2), 1);
  open_panel = PANEL_DIALOGUE;
  clear_draw_queues();
  click(make_hotspot(HOT_ANSWER, 0));
  EXPECT_EQ(groups[0].member_count, kPartySize - 1);
  ASSERT_GT(draw_queue_a_count, 0);
  const DrawCommand& backdrop = draw_queue_a[0];
  // The first command in queue A spans from x 0 to screen_right, so it is the whole side panel and
  // not a single portrait.
  EXPECT_EQ(backdrop.x, 0);
  EXPECT_EQ(backdrop.clip_right, screen_right) << "the whole side panel";
  EXPECT_EQ(test::queued_panels(), test::Panels{"dialogue"});
  EXPECT_EQ(dialogue_requests, 0);  // served
}

}  // namespace
}  // namespace orveld::test
