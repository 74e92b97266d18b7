#pragma once
// Frame presentation: composes the frame and copies what changed to the screen.

namespace orveld {

/// Draws the frame of this tick (nothing while a shutdown or a clip is pending).
void present_frame();

}  // namespace orveld
