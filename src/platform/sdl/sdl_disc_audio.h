#pragma once
// The disc music of the SDL back-end. There is no disc drive to play: the
// disc's audio tracks are files in the music directory of the disc data,
// ORVELD/MUSIC/TRACK02.OGG and so on (see platform/media/disc_tracks.h).
// Without such files, or without a sound device, there is no disc and the
// device does not open.

#include <cstdint>
#include <string>

#include "platform/disc_audio.h"
#include "platform/media/disc_music_player.h"
#include "platform/sdl/sdl_sound_stream.h"

namespace platform {

class SdlDiscAudio final : public DiscAudio {
 public:
  /// The game path of the directory that holds the track files.
  explicit SdlDiscAudio(std::string music_directory = "ORVELD\\MUSIC")
      : music_directory_(std::move(music_directory)), player_(sound_) {}

  bool open() override;
  bool set_track_time_format() override { return player_.is_open(); }
  bool play(int32_t from_track, int32_t to_track, WindowHandle notify) override;
  bool play_on(WindowHandle notify) override;
  void stop() override { player_.stop(); }
  void close() override;

  /// Keeps the sound coming and sends the end notice; the back-end calls
  /// it often while the music plays.
  void service() { player_.service(); }
  bool playing() const { return player_.playing(); }
  const media::DiscMusicPlayer& player() const { return player_; }

 private:
  std::string music_directory_;
  SdlSoundStream sound_;
  media::DiscMusicPlayer player_;
};

}  // namespace platform
