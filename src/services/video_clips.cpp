#include "services/video_clips.h"

#include <string>

#include "common/state_registry.h"
#include "platform/backend.h"
#include "services/data_directories.h"
#include "services/disc_music.h"
#include "services/game_window.h"
#include "services/shutdown_request.h"

namespace orveld {

int32_t video_playing = 0;
int32_t return_state = 0;
uint8_t clip_requests = 0;

namespace {

// Back to exclusive full screen after a clip, or after one that did not
// start; false (and the end of the program asked for) when refused.
bool return_to_exclusive_mode() {
  if (platform::backend().display().set_cooperative_level(platform::DDSCL_EXCLUSIVE_FULLSCREEN))
    return true;
  request_shutdown("Error after AVI playing", kFatalCode);
  return false;
}

// The game goes on in the return state, with its music.
void take_return_state() {
  clip_requests |= CLIP_TAKE_RETURN_STATE;
  video_playing = 0;
  resume_cd_music();
}

}  // namespace

int32_t play_video_clip(const char* name) {
  video_playing = 0;
  // The library draws into the window only while the display is shared.
  if (!platform::backend().display().set_cooperative_level(platform::DDSCL_NORMAL)) {
    request_shutdown("Error before AVI playing", kFatalCode);
    return 0;
  }
  stop_cd_music();
  const std::string path = std::string(disc_data_dir) + "VIDEO\\" + name;
  platform::ClipLibrary& clips = platform::backend().clips();
  clips.play_avi_file("DUMMY", main_window);  // the library wants this call first
  if (clips.play_avi_file(path, main_window) != 0) {
    video_playing = 1;
    clip_requests |= CLIP_BLANK_SCREEN;
    return 1;
  }
  // A clip that cannot start costs nothing: the game goes on as if it had
  // been seen.
  if (return_to_exclusive_mode()) take_return_state();
  return 0;
}

void end_video_clip() {
  if (video_playing != 0) {
    platform::backend().clips().drop_avi_file();
    return_to_exclusive_mode();  // on failure the state is still taken first
  }
  take_return_state();
}

void reset_video_clips() {
  video_playing = 0;
  return_state = 0;
  clip_requests = 0;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(video_playing, return_state, clip_requests);
}

const StateEntry kState{"video_clips", reset_video_clips, digest_state};

}  // namespace

}  // namespace orveld
