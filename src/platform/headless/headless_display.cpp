/*
 * A display device that keeps the screen and the frame surface as two 16-bit pixel arrays.
 * set_display_mode records a size, which create_primary_surface later uses for the screen, while
 * the caller sizes the back surface. A lock hands out the back surface's pixels, and
 * copy_to_screen copies a clipped rectangle of them onto the screen, which write_screen_png can
 * save. Every call goes through attempt, which logs it and uses up any failure pending under its
 * name.
 */
#include "platform/headless/headless_display.h"

#include <algorithm>

#include "platform/call_log.h"
#include "platform/headless/png_file.h"

namespace platform {
namespace {

void allocate(HeadlessSurface& surface, int32_t width, int32_t height) {
  surface.width = width;
  surface.height = height;
  // Negative sizes clamp to 0, which gives an empty array, so exists() is false; all pixels start
  // at zero.
  surface.pixels.assign(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0), 0);
}

}  // namespace

bool HeadlessDisplay::attempt(const std::string& name, const std::string& detail) {
  log_call(detail.empty() ? name : name + " " + detail);
  return !failures_.should_fail(name);
}

bool HeadlessDisplay::create() {
  // A failed create clears created_ even after an earlier success.
  created_ = attempt("display.create");
  return created_;
}

bool HeadlessDisplay::set_cooperative_level(uint32_t flags) {
  if (!attempt("display.cooperative_level", std::to_string(flags))) return false;
  level_ = flags;
  return true;
}

bool HeadlessDisplay::set_display_mode(int32_t width, int32_t height, int32_t bits) {
  if (!attempt("display.set_mode",
               std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(bits)))
    return false;
  mode_width_ = width;
  mode_height_ = height;
  return true;
}

bool HeadlessDisplay::create_primary_surface() {
  if (!attempt("display.create_primary")) return false;
  // The screen takes the size from the last set_display_mode; with none, it is 0x0 and does not
  // exist.
  allocate(primary_, mode_width_, mode_height_);
  return true;
}

bool HeadlessDisplay::create_back_surface(int32_t width, int32_t height) {
  if (!attempt("display.create_back")) return false;
  allocate(back_, width, height);
  return true;
}

void HeadlessDisplay::release_surfaces() {
  // With both surfaces empty, lock and copy fail until the surfaces are created again.
  primary_ = {};
  back_ = {};
  locked_ = false;
}

void HeadlessDisplay::release() {
  log_call("display.release");
  release_surfaces();
  created_ = false;
}

SurfaceResult HeadlessDisplay::lock_back_surface(LockedSurface& out) {
  // The checks run in order, and each later failure name is consulted only when the earlier ones
  // did not fire.
  if (!attempt("display.lock")) return SurfaceResult::surface_lost;
  if (failures_.should_fail("display.lock_busy")) return SurfaceResult::still_drawing;
  // A second lock while already locked fails.
  if (failures_.should_fail("display.lock_error") || !back_.exists() || locked_)
    return SurfaceResult::failed;
  locked_ = true;
  out.pixels = back_.pixels.data();
  // Two bytes per pixel: a width of 320 gives a pitch of 640.
  out.pitch_bytes = back_.width * 2;
  return SurfaceResult::ok;
}

void HeadlessDisplay::unlock_back_surface() {
  log_call("display.unlock");
  // Unlock never fails and does not need a matching lock.
  locked_ = false;
}

SurfaceResult HeadlessDisplay::copy_to_screen(int32_t left, int32_t top, int32_t right,
                                              int32_t bottom) {
  if (!attempt("display.copy", std::to_string(left) + "," + std::to_string(top) + "," +
                                   std::to_string(right) + "," + std::to_string(bottom)))
    return SurfaceResult::surface_lost;
  // Copying while the back surface is locked fails.
  if (!primary_.exists() || !back_.exists() || locked_) return SurfaceResult::failed;
  const int32_t x0 = std::max(left, 0), y0 = std::max(top, 0);
  // Right and bottom are exclusive, and the rectangle is clipped to both surfaces: left -10, right
  // 700, screen width 640, back width 320 copies x from 0 to 319.
  const int32_t x1 = std::min({right, primary_.width, back_.width});
  const int32_t y1 = std::min({bottom, primary_.height, back_.height});
  for (int32_t y = y0; y < y1; ++y)
    for (int32_t x = x0; x < x1; ++x)
      primary_.pixels[static_cast<size_t>(y) * primary_.width + x] = back_.at(x, y);
  return SurfaceResult::ok;
}

void HeadlessDisplay::restore_surfaces() { log_call("display.restore"); }

bool HeadlessDisplay::write_screen_png(const std::string& path) const {
  // Any green mask other than 0x7E0 is written with 5 green bits.
  return primary_.exists() && write_png_file(path, primary_.pixels.data(), primary_.width,
                                             primary_.height, green_mask == 0x7E0 ? 6 : 5);
}

}  // namespace platform
