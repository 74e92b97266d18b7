// The left click on the strip and the trade rows: items taken, given and
// moved between paired lists, the arrows and their limits, the exchange's
// buttons, the journal's pages and the dialogue's answers.

#include <gtest/gtest.h>

#include "data/world_files.h"
#include "dialogue/conversation.h"
#include "dialogue/dialogue_requests.h"
#include "economy/exchange.h"
#include "fixtures/quest_builder.h"
#include "graphics/display_device.h"
#include "interface/hotspot_codes.h"
#include "interface/left_click_parts.h"
#include "interface/panels.h"
#include "interface/queued_panels.h"
#include "left_click_fixture.h"
#include "services/redraw_requests.h"
#include "services/input_capture.h"
#include "world/view.h"
#include "interface/queued_panels.h"

namespace orveld::test {
namespace {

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
    mouse_x = strip_first_slot_x + position * strip_slot_width + 5;
  }
  static void fill_list(int32_t list, int32_t count, uint16_t first) {
    for (int i = 0; i < count; ++i) trade_lists[list][i] = static_cast<uint16_t>(first + i);
  }
};

// --- the strip ---

TEST_F(LeftClickRowsTest, AStripSlotTakesTheShownCharactersItemIntoTheHand) {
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

TEST_F(LeftClickRowsTest, TheStripSlotNumberWrapsAtTheBackpacksEnd) {
  strip_scroll = 31;
  point_at_strip_slot(2);  // slot 33 & 31 = 1
  click(make_hotspot(HOT_SLOT, 2));
  EXPECT_EQ(held_item, 101);
  EXPECT_EQ(calls(), (Calls{}));
}

TEST_F(LeftClickRowsTest, AnEmptySlotOrTheHandSlotsItemTakesNothing) {
  hand_slot_item = 100;
  point_at_strip_slot(0);
  click(make_hotspot(HOT_SLOT, 0));
  point_at_strip_slot(12);  // past the ten items
  click(make_hotspot(HOT_SLOT, 12));
  EXPECT_EQ(characters[1].backpack[0], 100);
  EXPECT_EQ(calls(), Calls{});
}

TEST_F(LeftClickRowsTest, AHeldItemGoesToTheStripsCharacter) {
  strip_character = character_number(2);  // the sheet shows another one
  hold(CURSOR_WEAPON, 30, 0);
  click(make_hotspot(HOT_SLOT, 0));
  EXPECT_EQ(calls(), Calls{});
}

TEST_F(LeftClickRowsTest, TheShovelModeEndsAndTheClickTakesTheItem) {
  hold(CURSOR_PICK_UP, 30, 0);
  point_at_strip_slot(0);
  click(make_hotspot(HOT_SLOT, 0));
  EXPECT_EQ(held_item, 100);
  EXPECT_EQ(held_item_source, 1);
  EXPECT_EQ(calls(), (Calls{}));
}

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
  const StripArrowCase& k = GetParam();
  strip_scroll = k.scroll_before;
  hand_slot_item = k.hand_slot;
  for (int i = 10; i < 14; ++i) characters[1].backpack[i] = static_cast<uint16_t>(100 + i);
  click(make_hotspot(k.zone));
  EXPECT_EQ(strip_scroll, k.scroll_after);
  // Drawn again with the clicked arrow pressed, released by the next tick.
  EXPECT_EQ(strip_character, selected_character);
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
  open_panel = PANEL_TRADE;
  fill_list(2, 4, 60);
  trade_lists[2][31] = 99;
  trade_lists[3][0] = 70;
  trade_list_scroll[2] = 30;
  click(make_hotspot(HOT_SLOT, 3, 2));  // slot 33 & 31 = 1
  EXPECT_EQ(trade_lists[3][0], 70);
  EXPECT_EQ(trade_lists[3][1], 61);
  const std::array<uint16_t, 5> row2{60, 62, 63, 0, 0};
  for (size_t i = 0; i < row2.size(); ++i) EXPECT_EQ(trade_lists[2][i], row2[i]) << i;
  EXPECT_EQ(trade_lists[2][30], 99);
  EXPECT_EQ(trade_lists[2][31], 0);
  EXPECT_EQ(calls(), Calls{"draw_trade_screen 0"});
}

TEST_F(LeftClickRowsTest, AnOfferGoesBackToTheGoodsIntoTheFirstGap) {
  open_panel = PANEL_TRADE;
  trade_lists[0][0] = 10;
  trade_lists[0][2] = 12;  // a gap at slot 1
  trade_lists[1][0] = 20;
  click(make_hotspot(HOT_SLOT, 0, 1));
  EXPECT_EQ(trade_lists[0][1], 20);
  EXPECT_EQ(trade_lists[1][0], 0);
}

TEST_F(LeftClickRowsTest, AFullPairedListTakesNothing) {
  open_panel = PANEL_TRADE;
  fill_list(0, 3, 10);
  fill_list(1, kBackpackSlots, 200);
  const auto before = trade_lists;
  click(make_hotspot(HOT_SLOT, 0, 0));
  click(make_hotspot(HOT_SLOT, 4, 0));  // an empty slot
  EXPECT_EQ(trade_lists, before);
  EXPECT_EQ(calls(), Calls{});
}

