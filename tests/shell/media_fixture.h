#pragma once
// A started game with a disc of audio tracks in the drive and clips written
// where the game looks for them, driven through its window procedure and
// its message loop.

#include <string>
#include <vector>

#include "fixtures/clip_stub_writer.h"
#include "platform/headless/headless_backend.h"
#include "services/disc_music.h"
#include "services/video_clips.h"
#include "shell/screen_states.h"
#include "shell/window_procedure.h"
#include "shell_fixture.h"

namespace orveld::test {

class MediaTest : public ShellTest {
 public:
  using Log = std::vector<std::string>;

 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Tracks of one minute; the loop of tracks 2 to 10 lasts nine minutes.
    disc().set_tracks(std::vector<uint32_t>(14, kTrackMs));
    start();
  }
  platform::HeadlessDiscAudio& disc() { return backend.headless_disc_audio(); }
  /// A clip under VIDEO/ of the disc directory.
  void write_clip(const std::string& name, const fixtures::ClipStub& clip = {}) {
    dir.write("ORVELD/VIDEO/" + name, fixtures::write_clip_stub(clip));
  }
  /// One tick and its frame, as the loop sends it.
  void tick() { handle_window_message(main_window, platform::WM_USER, 0, 0); }
  /// What reached the disc, the clip library and the display's cooperative
  /// level, in order.
  static std::vector<std::string> media_log() {
    std::vector<std::string> out;
    for (const auto& e : platform::call_log())
      if (e.rfind("cd.", 0) == 0 || e.rfind("clip.", 0) == 0 ||
          e.rfind("display.cooperative_level", 0) == 0)
        out.push_back(e);
    return out;
  }
  /// Dispatches every queued message (no ticks).
  void dispatch_queued() {
    platform::Message m;
    while (platform::peek_message(m)) platform::dispatch_message(m);
  }

  static constexpr uint32_t kTrackMs = 60000;
};

}  // namespace orveld::test
