/*
 * Tests the headless window and message layer through a window whose procedure records each
 * message it receives. The fixture clears the procedure's global state, registers class "Test"
 * with recording_proc, then creates and shows one window, so each test starts with only WM_CREATE
 * seen. The tests check failed creation, the queue's order, posted against sent messages,
 * destruction and its quit message, the default handling of WM_CLOSE, the cursor count, drive
 * types, screen metrics and point packing.
 */
#include "platform/messages.h"

#include <vector>

#include "platform/call_log.h"
#include "platform/cursor.h"
#include "platform/drives.h"
#include "platform/window.h"
#include "test_support.h"

namespace orveld {
namespace {

// What the test window procedure saw, and what it does on a message.
std::vector<uint32_t> g_seen;
// When set, the next message the procedure gets only tries to destroy its own window and returns
// 0, skipping default handling; it clears itself first, so just one message is affected.
bool g_destroy_on_next = false;

int32_t recording_proc(platform::WindowHandle window, uint32_t message, uint32_t wparam,
                       int32_t lparam) {
  g_seen.push_back(message);
  if (g_destroy_on_next) {
    g_destroy_on_next = false;
    EXPECT_FALSE(platform::destroy_window(window));  // already being destroyed
    return 0;
  }
  // The quit posted on WM_DESTROY is what get_message returns 0 for after a destroy. WM_USER
  // returns 7 so that send_message's result shows the procedure ran directly.
  if (message == platform::WM_DESTROY) platform::post_quit_message(0);
  if (message == platform::WM_USER) return 7;
  return platform::default_window_proc(window, message, wparam, lparam);
}

class Messages : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The globals outlive each test, so they are reset before the window exists; otherwise a
    // previous test's messages or flag would leak in.
    g_seen.clear();
    g_destroy_on_next = false;
    platform::register_window_class({0, recording_proc, "", "Test"});
    window = platform::create_window(0, "Test", "Test", 0, 0, 0, 640, 480);
    ASSERT_NE(window, platform::kNoWindow);
    platform::show_window(window, 1);
  }
  platform::WindowHandle window = platform::kNoWindow;
};

TEST_F(Messages, CreationSendsCreateAndAnUnknownClassOrRefusedWindowFails) {
  EXPECT_EQ(g_seen, std::vector<uint32_t>{platform::WM_CREATE});
  EXPECT_EQ(platform::create_window(0, "Nope", "x", 0, 0, 0, 1, 1), platform::kNoWindow);
  // The failure point makes creation fail even for a registered class, apart from the
  // unknown-class case just above.
  backend.failures().fail("window.open");
  EXPECT_EQ(platform::create_window(0, "Test", "x", 0, 0, 0, 1, 1), platform::kNoWindow);
}

TEST_F(Messages, QueueIsFirstInFirstOutAndSendCallsAtOnce) {
  EXPECT_TRUE(platform::post_message(window, platform::WM_KEYDOWN, 65, 0));
  EXPECT_TRUE(platform::post_message(window, platform::WM_KEYUP, 65, 0));
  // window + 1 is not a window, so the post is refused and only the two key messages are queued.
  EXPECT_FALSE(platform::post_message(window + 1, platform::WM_KEYUP, 65, 0));  // no such window
  EXPECT_EQ(platform::send_message(window, platform::WM_USER, 0, 0), 7);
  platform::Message m;
  ASSERT_TRUE(platform::peek_message(m));
  EXPECT_EQ(m.message, platform::WM_KEYDOWN);
  // peek_message removed KEYDOWN, since get_message now returns KEYUP; 1 means an ordinary
  // message, -1 an empty queue.
  ASSERT_EQ(platform::get_message(m), 1);
  EXPECT_EQ(m.message, platform::WM_KEYUP);
  EXPECT_FALSE(platform::peek_message(m));
  EXPECT_EQ(platform::get_message(m), -1);  // headless without auto-advance: nothing can come
}

TEST_F(Messages, DestroyDeliversDestroyOnceEvenWhenTheProcedureDestroysAgain) {
  g_seen.clear();
  // The first message of the destruction is WM_WINDOWPOSCHANGING; the nested destroy there fails,
  // and WM_DESTROY still arrives exactly once.
  g_destroy_on_next = true;  // the first message of the destruction destroys again
  EXPECT_TRUE(platform::destroy_window(window));
  EXPECT_EQ(g_seen, (std::vector<uint32_t>{platform::WM_WINDOWPOSCHANGING, platform::WM_DESTROY}));
  EXPECT_FALSE(platform::is_window(window));
  EXPECT_FALSE(platform::destroy_window(window));
  platform::Message m;
  EXPECT_EQ(platform::get_message(m), 0);  // the quit message
  EXPECT_EQ(m.message, platform::WM_QUIT);
}

TEST_F(Messages, ASystemCloseDestroysTheWindowThroughTheDefaultHandling) {
  platform::post_message(window, platform::WM_CLOSE, 0, 0);
  platform::Message m;
  ASSERT_TRUE(platform::peek_message(m));
  // recording_proc passes WM_CLOSE to default_window_proc, whose handling destroys the window; the
  // same message dispatched again returns 0.
  platform::dispatch_message(m);
  EXPECT_FALSE(platform::is_window(window));
  EXPECT_EQ(g_seen.back(), platform::WM_DESTROY);
  EXPECT_EQ(platform::dispatch_message(m), 0);  // a message to a destroyed window goes nowhere
}

TEST_F(Messages, CursorCountAndShape) {
  EXPECT_TRUE(platform::system_cursor_visible());
  // show_cursor returns the count after the change: hiding from 0 gives -1 and the cursor
  // disappears, showing again gives 0 and it reappears.
  EXPECT_EQ(platform::show_cursor(false), -1);
  EXPECT_FALSE(backend.cursor_visible());
  EXPECT_EQ(platform::show_cursor(true), 0);
  EXPECT_TRUE(backend.cursor_visible());
  // set_no_cursor hides the cursor even while the count stands at 0.
  platform::set_no_cursor();
  EXPECT_FALSE(backend.cursor_visible());
}

TEST_F(Messages, DriveTypeAndScreenMetrics) {
  backend.set_cdrom_letter('E');
  EXPECT_EQ(platform::get_drive_type("E:\\"), platform::DRIVE_CDROM);
  EXPECT_NE(platform::get_drive_type("D:\\"), platform::DRIVE_CDROM);
  // Even for the CD-ROM letter, "E:" without the backslash is no root directory.
  EXPECT_EQ(platform::get_drive_type("E:"), platform::DRIVE_NO_ROOT_DIR);
  backend.set_screen_size(1024, 768);
  EXPECT_EQ(platform::get_system_metrics(platform::SM_CXSCREEN), 1024);
  EXPECT_EQ(platform::get_system_metrics(platform::SM_CYSCREEN), 768);
}

TEST_F(Messages, PointLparamPacksSixteenBitsEach) {
  // Cast to unsigned so the shift by 16 brings in zeros: 799 must sit in the low 16 bits and 599
  // in the high.
  const uint32_t p = static_cast<uint32_t>(platform::make_point_lparam(799, 599));
  EXPECT_EQ(p & 0xFFFF, 799u);
  EXPECT_EQ(p >> 16, 599u);
}

}  // namespace
}  // namespace orveld