struct TradeArrowCase {
  std::string name;
  int32_t layout;
  int32_t zone;
  uint16_t scroll_before;
  uint16_t hand_slot;
  uint16_t scroll_after;
  Calls expected;
};

class LeftClickTradeArrowTest : public LeftClickRowsTest,
                                public ::testing::WithParamInterface<TradeArrowCase> {};

// Row 3 holds eight items; five slots show at 640 x 480, six at 800 x 600.
TEST_P(LeftClickTradeArrowTest, ScrollsWithinItsLimits) {
  const TradeArrowCase& k = GetParam();
  open_panel = PANEL_TRADE;
  display_mode_index = k.layout;
  fill_list(3, 8, 50);
  trade_list_scroll[3] = k.scroll_before;
  hand_slot_item = k.hand_slot;
  click(make_hotspot(k.zone, 3));
  EXPECT_EQ(trade_list_scroll[3], k.scroll_after);
  EXPECT_EQ(trade_list_scroll[0], 0);
  EXPECT_EQ(strip_scroll, 0);
  EXPECT_EQ(calls(), k.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftClickTradeArrowTest,
    ::testing::Values(
        TradeArrowCase{"left", 0, HOT_SCROLL_LEFT, 2, 0, 1, {"draw_trade_screen -4"}},
        TradeArrowCase{
            "left at the first slot", 0, HOT_SCROLL_LEFT, 0, 0, 0, {"draw_trade_screen -4"}},
        TradeArrowCase{"right", 0, HOT_SCROLL_RIGHT, 2, 0, 3, {"draw_trade_screen 4"}},
        TradeArrowCase{"right past the last item", 0, HOT_SCROLL_RIGHT, 3, 0, 3, {}},
        TradeArrowCase{"right onto the hand slot's item", 0, HOT_SCROLL_RIGHT, 2, 57, 2, {}},
        TradeArrowCase{"right with six slots shown", 1, HOT_SCROLL_RIGHT, 2, 0, 2, {}}),
    [](const auto& info) { return case_name(info.param.name); });

// --- the exchange's buttons ---

TEST_F(LeftClickRowsTest, AnExchangeThatCannotEndStaysOpen) {
  open_panel = PANEL_TRADE;
  click(HOT_TRADE_CANCEL);
  click(HOT_TRADE_OK);
  EXPECT_EQ(open_panel, PANEL_TRADE);
  EXPECT_EQ(calls(), Calls{"finish_exchange 1"});  // the log of the second click
}

struct ExchangeEndCase {
  std::string name;
  int32_t accept;
  int32_t interlocutor;
  int32_t pile;
  Calls expected;
  int32_t panel_after;
};

class LeftClickExchangeEndTest : public LeftClickRowsTest,
                                 public ::testing::WithParamInterface<ExchangeEndCase> {};

TEST_P(LeftClickExchangeEndTest, GoesOnOrCloses) {
  const ExchangeEndCase& k = GetParam();
  open_panel = PANEL_TRADE;
  interlocutor = k.interlocutor;
  exchange_partner = k.pile;
  platform::clear_call_log();
  leave_finished_exchange(k.accept);
  EXPECT_EQ(calls(), k.expected);
  EXPECT_EQ(open_panel, k.panel_after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftClickExchangeEndTest,
    ::testing::Values(
        ExchangeEndCase{"accepted with a trader", 1, 40, 3, {"open_trade"}, PANEL_TRADE},
        ExchangeEndCase{
            "accepted with a pile", 1, kNoCharacter, 3, {"open_pile_exchange 2"}, PANEL_TRADE},
        ExchangeEndCase{"accepted with a pile gone",
                        1,
                        kNoCharacter,
                        0,
                        {},
                        PANEL_NONE},
        ExchangeEndCase{"cancelled", 0, 40, 3, {}, PANEL_NONE}),
    [](const auto& info) { return case_name(info.param.name); });

// --- the journal's pages and the dialogue's answers ---

struct JournalPageCase {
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
    ASSERT_EQ(start_conversation(2), 1);
    open_panel = PANEL_DIALOGUE;
  }
};

TEST_F(LeftClickAnswerTest, AnAnswerThatGoesOnDrawsTheNextLinesAndAnswers) {
  click(make_hotspot(HOT_ANSWER, 0));
  EXPECT_EQ(test::queued_panels(), test::Panels{"dialogue"});
  EXPECT_EQ(open_panel, PANEL_DIALOGUE);
  EXPECT_EQ(dialogue_answer_count, 2);
  EXPECT_EQ(dialogue_requests, 0);  // served
}

TEST_F(LeftClickAnswerTest, TheEndOfTheConversationBringsBackTheRememberedStrip) {
  for (const int32_t step : {0, 1}) {  // an answer that ends it, or a node without answers
    SCOPED_TRACE(step);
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

}  // namespace
}  // namespace orveld::test
