/*
 * Implements the game's display device. The frame is kept in a 16-bit system-memory vector, and
 * the screen is a streaming RGB565 texture of the display mode's size. The set-up order is attach,
 * create, set_display_mode, create_primary_surface, then create_back_surface. The game draws into
 * the locked back vector and calls copy_to_screen. That call clips the rectangle, asks the
 * ScreenMirror what differs, uploads only that part and repaints. After mark_lost, lock and copy
 * report a lost surface until restore_surfaces rebuilds the texture from the back vector.
 */
#include "platform/sdl/sdl_display.h"

#include <algorithm>
#include <string>

#include "platform/sdl/debug_log.h"

namespace platform {

void SdlDisplay::attach(SDL_Window* window, SDL_Renderer* renderer, bool windowed) {
  window_ = window;
  renderer_ = renderer;
  windowed_ = windowed;
}

void SdlDisplay::detach() {
  // The texture is released while its renderer is still known.
  release();
  window_ = nullptr;
  renderer_ = nullptr;
}

bool SdlDisplay::fail(const char* what) {
  // SDL's own message is kept after the step that failed.
  failure_ = std::string(what) + ": " + SDL_GetError();
  return false;
}

bool SdlDisplay::create() {
  // create makes nothing; it only checks that attach gave a renderer.
  created_ = renderer_ != nullptr;
  if (!created_) failure_ = "there is no window to draw in";
  return created_;
}

// Full screen or not is the window's business; a clip would take the screen
// at the normal level, and the surfaces stay as they are.
bool SdlDisplay::set_cooperative_level(uint32_t) { return created_; }

bool SdlDisplay::set_display_mode(int32_t width, int32_t height, int32_t bits_per_pixel) {
  // Only 16 bits per pixel is accepted, to match the 5-6-5 texture.
  if (!created_ || bits_per_pixel != 16 || width <= 0 || height <= 0) return false;
  // Only a windowed window is resized to the mode; full screen keeps its size and repaint scales
  // the picture into it.
  if (windowed_) SDL_SetWindowSize(window_, width, height);
  mode_width_ = width;
  mode_height_ = height;
  return true;
}

bool SdlDisplay::create_texture() {
  // A texture left from an earlier mode is destroyed, so the new one has the current mode's size.
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                               mode_width_, mode_height_);
  if (!texture_) return fail("cannot create the screen's texture");
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  return true;
}

bool SdlDisplay::create_primary_surface() {
  // mode_width_ is 0 until set_display_mode succeeds, so a mode must be set first.
  if (!created_ || mode_width_ <= 0 || !create_texture()) return false;
  // The screen starts black.
  const std::vector<uint16_t> black(static_cast<size_t>(mode_width_) * mode_height_, 0);
  SDL_UpdateTexture(texture_, nullptr, black.data(), mode_width_ * 2);
  shown_.reset(mode_width_, mode_height_);
  lost_ = false;
  // window_outdated_ makes the first copy upload its whole rectangle, whatever the mirror reports.
  window_outdated_ = true;
  return true;
}

bool SdlDisplay::create_back_surface(int32_t width, int32_t height) {
  if (!created_ || width <= 0 || height <= 0) return false;
  back_width_ = width;
  back_height_ = height;
  // The back vector starts zeroed and may differ in size from the mode; copies are clipped to
  // both.
  back_.assign(static_cast<size_t>(width) * height, 0);
  return true;
}

void SdlDisplay::release_surfaces() {
  if (texture_) SDL_DestroyTexture(texture_);
  // created_ stays set, so surfaces can be built again without calling create.
  texture_ = nullptr;
  back_.clear();
  back_width_ = back_height_ = 0;
}

void SdlDisplay::release() {
  release_surfaces();
  created_ = false;
}

