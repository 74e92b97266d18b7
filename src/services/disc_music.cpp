/*
 * Puts the game's flags in front of the backend's disc-audio device: play and resume act only
 * while the device is open and the music option is on, and stop and close only while the device is
 * open. main_window is passed along with the play calls.
 */
#include "services/disc_music.h"

#include "common/state_registry.h"
#include "platform/backend.h"
#include "services/game_window.h"
#include "services/options.h"

namespace orveld {

int32_t cd_audio_open = 0;
int32_t cd_music_started = 0;

namespace {

constexpr int32_t kFirstTrack = 2;
constexpr int32_t kEndTrack = 11;  // the loop ends where this track starts

bool music_wanted() { return cd_audio_open != 0 && option_music != 0; }

}  // namespace

int32_t open_cd_audio() {
  platform::DiscAudio& disc = platform::backend().disc_audio();
  if (!disc.open()) return 0;
  // An open device whose time format cannot be set still yields 0; this function does not set
  // cd_audio_open itself.
  return disc.set_track_time_format() ? 1 : 0;
}

int32_t play_cd_music() {
  if (!music_wanted()) return 0;
  return platform::backend().disc_audio().play(kFirstTrack, kEndTrack, main_window) ? 1 : 0;
}

void resume_cd_music() {
  if (!music_wanted()) return;
  if (cd_music_started == 0) {
    // Set before the call, so even a refused play counts as the start and every later call only
    // plays on.
    cd_music_started = 1;
    play_cd_music();
    return;
  }
  platform::backend().disc_audio().play_on(main_window);
}

void stop_cd_music() {
  if (cd_audio_open != 0) platform::backend().disc_audio().stop();
}

void close_cd_audio() {
  if (cd_audio_open == 0) return;
  platform::backend().disc_audio().close();
  // A later request (a second shutdown) must not reach a closed device.
  cd_audio_open = 0;
}

void reset_disc_music() { cd_audio_open = cd_music_started = 0; }

namespace {

void digest_state(StateDigest& d) {
  d.add_all(cd_audio_open, cd_music_started);
}

const StateEntry kState{"disc_music", reset_disc_music, digest_state};

}  // namespace

}  // namespace orveld
