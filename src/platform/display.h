#pragma once
// The display device, shaped after the calls the game makes to set up its
// full-screen mode and present frames: an exclusive full-screen mode at 16
// bits per pixel, a screen surface and a frame surface in system memory.

#include <cstdint>

namespace platform {

// Cooperative levels.
inline constexpr uint32_t DDSCL_NORMAL = 0x08;
inline constexpr uint32_t DDSCL_EXCLUSIVE_FULLSCREEN = 0x53;  // full screen, exclusive, reboot, mode X

/// Answer of a lock or a copy: done, the surface is still busy with an
/// earlier operation (try again), the surface's memory was lost (restore
/// it), or any other failure.
enum class SurfaceResult { ok, still_drawing, surface_lost, failed };

/// A locked frame surface: its first pixel and its pitch in bytes.
struct LockedSurface {
  uint16_t* pixels = nullptr;
  int32_t pitch_bytes = 0;
};

class DisplayDevice {
 public:
  virtual ~DisplayDevice() = default;
  /// Creates the device object; false when there is no display.
  virtual bool create() = 0;
  /// Switches between exclusive full screen and normal (around clips).
  virtual bool set_cooperative_level(uint32_t flags) = 0;
  /// Sets the screen mode.
  virtual bool set_display_mode(int32_t width, int32_t height, int32_t bits_per_pixel) = 0;
  /// Creates the screen surface.
  virtual bool create_primary_surface() = 0;
  /// The green mask of the screen's pixel format (0x7E0 for 5-6-5).
  virtual uint32_t primary_green_mask() = 0;
  /// Creates the frame surface in system memory.
  virtual bool create_back_surface(int32_t width, int32_t height) = 0;
  /// Releases both surfaces (when present).
  virtual void release_surfaces() = 0;
  /// Releases the surfaces and the device object.
  virtual void release() = 0;
  /// Locks the whole frame surface for drawing.
  virtual SurfaceResult lock_back_surface(LockedSurface& out) = 0;
  virtual void unlock_back_surface() = 0;
  /// Copies a rectangle (exclusive right and bottom) of the frame surface
  /// to the same place on the screen, without waiting and without a colour
  /// key. The rectangle may be empty or reach past the surfaces; only the
  /// part inside both is copied.
  virtual SurfaceResult copy_to_screen(int32_t left, int32_t top, int32_t right,
                                       int32_t bottom) = 0;
  /// Restores the screen surface, then the frame surface, after a loss.
  virtual void restore_surfaces() = 0;
};

}  // namespace platform
