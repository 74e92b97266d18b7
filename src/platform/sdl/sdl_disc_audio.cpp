#include "platform/sdl/sdl_disc_audio.h"

#include <string>

#include "platform/files.h"
#include "platform/sdl/debug_log.h"

namespace platform {

bool SdlDiscAudio::open() {
  media::DiscTracks tracks = media::find_disc_tracks(resolve_game_path(music_directory_));
  if (tracks.empty() || !sound_.open()) {
    debug_log("no disc music");
    return false;
  }
  debug_log("disc music: " + std::to_string(tracks.size()) + " tracks, " +
            std::to_string(tracks.begin()->first) + " to " + std::to_string(tracks.rbegin()->first));
  return player_.open(std::move(tracks));
}

void SdlDiscAudio::close() {
  player_.close();
  sound_.close();
}

}  // namespace platform
