#pragma once
// The display device on SDL: the frame surface stays in system memory, and
// each rectangle copied to the screen is uploaded into a streaming 5-6-5
// texture, which the renderer scales into the window with black borders
// (the renderer's logical size is the game's screen size, so mouse
// positions also arrive in game pixels).

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/display.h"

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
  /// Shows the screen's picture again (after the window was uncovered).
  void repaint();

 private:
  bool create_texture();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool windowed_ = false;
  bool created_ = false;
  bool lost_ = false;
  int32_t mode_width_ = 0;
  int32_t mode_height_ = 0;
  int32_t back_width_ = 0;
  int32_t back_height_ = 0;
  std::vector<uint16_t> back_;
};

}  // namespace platform
