#pragma once
// Frame presentation: composes the frame in the frame surface (the world
// view in game, the draw queues, the cursor) and copies only the rectangle
// that changed to the screen.

#include <cstdint>

namespace orveld {

/// The first pixel of the locked frame surface while a frame is composed;
/// rows lie screen_width pixels apart.
extern uint16_t* frame_pixels;
/// Tries of a lock that finds the surface still busy before the frame is dropped.
inline constexpr int32_t kLockTries = 100;

/// Draws the frame of this tick (nothing while a shutdown is pending, a clip
/// plays or the display has no surfaces). A frame that cannot lock its
/// surface is dropped and its queued commands wait for the next one.
void present_frame();
/// Fills the whole frame with black and copies it to the screen, as a clip
/// starts; a frame surface that cannot be locked leaves the screen as it is.
void blank_screen();

void reset_frame_presentation();

}  // namespace orveld
