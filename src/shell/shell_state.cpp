/*
 * Brings the shell back to its starting state by calling the reset function of each of ten modules
 * in turn; a module not called here keeps its state across this reset.
 */
#include "shell/shell_state.h"

#include "services/data_directories.h"
#include "services/disc_music.h"
#include "services/input_capture.h"
#include "services/options.h"
#include "services/redraw_requests.h"
#include "services/shutdown_request.h"
#include "services/video_clips.h"
#include "shell/app_state.h"
#include "shell/game_tick.h"
#include "shell/screen_states.h"

namespace orveld {

void reset_shell_state() {
  reset_app_state();
  reset_shutdown_request();
  reset_input_capture();
  reset_game_tick();
  reset_screen_states();
  reset_options();
  reset_redraw_requests();
  reset_data_directories();
  reset_disc_music();
  reset_video_clips();
}

}  // namespace orveld
