/*
 * Tests word splitting and line wrapping. copy_next_word cuts one word at a time into a buffer,
 * together with its ending blank or control byte, and cuts long words at 255 characters. wrap_text
 * builds lines from those words against a pixel width and a 255-character limit, and hands each
 * line to a callback. draw_wrapped_text queues one text command per line and moves the caller's y
 * down.
 */
#include "interface/word_wrap.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "graphics/display_device.h"
#include "graphics/draw_queues.h"

#include "test_support.h"

namespace orveld {
namespace {

class WordWrapTest : public test::GameTest {
 protected:
  // Collects the lines that wrap_text passes to its callback, in order, measured in font_small.
  std::vector<std::string> wrap(const std::string& text, int32_t width) {
    std::vector<std::string> lines;
    wrap_text(text.c_str(), font_small, width, [&](const char* line) { lines.emplace_back(line); });
    return lines;
  }
};

TEST_F(WordWrapTest, CopyNextWord) {
  char word[wrap_buffer_capacity + 1];
  struct Case {
    const char* text;
    const char* word;
  } cases[] = {
      {"ab cd", "ab "}, {"cd", "cd"}, {"", ""}, {"  x", " "}, {"a\nb", "a\n"}, {"\x01z", "\x01"},
  };
  // A word keeps the blank or control byte that ends it. A leading blank or a control byte is a
  // word by itself, so "  x" yields one blank and "\x01z" the control byte alone.
  for (const Case& c : cases) {
    EXPECT_EQ(copy_next_word(word, c.text), std::string(c.word).size()) << c.text;
    EXPECT_STREQ(word, c.word);
  }
}

TEST_F(WordWrapTest, LongWordsAreCutAt255Characters) {
  char word[wrap_buffer_capacity + 1];
  const std::string text(300, 'x');
  EXPECT_EQ(copy_next_word(word, text.c_str()), 255u);
  EXPECT_EQ(std::string(word), std::string(255, 'x'));
  // The cut leaves 300 - 255 = 45 characters for the next call.
  EXPECT_EQ(copy_next_word(word, text.c_str() + 255), 45u);
  const std::string exact = std::string(255, 'y') + " z";
  EXPECT_EQ(copy_next_word(word, exact.c_str()), 255u) << "the blank becomes the next word";
  EXPECT_EQ(copy_next_word(word, exact.c_str() + 255), 1u);
}

TEST_F(WordWrapTest, LinesBreakBeforeTheWordThatReachesTheWidth) {
  // In font_small "ab " is 18 pixels wide, "cd " 17 and "efg" 19.
  EXPECT_EQ(wrap("ab cd efg", 36), (std::vector<std::string>{"ab cd ", "efg"}));
  // At width 35, "ab " plus "cd " comes to 18 + 17 = 35, which reaches the width, so "cd " starts
  // a new line. At 36 it fits, and "efg" then brings the line to 54.
  EXPECT_EQ(wrap("ab cd efg", 35), (std::vector<std::string>{"ab ", "cd ", "efg"}));
  EXPECT_EQ(wrap("ab cd efg", 54), (std::vector<std::string>{"ab cd ", "efg"}));
  // At 54 the whole text reaches the width and breaks; only at 55 does it all fit on one line.
  EXPECT_EQ(wrap("ab cd efg", 55), (std::vector<std::string>{"ab cd efg"}));
}

TEST_F(WordWrapTest, WordWiderThanTheWidthFollowsAnEmptyLine) {
  // "abcdef " is wider than 10 pixels even alone, so the empty line before it is emitted, and the
  // word then takes a line by itself and overflows.
  EXPECT_EQ(wrap("abcdef gh", 10), (std::vector<std::string>{"", "abcdef ", "gh"}));
}

TEST_F(WordWrapTest, ControlBytesEndWordsButNotLines) {
  EXPECT_EQ(wrap("ab\ncd  ef", 200), (std::vector<std::string>{"ab\ncd  ef"}));
  EXPECT_TRUE(wrap("", 200).empty());
}

TEST_F(WordWrapTest, LinesStayWithin255Characters) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "ab ";
  text += std::string(300, 'x');
  // The width is too large to matter, so only the character limit breaks lines. 85 three-character
  // words fill 255 characters and the next 15 make 45. The 300-character run, cut at 255, cannot
  // join those 45 and starts its own line.
  const std::vector<std::string> lines = wrap(text, 1'000'000);
  auto words = [](int n) {
    std::string s;
    while (n-- > 0) s += "ab ";
    return s;
  };
  EXPECT_EQ(lines, (std::vector<std::string>{words(85), words(15), std::string(255, 'x'),
                                              std::string(45, 'x')}));
}

TEST_F(WordWrapTest, DrawWrappedTextQueuesOneLinePer15Pixels) {
  ASSERT_EQ(set_display_mode(DISPLAY_MODE_640X480), 1);
  clear_draw_queues();
  int32_t y = 100;
  draw_wrapped_text("ab cd efg", font_small_highlight, 20, y, 35);
  // Three lines at 15 pixels each move y from 100 to 145.
  EXPECT_EQ(y, 145);
  ASSERT_EQ(draw_queue_c_count, 3);
  const char* lines[] = {"ab ", "cd ", "efg"};
  for (int i = 0; i < 3; ++i) {
    const DrawCommand& c = draw_queue_c[i];
    EXPECT_STREQ(draw_texts[i].data(), lines[i]);
    EXPECT_EQ(c.palette, &font_small_highlight);
    // Each line is clipped from its own top-left corner to the last pixel of the 640 x 480 screen.
    EXPECT_EQ((std::array<int32_t, 6>{c.x, c.y, c.clip_left, c.clip_top, c.clip_right, c.clip_bottom}),
              (std::array<int32_t, 6>{20, 100 + 15 * i, 20, 100 + 15 * i, 639, 479}));
  }
}

TEST_F(WordWrapTest, DrawWrappedTextOfAnEmptyTextQueuesNothing) {
  clear_draw_queues();
  int32_t y = 100;
  draw_wrapped_text("", font_small, 20, y, 35);
  EXPECT_EQ(y, 100);
  EXPECT_EQ(draw_queue_c_count, 0);
  // A single line still advances y by 15.
  draw_wrapped_text("all fits", font_small, 20, y, 300);
  EXPECT_EQ(y, 115);
  EXPECT_EQ(draw_queue_c_count, 1);
}

}  // namespace
}  // namespace orveld
