// The message bar: fixed messages, the bar's backdrop and its clear count.

#include "interface/message_line.h"

#include <gtest/gtest.h>

#include <string>

#include "common/cp866.h"
#include "graphics/display_device.h"
#include "graphics/draw_queues.h"
#include "graphics/fonts.h"
#include "graphics/interface_images.h"
#include "test_support.h"

namespace orveld {
namespace {

// Every test starts in 640 x 480 with empty draw queues.
class MessageLineTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_EQ(set_display_mode(DISPLAY_MODE_640X480), 1);
    clear_draw_queues();
  }
  // Packs the position and clip rectangle so that one comparison checks all six values.
  static std::array<int32_t, 6> placement(const DrawCommand& c) {
    return {c.x, c.y, c.clip_left, c.clip_top, c.clip_right, c.clip_bottom};
  }
};

// A text sets the clear count to 12 and queues two things: the backdrop in queue a and a single
// line of text in queue c.
TEST_F(MessageLineTest, ATextIsQueuedUnwrappedAndKeptFor12Ticks) {
  draw_message_line(message_text(MSG_VILLAGE_SURRENDERS));
  EXPECT_EQ(message_clear_ticks, 12);
  ASSERT_EQ(draw_queue_a_count, 1);
  EXPECT_EQ(placement(draw_queue_a[0]), (std::array<int32_t, 6>{0, 0, 122, 449, 639, 479}))
      << "the backdrop paints over the text area only";
  const InterfaceImage backdrop = interface_image(IMAGE_PANEL_BACKDROP);
  EXPECT_EQ(draw_queue_a[0].image, backdrop.sprite);
  EXPECT_EQ(draw_queue_a[0].palette, backdrop.palette);
  EXPECT_EQ(draw_queue_b_count, 0);
  ASSERT_EQ(draw_queue_c_count, 1) << "one line, however long";
  // The text is drawn at the text area's corner (122, 449), but its clip starts 10 pixels further
  // left and 5 higher, at (112, 444).
  EXPECT_EQ(placement(draw_queue_c[0]), (std::array<int32_t, 6>{122, 449, 112, 444, 639, 479}));
  EXPECT_EQ(draw_queue_c[0].palette, &font_small);
  EXPECT_EQ(std::string(draw_texts[0].data()),
            cp866_view(u8"Довольно крови, князь. Деревня сдается на твою милость!"_cp866));
}

// With no text, the backdrop is still queued, so the bar is wiped, while the clear count stays at
// 5 and no text is queued.
TEST_F(MessageLineTest, NoTextClearsTheBarAndKeepsTheCount) {
  message_clear_ticks = 5;
  draw_message_line(nullptr);
  EXPECT_EQ(message_clear_ticks, 5);
  ASSERT_EQ(draw_queue_a_count, 1);
  EXPECT_EQ(placement(draw_queue_a[0]), (std::array<int32_t, 6>{0, 0, 122, 449, 639, 479}));
  EXPECT_EQ(draw_queue_c_count, 0);
}

TEST_F(MessageLineTest, TheBarFollowsTheLayout) {
  ASSERT_EQ(set_display_mode(DISPLAY_MODE_800X600), 1);
  clear_draw_queues();
  draw_message_line(message_text(MSG_TIP_MAP));
  ASSERT_EQ(draw_queue_c_count, 1);
  EXPECT_EQ(placement(draw_queue_a[0]), (std::array<int32_t, 6>{0, 0, 150, 560, 799, 599}));
  // In 800 x 600 the text area starts at (150, 560), and the text clip keeps the same 10 and 5
  // pixel offsets, at (140, 555).
  EXPECT_EQ(placement(draw_queue_c[0]), (std::array<int32_t, 6>{150, 560, 140, 555, 799, 599}));
  EXPECT_EQ(std::string(draw_texts[0].data()), cp866_view(u8"Карта (M)"_cp866));
}

TEST_F(MessageLineTest, FixedMessagesByRow) {
  EXPECT_EQ(std::string(message_text(MSG_BACKPACK_FULL)),
            cp866_view(u8"Мешок у тебя не резиновый!"_cp866));
  EXPECT_EQ(std::string(message_text(MSG_TIP_WEAPON)),
            cp866_view(u8"Сменить оружие (1, 2, 3)"_cp866));
  // Indices past either end of the table give back an empty text.
  EXPECT_STREQ(message_text(static_cast<MessageText>(kMessageTextCount)), "");
  EXPECT_STREQ(message_text(static_cast<MessageText>(-1)), "");
}

// Drawing sets the count to 12, and reset_all_state must bring it back to zero.
TEST_F(MessageLineTest, TheClearCountIsPartOfTheResetState) {
  draw_message_line(message_text(MSG_TOO_HEAVY));
  reset_all_state();
  EXPECT_EQ(message_clear_ticks, 0);
}

}  // namespace
}  // namespace orveld
