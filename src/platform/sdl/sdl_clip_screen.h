#pragma once
// Shows a clip's pictures in the game window: each picture is uploaded into
// a texture of its own size and scaled, pixel for pixel without smoothing,
// into the largest rectangle of its shape that fits the game's screen, with
// black borders around it.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/media/clip_playback.h"

namespace platform {

class SdlClipScreen final : public media::PictureOutput {
 public:
  ~SdlClipScreen() override { release(); }
  /// The window's renderer (owned by the back-end); nullptr detaches.
  /// `painted` is called after each picture put in the window.
  void attach(SDL_Renderer* renderer, std::function<void()> painted = {});
  void show(const media::Picture& picture) override;
  /// Draws the last picture again (after the window was uncovered).
  void repaint();
  void release();

 private:
  SDL_Renderer* renderer_ = nullptr;
  std::function<void()> painted_;
  SDL_Texture* texture_ = nullptr;
  int32_t width_ = 0;
  int32_t height_ = 0;
};

}  // namespace platform
