#pragma once
// A copy of what the screen's texture holds, so that a copy to the screen
// uploads and presents only the pixels that really change: the game copies
// at least the cursor's square every tick, mostly unchanged.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

class ScreenMirror {
 public:
  /// A black screen of this size.
  void reset(int32_t width, int32_t height);
  /// Compares the rectangle of the frame (rows frame_pitch pixels apart; the
  /// rectangle is kept on the screen) with the screen, takes the pixels that
  /// differ and returns the smallest rectangle holding them (w = h = 0 when
  /// none do).
  SDL_Rect take_changes(const uint16_t* frame, int32_t frame_pitch, SDL_Rect within);

 private:
  std::vector<uint16_t> pixels_;
  int32_t width_ = 0;
  int32_t height_ = 0;
};

}  // namespace platform
