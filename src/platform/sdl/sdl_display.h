#pragma once
// The display device on SDL: the frame surface stays in system memory, and
// of each rectangle copied to the screen the part that differs from what the
// screen shows is uploaded into a streaming 5-6-5 texture, which is scaled
// into the window crisply (nearest pixel, by a whole multiple where the
// window allows) with black borders around it. A copy that changes nothing
// presents nothing, so an idle game leaves the machine idle.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/picture_fit.h"
#include "platform/sdl/screen_mirror.h"

namespace platform {

class SdlDisplay final : public DisplayDevice {
 public:
  /// The window and renderer the device draws with (owned by the back-end).
  void attach(SDL_Window* window, SDL_Renderer* renderer, bool windowed);
  void detach();

  bool create() override;
  bool set_cooperative_level(uint32_t flags) override;
  bool set_display_mode(int32_t width, int32_t height, int32_t bits_per_pixel) override;
  bool create_primary_surface() override;
  uint32_t primary_green_mask() override { return 0x7E0; }
  bool create_back_surface(int32_t width, int32_t height) override;
  void release_surfaces() override;
  void release() override;
  SurfaceResult lock_back_surface(LockedSurface& out) override;
  void unlock_back_surface() override {}
  SurfaceResult copy_to_screen(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
  void restore_surfaces() override;

  /// The renderer lost its textures (a device reset): the next lock reports
  /// a lost surface, and the restore uploads the whole frame again.
  void mark_lost() { lost_ = true; }
  /// Shows the screen's picture again (after the window was uncovered or
  /// resized).
  void repaint();
  /// Something else (a clip) was shown in the window: the next copy presents
  /// the screen's picture again, changed or not.
  void window_painted_over() { window_outdated_ = true; }
  /// How often the window was presented, and the rectangle last uploaded.
  int32_t presents() const { return presents_; }
  SDL_Rect last_upload() const { return last_upload_; }
  /// The game pixel under a point of the window, kept on the screen.
  PicturePoint game_point_at(int32_t window_x, int32_t window_y) const;
  /// Why the last set-up step failed (empty when none did).
  const std::string& failure() const { return failure_; }

 private:
  bool create_texture();
  bool fail(const char* what);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool windowed_ = false;
  bool created_ = false;
  bool lost_ = false;
  bool window_outdated_ = true;
  int32_t mode_width_ = 0;
  int32_t mode_height_ = 0;
  int32_t back_width_ = 0;
  int32_t back_height_ = 0;
  std::vector<uint16_t> back_;
  ScreenMirror shown_;
  int32_t presents_ = 0;
  SDL_Rect last_upload_{0, 0, 0, 0};
  std::string failure_;
};

}  // namespace platform
