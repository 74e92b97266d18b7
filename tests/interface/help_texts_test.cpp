// The hero-creation screen's help texts: each one fits its field and the
// help box, and draws in the screen's small font.

#include "interface/help_texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/cp866.h"
#include "graphics/display_device.h"
#include "graphics/draw_queues.h"
#include "graphics/fonts.h"
#include "interface/message_line.h"
#include "test_support.h"

namespace orveld {
namespace {

// Every byte a glyph of the font: printable ASCII or a Cyrillic letter
// without "Ё" and "ё", which lie past the font's last glyph.
bool drawable(unsigned char byte) {
  // In CP866, the encoding cp866_to_utf8 reads below, 0x80-0xAF hold А to п and 0xE0-0xEF hold р
  // to я. Control bytes, 0x7F, the pseudographics at 0xB0-0xDF and everything from 0xF0 up are all
  // refused.
  return (byte >= 0x20 && byte < 0x7F) || (byte >= 0x80 && byte <= 0xAF) ||
         (byte >= 0xE0 && byte <= 0xEF);
}

TEST(HelpTextsTest, EachIsOneParagraphThatFitsItsField) {
  for (int n = 0; n < kHelpTextCount; ++n) {
    const char* text = help_texts[n].data();
    const size_t length = std::strlen(text);
    EXPECT_GT(length, 100u) << n;
    // strlen counts up to the first zero byte, so a text of at most kHelpTextSize - 1 bytes keeps
    // its terminator inside the fixed-size field.
    EXPECT_LE(length, kHelpTextSize - 1) << n;
    for (size_t i = 0; i < length; ++i)
      EXPECT_TRUE(drawable(static_cast<unsigned char>(text[i]))) << n << " at " << i;
    // The last byte is checked apart from the rest because a trailing space would end the drawn
    // last line.
    EXPECT_NE(text[length - 1], ' ') << n;
  }
}

TEST(HelpTextsTest, EachNamesItsSubjectFirst) {
  // One expected opening sentence per entry, in table order: entry 8, for example, must start with
  // "Сила." and entry 12 with "Дружина.".
  const char* subjects[kHelpTextCount] = {"Князь Старого лагеря.",
                                          "Князь Византийского лагеря.",
                                          "Князь Родников.",
                                          "Купец.",
                                          "Охотник.",
                                          "Вождь.",
                                          "Воин.",
                                          "Обаяние.",
                                          "Сила.",
                                          "Ловкость.",
                                          "Выносливость.",
                                          "Сколько унесет князь.",
                                          "Дружина.",
                                          "Уход за оружием и доспехом.",
                                          "Уход за луком.",
                                          "Ближний бой.",
                                          "Стрельба из лука.",
                                          "Знание.",
                                          "Торговля.",
                                          "Знахарство."};
  for (int n = 0; n < kHelpTextCount; ++n) {
    // The table is stored in CP866, so each text is converted to UTF-8 before it is compared with
    // the UTF-8 literals above.
    const std::string text = cp866_to_utf8(help_texts[n].data());
    // rfind with a start position of 0 can only match at position 0, so it yields 0 when the text
    // begins with the subject and npos otherwise.
    EXPECT_EQ(text.rfind(subjects[n], 0), 0u) << n << ": " << text;
  }
}

class DrawHelpTextTest : public test::GameTest {};

// draw_help_text wraps one text into lines queued on draw queue c. Each line's place and width is
// checked against the layout's help box, and the lines must rejoin into the whole text.
TEST_F(DrawHelpTextTest, EveryTextFitsTheHelpBoxInBothLayouts) {
  const int32_t modes[2] = {DISPLAY_MODE_640X480, DISPLAY_MODE_800X600};
  for (int layout = 0; layout < 2; ++layout) {
    // The two modes line up with indices 0 and 1 of help_text_area; set_display_mode returns 1
    // when the mode is set.
    ASSERT_EQ(set_display_mode(modes[layout]), 1);
    const LayoutRect& box = help_text_area[layout];
    for (int n = 0; n < kHelpTextCount; ++n) {
      SCOPED_TRACE(testing::Message() << "layout " << layout << ", text " << n);
      clear_draw_queues();
      draw_help_text(n);
      // Every text is over 100 bytes, and each must need at least two lines in both boxes.
      ASSERT_GE(draw_queue_c_count, 2);
      EXPECT_EQ(draw_queue_a_count + draw_queue_b_count, 0) << "nothing is cleared first";
      std::string joined;
      for (int i = 0; i < draw_queue_c_count; ++i) {
        const DrawCommand& line = draw_queue_c[i];
        // Line i starts at the box's left edge, 15 pixels below line i - 1, with its clip origin
        // on the same point; the third line (i = 2) lies at y0 + 30.
        EXPECT_EQ((std::array<int32_t, 4>{line.x, line.y, line.clip_left, line.clip_top}),
                  (std::array<int32_t, 4>{box.x0, box.y0 + 15 * i, box.x0, box.y0 + 15 * i}));
        EXPECT_EQ(line.palette, &font_small);
        // Strictly narrower than the box, measured in the same small font the line is drawn with.
        EXPECT_LT(measure_text(font_small, draw_texts[i].data()), box.x1 - box.x0);
        joined += draw_texts[i].data();
      }
      // n lines take 15n rows from y0, and y1 is the box's last row, so y0 + 15n may reach y1 + 1
      // but not pass it.
      EXPECT_LE(box.y0 + 15 * draw_queue_c_count, box.y1 + 1)
          << "the last line ends inside the box";
      // The rejoined lines equal the text byte for byte, so wrapping drops, adds and reorders
      // nothing; each space at a break stays on one of its two lines.
      EXPECT_EQ(joined, help_texts[n].data());
    }
  }
}

// -1 and kHelpTextCount are the nearest indices on either side of the table; together the two
// calls queue no line.
TEST_F(DrawHelpTextTest, NumbersOutsideTheTableDrawNothing) {
  ASSERT_EQ(set_display_mode(DISPLAY_MODE_640X480), 1);
  clear_draw_queues();
  draw_help_text(-1);
  draw_help_text(kHelpTextCount);
  EXPECT_EQ(draw_queue_c_count, 0);
}

}  // namespace
}  // namespace orveld
