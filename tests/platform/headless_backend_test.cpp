#include "platform/headless/headless_backend.h"

#include "platform/call_log.h"
#include "platform/clock.h"
#include "platform/headless/input_script.h"
#include "platform/window.h"
#include "test_support.h"

namespace orveld {
namespace {

int32_t quiet_proc(platform::WindowHandle w, uint32_t m, uint32_t wp, int32_t lp) {
  if (m == platform::WM_DESTROY) platform::post_quit_message(0);
  return platform::default_window_proc(w, m, wp, lp);
}

class Headless : public test::GameTest {
 protected:
  platform::CallLogRecording call_log_on;  // these tests read the call log
  void SetUp() override {
    GameTest::SetUp();
    platform::register_window_class({0, quiet_proc, "", "Test"});
    window = platform::create_window(0, "Test", "Test", 0, 0, 0, 640, 480);
  }
  std::vector<platform::ScriptEvent> parse(const char* text) {
    std::vector<platform::ScriptEvent> events;
    std::string error;
    EXPECT_TRUE(platform::parse_input_script(text, events, error)) << error;
    return events;
  }
  platform::WindowHandle window = platform::kNoWindow;
};

TEST_F(Headless, ScriptLinesBecomeWindowMessages) {
  const auto events = parse(
      "# a comment\n"
      "\n"
      "tick 3 keydown 0x1B\n"
      "ms 120 keyup 16\n"
      "ms 130 mousemove 100 200\n"
      "ms 140 rbuttondown\n"
      "ms 150 lbuttonup 5 6\n"
      "tick 4 deactivate\n"
      "tick 5 activate\n"
      "tick 9 close\n");
  ASSERT_EQ(events.size(), 8u);
  EXPECT_EQ(events[0].when, platform::ScriptEvent::When::at_tick);
  EXPECT_EQ(events[0].at, 3u);
  EXPECT_EQ(events[0].message, platform::WM_KEYDOWN);
  EXPECT_EQ(events[0].wparam, 27u);
  EXPECT_EQ(events[1].when, platform::ScriptEvent::When::at_ms);
  EXPECT_EQ(events[1].message, platform::WM_KEYUP);
  EXPECT_EQ(events[3].message, platform::WM_RBUTTONDOWN);
  EXPECT_EQ(events[3].lparam, platform::make_point_lparam(100, 200));  // last mousemove
  EXPECT_EQ(events[4].lparam, platform::make_point_lparam(5, 6));
  EXPECT_EQ(events[5].message, platform::WM_ACTIVATEAPP);
  EXPECT_EQ(events[5].wparam, 0u);
  EXPECT_EQ(events[6].wparam, 1u);
  EXPECT_EQ(events[7].message, platform::WM_CLOSE);
}

TEST_F(Headless, BadScriptLinesNameTheirLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"tick 1 keydown\n", "line 1: 'keydown' takes 1 number(s)"},
      {"\nsoon 1 close\n", "line 2: expected 'tick' or 'ms'"},
      {"ms x close\n", "line 1: bad time 'x'"},
      {"ms 5 jump\n", "line 1: unknown event 'jump'"},
      {"ms 5 mousemove 1 -2\n", "line 1: bad number '-2'"},
  };
  for (const auto& c : cases) {
    std::vector<platform::ScriptEvent> events;
    std::string error;
    EXPECT_FALSE(platform::parse_input_script(c.text, events, error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(Headless, EventsArriveWhenTheirTimeOrTickHasCome) {
  for (const auto& e : parse("ms 100 keydown 65\ntick 2 keydown 66\n")) backend.schedule(e);
  platform::Message m;
  backend.advance(99);
  EXPECT_FALSE(platform::peek_message(m));
  backend.advance(1);
  ASSERT_TRUE(platform::peek_message(m));
  EXPECT_EQ(m.wparam, 65u);
  backend.tick_sent();
  EXPECT_FALSE(platform::peek_message(m));
  backend.tick_sent();
  ASSERT_TRUE(platform::peek_message(m));
  EXPECT_EQ(m.wparam, 66u);
}

TEST_F(Headless, AutoAdvanceJumpsToTheNextMomentAndClosesWhenNothingIsLeft) {
  backend.set_auto_advance(true);
  for (const auto& e : parse("ms 500 keydown 65\n")) backend.schedule(e);
  backend.idle(60);  // a tick comes first
  EXPECT_EQ(platform::time_get_time(), 60u);
  backend.idle(std::nullopt);  // in the background: the script's event
  EXPECT_EQ(platform::time_get_time(), 500u);
  platform::Message m;
  ASSERT_TRUE(platform::peek_message(m));
  backend.idle(std::nullopt);  // nothing more can happen: the system closes the window
  ASSERT_TRUE(platform::peek_message(m));
  EXPECT_EQ(m.message, platform::WM_CLOSE);
}

TEST_F(Headless, TheTickLimitClosesTheWindowOnce) {
  backend.set_tick_limit(2);
  backend.tick_sent();
  EXPECT_EQ(platform::queued_message_count(), 0);
  backend.tick_sent();
  backend.tick_sent();
  EXPECT_EQ(platform::queued_message_count(), 1);
}

TEST_F(Headless, ClipPlaysWhenItsFileExistsAndReportsItsEnd) {
  auto& clips = backend.headless_clips();
  EXPECT_EQ(clips.play_avi_file("DUMMY", window), 0);
  EXPECT_EQ(clips.play_avi_file("ORVELD\\VIDEO\\POSTER.FLM", window), 0);
  dir.write("orveld/video/poster.flm", {0});
  EXPECT_EQ(clips.play_avi_file("ORVELD\\VIDEO\\POSTER.FLM", window), 1);
  EXPECT_EQ(clips.handle_avi_file_messages(0), 0);
  backend.set_auto_advance(true);
  ASSERT_TRUE(backend.wait_for_events());  // the clock runs to the clip's end
  EXPECT_EQ(platform::time_get_time(), clips.clip_length_ms);
  platform::Message m;
  ASSERT_TRUE(platform::peek_message(m));
  EXPECT_EQ(m.message, platform::WM_CLIP_NOTICE);
  EXPECT_EQ(clips.handle_avi_file_messages(0), 1);
}

TEST_F(Headless, DevicesLogTheirCallsAndFailOnRequest) {
  auto& display = backend.display();
  backend.failures().fail("display.set_mode");
  EXPECT_TRUE(display.create());
  EXPECT_FALSE(display.set_display_mode(640, 480, 16));
  EXPECT_TRUE(display.set_display_mode(640, 480, 16));
  EXPECT_EQ(platform::call_log(),
            (std::vector<std::string>{"window.open Test 640x480", "display.create",
                                      "display.set_mode 640x480x16", "display.set_mode 640x480x16"}));
}

}  // namespace
}  // namespace orveld
