// The dialogue, journal and travel-map panels as the commands they queue,
// and the answer boxes and journal count that the mouse commands read.

#include "interface/panels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/dialogue_state.h"
#include "dialogue/quest_tables.h"
#include "graphics/display_device.h"
#include "graphics/draw_queues.h"
#include "graphics/fonts.h"
#include "interface/button_rects.h"
#include "interface/hit_test.h"
#include "interface/mouse_commands.h"
#include "interface/panel_buttons.h"
#include "interface/panel_painters.h"
#include "interface/queued_panels.h"
#include "platform/call_log.h"
#include "dialogue/quest_texts.h"
#include "services/input_capture.h"
#include "services/redraw_requests.h"
#include "test_support.h"
#include "world/view.h"

namespace orveld {
namespace {

/// A queued text: where, in which font, what.
struct Text {
  int32_t x, y;
  const Font* font;
  std::string text;
  bool operator==(const Text&) const = default;
};

void PrintTo(const Text& t, std::ostream* os) {
  *os << t.x << "," << t.y << " " << (t.font == &font_small_highlight ? "highlight " : "") << '"' << t.text << '"';
}

std::vector<Text> queued_texts() {
  std::vector<Text> out;
  for (int32_t i = 0; i < draw_queue_c_count; ++i)
    out.push_back({draw_queue_c[i].x, draw_queue_c[i].y, static_cast<const Font*>(draw_queue_c[i].palette),
                   draw_texts[i].data()});
  return out;
}

class PanelsTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    use_layout(0);
  }
  void use_layout(int32_t layout) {
    display_mode_index = layout;
    apply_screen_layout(kScreenLayouts[layout]);
    strip_top = layout == 0 ? 376 : 470;  // as the strip's arrow pictures set it
  }
  /// Every module back to its start, in a layout, with no texts.
  void start_afresh(int32_t layout) {
    reset_all_state();
    use_layout(layout);
    texts = {};
  }
  void add_line(const char* text) {
    dialogue_lines[static_cast<size_t>(dialogue_line_count++)].text_number = texts.text({text});
  }
  void add_answer(int32_t text_number) {
    dialogue_answers[static_cast<size_t>(dialogue_answer_count++)].text_number = text_number;
  }
  void redraw() {
    clear_draw_queues();
    draw_panel(panel_drawing_number(PANEL_DIALOGUE));
  }
  test::QuestTexts texts;
};

// A line too wide for one row wraps onto a second, 15 rows lower.
const char* const kLongLine =
    "aaaaaaaaaa bbbbbbbbbb cccccccccc dddddddddd eeeeeeeeee ffffffffff gggggggggg hhhhhhhhhh iiiiiiiiii "
    "jjjjjjjjjj kkkkkkkkkk";

TEST_F(PanelsTest, TheDialogueDrawsLinesAndAnswersAndNotesTheirBoxes) {
  for (int32_t layout : {0, 1}) {
    SCOPED_TRACE(layout);
    start_afresh(layout);
    add_line(kLongLine);
    add_line("two");
    add_answer(texts.text({"yes"}));
    add_answer(texts.text({"no"}));
    mouse_x = mouse_y = 0;
    draw_panel(panel_drawing_number(PANEL_DIALOGUE));
    EXPECT_EQ(open_panel, PANEL_DIALOGUE);
    const DialoguePanelLayout& l = dialogue_panel_layouts[layout];
    EXPECT_EQ(test::queued_panels(), test::Panels{"dialogue"});
    const Point line = l.first_line, answer = l.first_answer;
    const std::vector<Text> texts_queued = queued_texts();
    ASSERT_EQ(texts_queued.size(), 5u);
    EXPECT_EQ(texts_queued[0].y, line.y);
    EXPECT_EQ(texts_queued[1].y, line.y + 15);  // the long line's second row
    EXPECT_EQ(texts_queued[2], (Text{line.x, line.y + 30, &font_small, "two"}));
    EXPECT_EQ(texts_queued[3], (Text{answer.x, answer.y, &font_small, "yes"}));
    EXPECT_EQ(texts_queued[4], (Text{answer.x, answer.y + 15, &font_small, "no"}));
    // Each box reaches 6 rows into the next entry's.
    const auto box = [](const DialogueLineEntry& e) { return std::vector<int32_t>{e.x0, e.x1, e.y0, e.y1}; };
    const int32_t right = line.x + l.wrap_width;
    EXPECT_EQ(box(dialogue_lines[0]), (std::vector<int32_t>{line.x, right, line.y, line.y + 36}));
    EXPECT_EQ(box(dialogue_lines[1]), (std::vector<int32_t>{line.x, right, line.y + 30, line.y + 51}));
    EXPECT_EQ(box(dialogue_answers[0]), (std::vector<int32_t>{answer.x, right, answer.y, answer.y + 21}));
    EXPECT_EQ(box(dialogue_answers[1]), (std::vector<int32_t>{answer.x, right, answer.y + 15, answer.y + 36}));
  }
}

