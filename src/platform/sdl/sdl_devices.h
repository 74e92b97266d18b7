#pragma once
// The devices of the SDL back-end besides the display and the sound: a
// machine without a disc drive or a clip player.

#include <string_view>

#include "platform/clip_library.h"
#include "platform/disc_audio.h"

namespace platform {

/// No disc drive: the music device cannot be opened.
class NoDiscAudio final : public DiscAudio {
 public:
  bool open() override { return false; }
  bool set_track_time_format() override { return false; }
  bool play(int32_t, int32_t, WindowHandle) override { return false; }
  bool play_on(WindowHandle) override { return false; }
  void stop() override {}
  void close() override {}
};

/// No clip player: every clip fails to start, and the game goes on.
class NoClips final : public ClipLibrary {
 public:
  int32_t play_avi_file(std::string_view, WindowHandle) override { return 0; }
  int32_t handle_avi_file_messages(int32_t) override { return 1; }
  void drop_avi_file() override {}
};

}  // namespace platform
