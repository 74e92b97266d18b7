/*
 * Tests the headless backend's window messages, virtual clock, clip player and disc audio. Input
 * scripts are parsed into events and scheduled on the backend. Each event is posted as a window
 * message once the virtual clock or the count of sent ticks reaches it. With auto-advance, idling
 * jumps the clock to the next due moment and posts WM_CLOSE when nothing is left. Clips and disc
 * plays end at times worked out from their data and post notices, and devices log their calls and
 * fail when asked to.
 */
#include "platform/headless/headless_backend.h"

#include "fixtures/clip_stub_writer.h"
#include "platform/call_log.h"
#include "platform/clock.h"
#include "platform/headless/input_script.h"
#include "platform/window.h"
#include "test_support.h"

namespace orveld {
namespace {

// Posts the quit message when the window is destroyed, and leaves every message to the default
// procedure.
int32_t quiet_proc(platform::WindowHandle w, uint32_t m, uint32_t wp, int32_t lp) {
  if (m == platform::WM_DESTROY) platform::post_quit_message(0);
  return platform::default_window_proc(w, m, wp, lp);
}

class Headless : public test::GameTest {
 protected:
  // As a member it is constructed before SetUp runs, so the window's opening is logged too; the
  // device test's expected log starts with it.
  platform::CallLogRecording call_log_on;  // these tests read the call log
  void SetUp() override {
    GameTest::SetUp();
    platform::register_window_class({0, quiet_proc, "", "Test"});
    // This window receives the clip and disc notices in the tests below.
    window = platform::create_window(0, "Test", "Test", 0, 0, 0, 640, 480);
  }
  std::vector<platform::ScriptEvent> parse(const char* text) {
    std::vector<platform::ScriptEvent> events;
    std::string error;
    // A parse error fails the test and shows the parser's message.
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
  // Ten lines give eight events, since the comment and the blank line are skipped.
  ASSERT_EQ(events.size(), 8u);
  EXPECT_EQ(events[0].when, platform::ScriptEvent::When::at_tick);
  EXPECT_EQ(events[0].at, 3u);
  EXPECT_EQ(events[0].message, platform::WM_KEYDOWN);
  // The hex 0x1B is read as 27.
  EXPECT_EQ(events[0].wparam, 27u);
  EXPECT_EQ(events[1].when, platform::ScriptEvent::When::at_ms);
  EXPECT_EQ(events[1].message, platform::WM_KEYUP);
  EXPECT_EQ(events[3].message, platform::WM_RBUTTONDOWN);
  // A button event without coordinates takes the position of the last mousemove.
  EXPECT_EQ(events[3].lparam, platform::make_point_lparam(100, 200));  // last mousemove
  EXPECT_EQ(events[4].lparam, platform::make_point_lparam(5, 6));
  EXPECT_EQ(events[5].message, platform::WM_ACTIVATEAPP);
  // deactivate and activate both become WM_ACTIVATEAPP, with wparam 0 and 1.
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
  // The ms 100 event is not due at 99 ms, only once the clock reaches 100.
  backend.advance(99);
  EXPECT_FALSE(platform::peek_message(m));
  backend.advance(1);
  ASSERT_TRUE(platform::peek_message(m));
  EXPECT_EQ(m.wparam, 65u);
  // The tick 2 event needs a second sent tick; one is not enough.
  backend.tick_sent();
  EXPECT_FALSE(platform::peek_message(m));
  backend.tick_sent();
  ASSERT_TRUE(platform::peek_message(m));
  EXPECT_EQ(m.wparam, 66u);
}

// The keys of the messages waiting in the queue, in their order.
std::vector<uint32_t> queued_keys() {
  std::vector<uint32_t> keys;
  // Drains the queue, stopping at the first failed peek.
  for (platform::Message m; platform::peek_message(m);) keys.push_back(m.wparam);
  return keys;
}

TEST_F(Headless, EventsDueTogetherComeInTimeOrderAndScriptOrderWithinATime) {
  // Script lines out of time order, handed over by one look after the clock
  // and the ticks have passed them all; between ticks and milliseconds, and
  // within one time, the script's order holds.
  for (const auto& e : parse("ms 20 keydown 66\n"
                             "tick 2 keydown 69\n"
                             "ms 10 keydown 65\n"
                             "tick 1 keydown 68\n"
                             "ms 20 keydown 67\n"))
    backend.schedule(e);
  backend.advance(30);
  backend.tick_sent();
  backend.tick_sent();
  EXPECT_EQ(queued_keys(), (std::vector<uint32_t>{65, 66, 68, 69, 67}));
}

TEST_F(Headless, ScriptedMomentsAcrossTheClocksWrapComeInTheirOrder) {
  backend.set_auto_advance(true);
  // The clock starts 16 ms before the 32-bit wrap, so ms 5 lies after the wrap and comes after
  // 0xFFFFFFF8.
  backend.set_time_ms(0xFFFFFFF0u);
  for (const auto& e : parse("ms 5 keydown 66\nms 0xFFFFFFF8 keydown 65\n")) backend.schedule(e);
  backend.idle(std::nullopt);
  EXPECT_EQ(platform::time_get_time(), 0xFFFFFFF8u);
  EXPECT_EQ(queued_keys(), std::vector<uint32_t>{65});
  backend.idle(std::nullopt);
  // The second idle carries the clock past the wrap to 5.
  EXPECT_EQ(platform::time_get_time(), 5u);
  EXPECT_EQ(queued_keys(), std::vector<uint32_t>{66});
}

TEST_F(Headless, AutoAdvanceJumpsToTheNextMomentAndClosesWhenNothingIsLeft) {
  backend.set_auto_advance(true);
  for (const auto& e : parse("ms 500 keydown 65\n")) backend.schedule(e);
  // A tick due at 60 ms comes before the event at 500, so the clock stops at 60.
  backend.idle(60);  // a tick comes first
  EXPECT_EQ(platform::time_get_time(), 60u);
  backend.idle(std::nullopt);  // in the background: the script's event
  EXPECT_EQ(platform::time_get_time(), 500u);
  platform::Message m;
  ASSERT_TRUE(platform::peek_message(m));
  backend.idle(std::nullopt);  // nothing more can happen: the system closes the window
  ASSERT_TRUE(platform::peek_message(m));
  // The close comes only after the scripted event has been delivered and nothing remains.
  EXPECT_EQ(m.message, platform::WM_CLOSE);
}

TEST_F(Headless, TheTickLimitClosesTheWindowOnce) {
  backend.set_tick_limit(2);
  backend.tick_sent();
  EXPECT_EQ(platform::queued_message_count(), 0);
  backend.tick_sent();
  backend.tick_sent();
  // Once the limit of 2 is passed, one message is queued, however many ticks follow.
  EXPECT_EQ(platform::queued_message_count(), 1);
}

TEST_F(Headless, ClipPlaysWhenItsFileExistsAndReportsItsEnd) {
  auto& clips = backend.headless_clips();
  // A missing file and a file too short to hold a clip header both fail to play, returning 0.
  EXPECT_EQ(clips.play_avi_file("DUMMY", window), 0);
  EXPECT_EQ(clips.play_avi_file("ORVELD\\VIDEO\\POSTER.FLM", window), 0);
  dir.write("orveld/video/poster.flm", {'R', 'I', 'F', 'F'});  // not a clip
  EXPECT_EQ(clips.play_avi_file("ORVELD\\VIDEO\\POSTER.FLM", window), 0);
  // 50 frames of 1/20 s.
  dir.write("orveld/video/poster.flm", fixtures::write_clip_stub({.microseconds_per_frame = 50000, .frames = 50}));
  // The file was written under a lower-case path and is played under an upper-case name with
  // backslashes, which the file layer matches.
  EXPECT_EQ(clips.play_avi_file("ORVELD\\VIDEO\\POSTER.FLM", window), 1);
  EXPECT_EQ(clips.handle_avi_file_messages(0), 0);
  backend.set_auto_advance(true);
  ASSERT_TRUE(backend.wait_for_events());  // the clock runs to the clip's end
  // 50 frames of 50000 microseconds make 2500 ms.
  EXPECT_EQ(platform::time_get_time(), 2500u);
  platform::Message m;
  ASSERT_TRUE(platform::peek_message(m));
  EXPECT_EQ(m.message, platform::WM_CLIP_NOTICE);
  // The clip reports its end only once the notice time has come.
  EXPECT_EQ(clips.handle_avi_file_messages(0), 1);
  clips.drop_avi_file();
  EXPECT_EQ(clips.handle_avi_file_messages(0), 0);  // a dropped clip has not finished
}

TEST_F(Headless, AClipCutShortEndsWhereItsDataStops) {
  auto bytes = fixtures::write_clip_stub({.microseconds_per_frame = 40000, .frames = 100,
                                          .movie_bytes = 4000});
  const size_t whole = bytes.size();
  bytes.resize(whole / 2);
  dir.write("cut.flm", bytes);
  auto& clips = backend.headless_clips();
  ASSERT_EQ(clips.play_avi_file("CUT.FLM", window), 1);
  // 100 frames of 40000 microseconds last 4000 ms. With half the file kept, the end is scaled by
  // the share of bytes present, multiplying before dividing so the fraction is not lost.
  EXPECT_EQ(clips.end_time(), 4000u * (whole / 2) / whole);
  backend.set_time_ms(clips.end_time());
  platform::Message m;
  ASSERT_TRUE(platform::peek_message(m));
  EXPECT_EQ(m.message, platform::WM_CLIP_NOTICE);
  EXPECT_EQ(clips.handle_avi_file_messages(0), 1);
}

// Tracks of 10 s, 20 s, ... : track n starts at 10 * n * (n - 1) / 2 seconds.
class HeadlessDisc : public Headless {
 protected:
  void SetUp() override {
    Headless::SetUp();
    std::vector<uint32_t> tracks;
    // Track n lasts n * 10 s, so track 2 starts at 10 s and track 4 at 60 s. The end of track 12,
    // taken as track 13's start, is at 780 s.
    for (uint32_t n = 1; n <= 12; ++n) tracks.push_back(n * 10000);
    disc.set_tracks(tracks);
    ASSERT_TRUE(disc.open());
    ASSERT_TRUE(disc.set_track_time_format());
  }
  /// The MM_MCINOTIFY notices in the queue, in order.
  std::vector<uint32_t> notices() {
    std::vector<uint32_t> out;
    platform::Message m;
    while (platform::peek_message(m))
      if (m.message == platform::MM_MCINOTIFY) out.push_back(m.wparam);
    return out;
  }
  // A reference into the backend's disc audio, bound when the fixture is built.
  platform::HeadlessDiscAudio& disc = backend.headless_disc_audio();
};

TEST_F(HeadlessDisc, APlayEndsInVirtualTimeWithASuccessfulNotice) {
  ASSERT_TRUE(disc.play(2, 4, window));
  EXPECT_EQ(disc.position_ms(), 10000u);
  // play(2, 4) runs tracks 2 and 3, from 10000 to 60000 ms, so 49999 ms leave it 1 ms short.
  backend.advance(49999);  // tracks 2 and 3
  EXPECT_TRUE(notices().empty());
  EXPECT_EQ(disc.position_ms(), 59999u);
  backend.advance(1);
  EXPECT_EQ(notices(), std::vector<uint32_t>{platform::MCI_NOTIFY_SUCCESSFUL});
  EXPECT_FALSE(disc.playing());
  EXPECT_EQ(disc.position_ms(), disc.track_start_ms(4));
}

TEST_F(HeadlessDisc, AStopOrANewerPlayEndsTheOldPlayWithItsOwnNotice) {
  ASSERT_TRUE(disc.play(2, 11, window));
  backend.advance(5000);
  disc.stop();
  EXPECT_EQ(notices(), std::vector<uint32_t>{platform::MCI_NOTIFY_ABORTED});
  backend.advance(60000);  // stopped: the disc stays where it was
  // The play started at 10000 ms and ran 5000 ms before the stop.
  EXPECT_EQ(disc.position_ms(), 15000u);
  ASSERT_TRUE(disc.play_on(window));
  backend.advance(1000);
  ASSERT_TRUE(disc.play(2, 11, window));
  // The newer play supersedes the one that play_on started.
  EXPECT_EQ(notices(), std::vector<uint32_t>{platform::MCI_NOTIFY_SUPERSEDED});
  // Once ended, the old plays report nothing more.
  backend.set_time_ms(backend.time_ms() + disc.track_start_ms(11));
  // Track 11 starts at 550 s, past the new play's 540 s from track 2, so that play ends. Only its
  // notice appears; the superseded play sends none.
  EXPECT_EQ(notices(), std::vector<uint32_t>{platform::MCI_NOTIFY_SUCCESSFUL});
}

TEST_F(HeadlessDisc, PlayingOnRunsFromWhereTheDiscStoodToItsEnd) {
  ASSERT_TRUE(disc.play(2, 11, window));
  backend.advance(25000);
  disc.stop();
  notices();
  ASSERT_TRUE(disc.play_on(window));
  // The stop left the disc at 10000 + 25000 = 35000 ms, so play_on runs the remaining 780000 -
  // 35000 ms to the end of track 12.
  EXPECT_EQ(disc.end_time(), backend.time_ms() + disc.track_start_ms(13) - 35000);
  backend.set_time_ms(disc.end_time());
  EXPECT_EQ(notices(), std::vector<uint32_t>{platform::MCI_NOTIFY_SUCCESSFUL});
  EXPECT_EQ(disc.position_ms(), disc.track_start_ms(13));
}

TEST_F(HeadlessDisc, WithoutADiscOrOnceClosedNothingPlays) {
  disc.close();
  // A closed disc refuses both play and play_on.
  EXPECT_FALSE(disc.play(2, 11, window));
  EXPECT_FALSE(disc.play_on(window));
  ASSERT_TRUE(disc.open());
  disc.set_tracks({});
  // An open disc with no tracks refuses them too.
  EXPECT_FALSE(disc.play(2, 11, window));
  EXPECT_FALSE(disc.play_on(window));
  EXPECT_TRUE(notices().empty());
}

TEST_F(HeadlessDisc, MusicAloneNeverKeepsTheProgramAlive) {
  backend.set_auto_advance(true);
  ASSERT_TRUE(disc.play(2, 11, window));
  backend.idle(60);  // a tick is due before the music ends
  EXPECT_EQ(platform::time_get_time(), 60u);
  // With only the music left, idling posts WM_CLOSE.
  backend.idle(std::nullopt);  // nothing else can happen: the window is closed
  platform::Message m;
  ASSERT_TRUE(platform::peek_message(m));
  EXPECT_EQ(m.message, platform::WM_CLOSE);
}

TEST_F(Headless, DevicesLogTheirCallsAndFailOnRequest) {
  auto& display = backend.display();
  backend.failures().fail("display.set_mode");
  EXPECT_TRUE(display.create());
  // The requested failure hits the first set_mode call only; the second succeeds, and both are
  // logged.
  EXPECT_FALSE(display.set_display_mode(640, 480, 16));
  EXPECT_TRUE(display.set_display_mode(640, 480, 16));
  EXPECT_EQ(platform::call_log(),
            (std::vector<std::string>{"window.open Test 640x480", "display.create",
                                      "display.set_mode 640x480x16", "display.set_mode 640x480x16"}));
}

}  // namespace
}  // namespace orveld
