/*
 * Connects the disc-music interface to track files. open finds the tracks in the music directory,
 * opens the sound stream and hands the tracks to the player. play and play_on pass straight to the
 * player and log only when it starts.
 */
#include "platform/sdl/sdl_disc_audio.h"

#include <string>

#include "platform/files.h"
#include "platform/sdl/debug_log.h"

namespace platform {

bool SdlDiscAudio::open() {
  media::DiscTracks tracks = media::find_disc_tracks(resolve_game_path(music_directory_));
  // With no track files there is no disc, so open fails before the sound stream is touched.
  if (tracks.empty()) {
    debug_log("no disc music");
    return false;
  }
  const std::string found = "disc music: " + std::to_string(tracks.size()) + " tracks, " +
                            std::to_string(tracks.begin()->first) + " to " +
                            std::to_string(tracks.rbegin()->first);
  // Tracks without a sound output also count as no disc.
  if (!sound_.open()) {
    debug_log(found + ", but no sound output to play them");
    return false;
  }
  debug_log(found);
  return player_.open(std::move(tracks));
}

bool SdlDiscAudio::play(int32_t from_track, int32_t to_track, WindowHandle notify) {
  const bool playing = player_.play(from_track, to_track, notify);
  if (playing)
    debug_log("disc music: play " + std::to_string(from_track) + " to " + std::to_string(to_track));
  return playing;
}

bool SdlDiscAudio::play_on(WindowHandle notify) {
  const bool playing = player_.play_on(notify);
  if (playing) debug_log("disc music: play on from " + std::to_string(player_.position_track()));
  return playing;
}

void SdlDiscAudio::close() {
  // The player is closed before the stream it plays through.
  player_.close();
  sound_.close();
}

}  // namespace platform