SurfaceResult SdlDisplay::lock_back_surface(LockedSurface& out) {
  if (lost_) return SurfaceResult::surface_lost;
  // Locking fails when there is no back surface, for example after release_surfaces.
  if (back_.empty()) return SurfaceResult::failed;
  out.pixels = back_.data();
  out.pitch_bytes = back_width_ * 2;
  return SurfaceResult::ok;
}

SurfaceResult SdlDisplay::copy_to_screen(int32_t left, int32_t top, int32_t right,
                                         int32_t bottom) {
  if (lost_) return SurfaceResult::surface_lost;
  if (!texture_ || back_.empty()) return SurfaceResult::failed;
  const int32_t x0 = std::max(left, 0), y0 = std::max(top, 0);
  // Right and bottom are exclusive. Copying 0,0,800,600 with a 640x480 back surface and mode
  // becomes x 0..640, y 0..480.
  const int32_t x1 = std::min({right, back_width_, mode_width_});
  const int32_t y1 = std::min({bottom, back_height_, mode_height_});
  // An empty or off-screen rectangle is not an error; nothing is uploaded.
  if (x0 >= x1 || y0 >= y1) return SurfaceResult::ok;
  const SDL_Rect asked{x0, y0, x1 - x0, y1 - y0};
  SDL_Rect upload = shown_.take_changes(back_.data(), back_width_, asked);
  // A window showing something else gets the whole copy, changed or not.
  if (window_outdated_) upload = asked;
  // Zero width means nothing to upload, so an unchanged frame triggers no present.
  if (upload.w == 0) return SurfaceResult::ok;
  // The source starts at the upload's top-left pixel, and the back width is the row pitch.
  const uint16_t* first = back_.data() + static_cast<size_t>(upload.y) * back_width_ + upload.x;
  if (SDL_UpdateTexture(texture_, &upload, first, back_width_ * 2) != 0) return SurfaceResult::failed;
  last_upload_ = upload;
  debug_log("present " + std::to_string(upload.x) + "," + std::to_string(upload.y) + "," +
            std::to_string(upload.x + upload.w) + "," + std::to_string(upload.y + upload.h));
  repaint();
  return SurfaceResult::ok;
}

void SdlDisplay::restore_surfaces() {
  // Only a created device that was marked lost is restored.
  if (!lost_ || !created_) return;
  // If the texture cannot be made again, lost_ stays set, and a later restore tries again.
  if (mode_width_ > 0 && create_texture() && !back_.empty()) {
    SDL_UpdateTexture(texture_, nullptr, back_.data(), back_width_ * 2);
    shown_.reset(mode_width_, mode_height_);
    // The mirror is reset and given the whole back frame that was just uploaded, so later copies
    // compare against it.
    shown_.take_changes(back_.data(), back_width_, SDL_Rect{0, 0, back_width_, back_height_});
    lost_ = false;
    window_outdated_ = true;
  }
}

void SdlDisplay::repaint() {
  if (!renderer_) return;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);  // the borders around the picture stay black
  int32_t width = 0, height = 0;
  // While lost, or when the output size cannot be read, only the black clear is presented.
  if (texture_ && !lost_ && SDL_GetRendererOutputSize(renderer_, &width, &height) == 0) {
    const PictureRect placed = fit_picture(width, height, mode_width_, mode_height_);
    const SDL_Rect target{placed.x, placed.y, placed.width, placed.height};
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  }
  SDL_RenderPresent(renderer_);
  // presents_ counts every present, including those that show only black.
  ++presents_;
  // The window now shows the screen's picture, so later copies may again upload only changes.
  window_outdated_ = false;
}

PicturePoint SdlDisplay::game_point_at(int32_t window_x, int32_t window_y) const {
  int32_t width = 0, height = 0;
  // Pointer positions are in window units, so the window's size is used; without a window the size
  // is 0x0.
  if (window_) SDL_GetWindowSize(window_, &width, &height);
  const PictureRect placed = fit_picture(width, height, mode_width_, mode_height_);
  return picture_point_at(placed, mode_width_, mode_height_, window_x, window_y);
}

}  // namespace platform
