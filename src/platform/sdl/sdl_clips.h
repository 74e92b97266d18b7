#pragma once
// The clip player of the SDL back-end: it decodes the clip file, shows its
// pictures in the game window and plays its sound, at the clip's own pace,
// and sends the window WM_USER + 13 as pictures are shown and once at the
// end. A name that is no file ("DUMMY") and a file that holds no picture
// that can be decoded do not start.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/clip_library.h"
#include "platform/media/clip_playback.h"
#include "platform/sdl/sdl_clip_screen.h"
#include "platform/sdl/sdl_sound_stream.h"

namespace platform {

class SdlClips final : public ClipLibrary {
 public:
  SdlClips() : playback_(screen_, sound_) {}
  /// The window's renderer the pictures go to; nullptr detaches.
  /// `painted` is called after each picture put in the window.
  void attach(SDL_Renderer* renderer, std::function<void()> painted = {}) {
    screen_.attach(renderer, std::move(painted));
  }

  int32_t play_avi_file(std::string_view path, WindowHandle window) override;
  int32_t handle_avi_file_messages(int32_t unused) override;
  void drop_avi_file() override;

  /// Shows what is due and sends the notice; the back-end calls it often
  /// while a clip plays.
  void service();
  bool playing() const { return playback_.playing(); }
  /// Draws the clip's picture again (the window was uncovered).
  void repaint() { screen_.repaint(); }
  const media::ClipPlayback& playback() const { return playback_; }

 private:
  SdlClipScreen screen_;
  SdlSoundStream sound_;
  media::ClipPlayback playback_;
  WindowHandle window_ = kNoWindow;
  bool end_noticed_ = false;
};

}  // namespace platform
