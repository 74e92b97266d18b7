#include "shell/window_procedure.h"

#include "data/resource_files.h"
#include "graphics/display_device.h"
#include "interface/panels.h"
#include "platform/backend.h"
#include "platform/cursor.h"
#include "platform/window.h"
#include "services/disc_music.h"
#include "services/input_capture.h"
#include "services/shutdown_request.h"
#include "services/sound_effects.h"
#include "services/video_clips.h"
#include "shell/app_state.h"
#include "shell/frame_presentation.h"
#include "shell/game_tick.h"
#include "shell/screen_states.h"

namespace orveld {
namespace {

void press_button(int32_t bit, int32_t lparam) {
  mouse_clicks |= bit;
  mouse_held |= bit;
  note_pointer(lparam);
}

// The window is going: sound first, then the display; the game memory and
// the files kept open go only now, after the last tick is over.
void tear_down() {
  release_direct_sound();
  release_direct_draw();
  release_game_resources();
  platform::post_quit_message(0);
}

// A key or the library's report ends the clip; the game goes on in the
// return state at the next tick.
void end_clip() {
  end_video_clip();
  serve_clip_requests();
}

}  // namespace

int32_t handle_window_message(platform::WindowHandle window, uint32_t message, uint32_t wparam,
                              int32_t lparam) {
  using namespace platform;
  if (quit_requested == 1) {
    quit_requested = 0;
    main_loop_running = 0;
    destroy_window(window);
    return 0;
  }
  switch (message) {
    case WM_CREATE:
      return 0;
    case WM_DESTROY:
      tear_down();
      return 0;
    case WM_PAINT:
      // No frame is presented during a clip, so nothing may be queued then.
      if (screen_state == SCREEN_GAME && video_playing == 0) {
        draw_panel(kWholeSidePanel);
        present_frame();
      }
      return 0;
    case WM_ACTIVATEAPP:
      app_active = static_cast<uint8_t>(wparam & 0xFF);
      return 0;
    case WM_SETCURSOR:
      set_no_cursor();  // the game draws its own cursor
      return 1;
    case WM_KEYDOWN:
      push_key(static_cast<int32_t>(wparam), 1);
      if (video_playing) end_clip();
      return 0;
    case WM_KEYUP:
      if (wparam == VK_SHIFT || wparam == VK_CONTROL) push_key(static_cast<int32_t>(wparam), 0);
      return 0;
    case WM_MOUSEMOVE:
      note_pointer(lparam);
      return 0;
    case WM_LBUTTONDOWN:
      press_button(MOUSE_LEFT, lparam);
      return 0;
    case WM_LBUTTONUP:
      release_mouse_button(MOUSE_LEFT);
      return 0;
    case WM_RBUTTONDOWN:
      press_button(MOUSE_RIGHT, lparam);
      return 0;
    case WM_RBUTTONUP:
      release_mouse_button(MOUSE_RIGHT);
      return 0;
    case WM_USER:
      if (app_active == 1) {
        run_game_tick();
        present_frame();
      }
      return 0;
    case WM_CLIP_NOTICE:
      if (backend().clips().handle_avi_file_messages(0) != 0) end_clip();
      return 0;
    case MM_MCINOTIFY:
      if (wparam == MCI_NOTIFY_SUCCESSFUL) play_cd_music();
      return 0;
    default:
      return default_window_proc(window, message, wparam, lparam);
  }
}

}  // namespace orveld