TEST_F(PanelsTest, TheAnswerUnderTheCursorIsDrawnInTheHighlightFont) {
  add_line("hello");
  for (const char* a : {"first", "second", "third"}) add_answer(texts.text({a}));
  redraw();
  const DialogueLineEntry second = dialogue_answers[1];
  struct Case {
    const char* where;
    int32_t x, y;
    int32_t highlighted;  // the answer drawn in the highlight font, -1 none
  };
  const Case cases[] = {
      {"on the second answer", second.x0 + 10, second.y0 + 8, 1},
      // Boxes overlap by 6 rows: the first box that holds the point wins.
      {"in the overlap of the first and second", second.x0 + 10, second.y0 + 3, 0},
      {"on the person's line", second.x0 + 10, dialogue_lines[0].y0 + 5, -1},
      {"left of the boxes", second.x0, second.y0 + 8, -1},
  };
  for (const Case& c : cases) {
    mouse_x = c.x;
    mouse_y = c.y;
    redraw();
    const std::vector<Text> shown = queued_texts();
    ASSERT_EQ(shown.size(), 4u) << c.where;
    EXPECT_EQ(shown[0].font, &font_small) << c.where;
    for (int32_t i = 0; i < 3; ++i)
      EXPECT_EQ(shown[static_cast<size_t>(i + 1)].font, i == c.highlighted ? &font_small_highlight : &font_small)
          << c.where << ", answer " << i;
  }
}

// Both answers end the conversation; only the second sets flag 5.
TEST_F(PanelsTest, ALeftClickOnADrawnAnswerChoosesIt) {
  constexpr int32_t kFlag = 5;
  action_lists[0] = LIST_ENTRY_NEGATE | kFlag;  // set the flag
  action_lists[1] = kListEnd;
  measure_quest_lists();
  for (const int32_t r : {10, 11}) {
    dialogue_records[static_cast<size_t>(r)].next_node = kDialogueEnd;
    dialogue_records[static_cast<size_t>(r)].action_list = r == 11 ? 0 : kNoList;
  }
  add_line("hello");
  for (const char* a : {"first", "second"}) add_answer(texts.text({a}));
  dialogue_answers[0].record = 10;
  dialogue_answers[1].record = 11;
  redraw();
  const DialogueLineEntry& second = dialogue_answers[1];
  mouse_x = (second.x0 + second.x1) / 2;
  mouse_y = second.y1 - 3;
  mouse_clicks = 1;
  handle_game_mouse();
  EXPECT_TRUE(is_quest_flag_set(kFlag));
  EXPECT_EQ(open_panel, PANEL_NONE);  // the answer ended the conversation
}

TEST_F(PanelsTest, AnAnswerWithoutTextKeepsAnEmptyBoxAndTheCountsAreBounded) {
  add_answer(kNoText);  // a conditional answer offered without a text
  add_answer(texts.text({"after"}));
  redraw();
  const Point answer = dialogue_panel_layouts[0].first_answer;
  EXPECT_EQ(queued_texts(), (std::vector<Text>{{answer.x, answer.y, &font_small, "after"}}));
  EXPECT_EQ(dialogue_answers[0].y0, answer.y);
  EXPECT_EQ(dialogue_answers[0].y1, answer.y + 6);
  EXPECT_EQ(dialogue_answers[1].y0, answer.y);

  // Counts past the arrays draw the sixteen entries they hold (every line
  // shows text 0, "after", one row each); a negative count draws none.
  dialogue_line_count = kDialogueEntryCapacity + 5;
  dialogue_answer_count = -3;
  redraw();
  EXPECT_EQ(draw_queue_c_count, kDialogueEntryCapacity);
  EXPECT_EQ(dialogue_lines[kDialogueEntryCapacity - 1].y0, dialogue_panel_layouts[0].first_line.y + 15 * 15);
}

