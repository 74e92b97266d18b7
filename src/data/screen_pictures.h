#pragma once
// Screen picture files: the pictures of the interface in game ("INTR") and
// of the main menu ("MENU"), hero creation ("NEWH") and the load and save
// screens ("SAVE"), one file per screen and screen width. All are read into
// the same interface picture block, each from its start, so only one set is
// in memory at a time; the pictures are reached through interface_images.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "graphics/interface_images.h"
#include "world/view.h"  // the strip metrics these pictures set

namespace orveld {

inline constexpr size_t kInterfacePictureBlockSize = 2'100'000;
/// Header {i32 ignored, i32 data size} and the reference table before the
/// picture data of the in-game file.
inline constexpr size_t kInterfaceFileHeaderSize = 8;
inline constexpr size_t kInterfaceTableSize = kInterfaceImageCount * 8;

/// Each loader empties the draw queues, then reads its file from the
/// current directory: "INTR", "MENU", "NEWH" or "SAVE", the screen width,
/// "R.RES". 1, or 0 after requesting the shutdown.
int32_t load_interface_images();
/// Also queues the menu background (the file's first picture) at once.
int32_t load_menu_images();
int32_t load_hero_creation_images();
int32_t load_save_screen_images();

/// The in-memory half of load_interface_images: reads the header, the table
/// and the picture data, where the file is too short as zeros. False
/// (nothing changed) when the data size is more than the block or the whole
/// file holds.
bool apply_interface_file(std::span<const uint8_t> bytes);
/// The in-memory half of the screen loaders: the file's pictures fill the
/// slots from first_slot to 511, after the queued background when the file
/// has one; what the file is too short for reads as zero. False (nothing
/// changed) for a picture larger than the whole file, or pictures that do
/// not fit the block.
bool apply_screen_file(std::span<const uint8_t> bytes, int32_t first_slot, bool has_background);

}  // namespace orveld
