#pragma once
// The devices of the SDL back-end besides the display: the game's sound,
// and a machine without a disc drive or a clip player.

#include <string_view>

#include "platform/clip_library.h"
#include "platform/disc_audio.h"
#include "platform/sound.h"

namespace platform {

/// TODO(orveld): the SDL sound device; until then the game stays silent.
class SilentSound final : public SoundDevice {
 public:
  bool create() override { return false; }
  bool set_exclusive() override { return false; }
  bool set_primary_format(int32_t) override { return false; }
  SoundBuffer create_buffer(uint32_t, int32_t) override { return kNoSoundBuffer; }
  bool write_buffer(SoundBuffer, const void*, uint32_t) override { return false; }
  void set_pan(SoundBuffer, int32_t) override {}
  void set_volume(SoundBuffer, int32_t) override {}
  bool play(SoundBuffer, bool) override { return false; }
  bool is_playing(SoundBuffer) override { return false; }
  void release_buffer(SoundBuffer) override {}
  void release() override {}
};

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
