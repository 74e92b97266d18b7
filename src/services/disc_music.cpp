#include "services/disc_music.h"

#include "common/state_registry.h"
#include "platform/call_log.h"

namespace orveld {

int32_t cd_audio_open = 0;
int32_t cd_music_started = 0;

// TODO(orveld): the disc-audio device; for now there is none.
int32_t open_cd_audio() {
  platform::log_call("open_cd_audio");
  return 0;
}

// TODO(orveld): play the tracks.
int32_t play_cd_music() {
  platform::log_call("play_cd_music");
  return 0;
}

// TODO(orveld): resume the music.
void resume_cd_music() { platform::log_call("resume_cd_music"); }

// TODO(orveld): stop the music.
void stop_cd_music() { platform::log_call("stop_cd_music"); }

// TODO(orveld): close the device.
void close_cd_audio() { platform::log_call("close_cd_audio"); }

void reset_disc_music() { cd_audio_open = cd_music_started = 0; }

namespace {

void digest_state(StateDigest& d) {
  d.add_all(cd_audio_open, cd_music_started);
}

const StateEntry kState{"disc_music", reset_disc_music, digest_state};

}  // namespace

}  // namespace orveld
