#include "shell/shell_state.h"

#include "shell/app_state.h"
#include "shell/disc_music.h"
#include "shell/game_tick.h"
#include "shell/input_capture.h"
#include "shell/screen_states.h"
#include "shell/settings.h"
#include "shell/shutdown_request.h"
#include "shell/video_clips.h"

namespace orveld {

void reset_shell_state() {
  reset_app_state();
  reset_shutdown_request();
  reset_input_capture();
  reset_game_tick();
  reset_screen_states();
  reset_settings();
  reset_disc_music();
  reset_video_clips();
}

}  // namespace orveld
