#include "services/video_clips.h"

#include <string>

#include "common/state_registry.h"
#include "platform/call_log.h"

namespace orveld {

int32_t video_playing = 0;

// TODO(orveld): play the clip.
int32_t play_video_clip(const char* name) {
  platform::log_call(std::string("play_video_clip ") + name);
  return 0;
}

// TODO(orveld): end the clip.
void end_video_clip() { platform::log_call("end_video_clip"); }

void reset_video_clips() { video_playing = 0; }

namespace {

void digest_state(StateDigest& d) {
  d.add(video_playing);
}

const StateEntry kState{"video_clips", reset_video_clips, digest_state};

}  // namespace

}  // namespace orveld
