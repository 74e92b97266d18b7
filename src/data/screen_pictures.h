#pragma once
// Screen picture files: the interface pictures of the game and the screens.

#include <cstdint>

namespace orveld {

/// Interface picture slot of the side panel's and message bar's backdrop.
inline constexpr int32_t IMAGE_PANEL_BACKDROP = 3;

/// An interface picture and the palette it is drawn with.
struct InterfaceImage {
  const uint8_t* sprite = nullptr;
  const uint16_t* palette = nullptr;
};

/// The picture in an interface slot.
InterfaceImage interface_image(int32_t slot);

/// Reads the in-game interface pictures; 0 after requesting the shutdown.
int32_t load_interface_images();

}  // namespace orveld