TEST_F(PanelsTest, TheTravelMapAsksForItsPictureAndOtherNumbersDrawNothing) {
  panel_hides_world = 1;
  draw_panel(panel_drawing_number(PANEL_MAP));
  EXPECT_EQ(open_panel, PANEL_MAP);
  EXPECT_EQ(redraw_flags, REDRAW_REGION_MAP);
  EXPECT_EQ(draw_queue_a_count, 6 * 5);  // the backdrop only: the frame paints the map
  EXPECT_EQ(draw_queue_b_count + draw_queue_c_count, 0);
  for (const int32_t n : {3, 5, 6, -2}) {
    reset_all_state();
    draw_panel(n);
    EXPECT_EQ(open_panel, PANEL_NONE) << n;
    EXPECT_EQ(redraw_flags, 0) << n;
    EXPECT_EQ(draw_queue_a_count + draw_queue_b_count + draw_queue_c_count, 0) << n;
  }
}

// --- the journal ---

class JournalTest : public PanelsTest {
 protected:
  /// Sets flag `f` with a journal text of one word.
  void note(int32_t f, const std::string& word, bool set = true) {
    quest_flags[static_cast<size_t>(f)] = {static_cast<uint8_t>(set ? QUEST_FLAG_SET : 0), 0,
                                           static_cast<uint16_t>(texts.text({word}))};
  }
  std::vector<std::string> shown() {
    clear_draw_queues();
    draw_panel(panel_drawing_number(PANEL_JOURNAL));
    std::vector<std::string> out;
    for (const Text& t : queued_texts()) out.push_back(t.text);
    return out;
  }
};

TEST_F(JournalTest, ShowsTheSetFlagsWithATextInFlagOrder) {
  note(0, "first");
  quest_flags[1] = {QUEST_FLAG_SET, 0, kNoJournalText};  // set, but nothing to show
  note(2, "clear", false);
  note(7, "second");
  quest_flags[9] = {QUEST_FLAG_SET | 0x7F, 0xFF, static_cast<uint16_t>(texts.text({"third"}))};
  EXPECT_EQ(shown(), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(open_panel, PANEL_JOURNAL);
  EXPECT_EQ(journal_entry_count, 3);
  EXPECT_EQ(test::queued_panels(), test::Panels{"journal"});
  const Point first = dialogue_panel_layouts[0].first_line;
  const std::vector<Text> texts_queued = queued_texts();
  for (size_t i = 0; i < texts_queued.size(); ++i)  // one line each, 3 rows apart
    EXPECT_EQ(texts_queued[i], (Text{first.x, first.y + 18 * static_cast<int32_t>(i), &font_small,
                                     i == 0 ? "first" : i == 1 ? "second" : "third"}));
  journal_scroll = 1;
  EXPECT_EQ(shown(), (std::vector<std::string>{"second", "third"}));
  EXPECT_EQ(journal_entry_count, 3);
}

// The page ends at the first entry that ends at or below strip_top - 45;
// the count then holds the entries met so far, and the page buttons turn
// by it until the last entry starts the page.
TEST_F(JournalTest, APageStopsAboveTheStripAndTheButtonsTurnByTheEntriesMet) {
  for (int32_t layout : {0, 1}) {
    SCOPED_TRACE(layout);
    start_afresh(layout);
    for (int32_t f = 0; f < 40; ++f) note(f * 7, "entry" + std::to_string(f));
    // Entries start at row 20 (25) and take 18 rows each: the page ends at
    // 331 (425), after 18 (23) of them.
    const int32_t per_page = layout == 0 ? 18 : 23;
    EXPECT_EQ(shown().size(), static_cast<size_t>(per_page));
    EXPECT_EQ(journal_entry_count, per_page);
    EXPECT_LT(queued_texts().back().y, strip_top - 45);
    const LayoutRect next = journal_page_rects[1].layout[layout];
    mouse_x = (next.x0 + next.x1) / 2;
    mouse_y = (next.y0 + next.y1) / 2;
    for (int32_t click = 0; click < 60; ++click) {
      mouse_clicks = 1;
      handle_game_mouse();
    }
    EXPECT_EQ(journal_scroll, 39);
    EXPECT_EQ(journal_entry_count, 40);
    EXPECT_EQ(shown(), std::vector<std::string>{"entry39"});
  }
}

}  // namespace
}  // namespace orveld
