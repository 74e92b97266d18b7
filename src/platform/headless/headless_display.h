#pragma once
// The display device of the headless back-end: both surfaces are plain
// arrays of 16-bit pixels, so tests can look at what the game drew into the
// frame surface and at what reached the screen.
//
// Every call is noted in the call log and can be made to fail by name
// (FailurePoints): "display.create", "display.cooperative_level",
// "display.set_mode", "display.create_primary", "display.create_back" fail
// the set-up step; "display.lock" answers that the surface was lost,
// "display.lock_busy" that it is still drawing, "display.lock_error" any
// other failure; "display.copy" answers that the surface was lost.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/headless/failure_points.h"

namespace platform {

/// One surface: width x height pixels, row after row.
struct HeadlessSurface {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint16_t> pixels;

  bool exists() const { return !pixels.empty(); }
  uint16_t at(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

class HeadlessDisplay final : public DisplayDevice {
 public:
  explicit HeadlessDisplay(FailurePoints& failures) : failures_(failures) {}
  bool create() override;
  bool set_cooperative_level(uint32_t flags) override;
  bool set_display_mode(int32_t width, int32_t height, int32_t bits_per_pixel) override;
  bool create_primary_surface() override;
  uint32_t primary_green_mask() override { return green_mask; }
  bool create_back_surface(int32_t width, int32_t height) override;
  void release_surfaces() override;
  void release() override;
  SurfaceResult lock_back_surface(LockedSurface& out) override;
  void unlock_back_surface() override;
  SurfaceResult copy_to_screen(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
  void restore_surfaces() override;

  bool created() const { return created_; }
  bool locked() const { return locked_; }
  uint32_t cooperative_level() const { return level_; }
  /// The frame surface (system memory) and the screen.
  const HeadlessSurface& back() const { return back_; }
  const HeadlessSurface& primary() const { return primary_; }
  HeadlessSurface& primary() { return primary_; }
  /// Writes what the screen shows to a PNG file; false without a screen or
  /// when the file cannot be written.
  bool write_screen_png(const std::string& path) const;
  /// Green mask reported for the screen (0x7E0: 5-6-5; 0x3E0: 5-5-5).
  uint32_t green_mask = 0x7E0;

 private:
  bool attempt(const std::string& name, const std::string& detail = "");

  FailurePoints& failures_;
  bool created_ = false;
  bool locked_ = false;
  uint32_t level_ = 0;
  int32_t mode_width_ = 0;
  int32_t mode_height_ = 0;
  HeadlessSurface primary_;
  HeadlessSurface back_;
};

}  // namespace platform
