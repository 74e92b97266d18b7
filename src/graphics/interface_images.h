#pragma once
// The pictures of the interface: 512 slots into one picture block. The
// in-game picture file fills them all with 8-bit pictures and their palettes;
// the screen files (menu, hero creation, load and save) overwrite the block
// from its start and fill the last slots with 16-bit-colour pictures.

#include <array>
#include <cstdint>

#include "graphics/image_ref.h"

namespace orveld {

inline constexpr int32_t kInterfaceImageCount = 512;

// Interface picture slots.
/// The dialogue's lower frame (its answers) and upper frame (its lines,
/// and the journal's page).
inline constexpr int32_t IMAGE_DIALOGUE_FRAME_A = 0;
inline constexpr int32_t IMAGE_DIALOGUE_FRAME_B = 1;
inline constexpr int32_t IMAGE_SHEET = 2;
inline constexpr int32_t IMAGE_PANEL_BACKDROP = 3;
/// The travel map, and the picture of all its regions coloured that is
/// revealed over it run by run.
inline constexpr int32_t IMAGE_REGION_MAP = 4;
inline constexpr int32_t IMAGE_STRIP_SLOT = 17;
inline constexpr int32_t IMAGE_STRIP_ARROW = 18;
inline constexpr int32_t IMAGE_SELECTION_MARKER_MID = 126;
/// The character sheet's auto-develop mark, off and on, and its raise mark.
inline constexpr int32_t IMAGE_SHEET_MARK_OFF = 169;
inline constexpr int32_t IMAGE_SHEET_MARK_ON = 170;
inline constexpr int32_t IMAGE_PLUS = 171;
inline constexpr int32_t IMAGE_SELECTION_MARKER_LOW = 172;
inline constexpr int32_t IMAGE_SELECTION_MARKER_HIGH = 178;
inline constexpr int32_t IMAGE_REGION_TINT = 179;
/// The first slot a screen file fills; the menu file fills 498 to 511.
inline constexpr int32_t IMAGE_SCREEN_SET = 498;
inline constexpr int32_t IMAGE_NEW_HERO_SET = 499;
inline constexpr int32_t IMAGE_SAVE_SCREEN_SET = 510;

/// The 512 slots. A screen file's slots hold the offset at which their
/// 16-bit-colour picture was placed; their palette fields keep what they held.
extern std::array<ImageRef, kInterfaceImageCount> interface_images;
/// The interface picture block (taken by the start-up load).
extern uint8_t* interface_pictures;

/// What a slot may be drawn as; a slot whose picture or palette failed its
/// checks, or whose picture a later file overwrote, holds nothing.
enum class InterfaceSlotKind : uint8_t { none, paletted, direct };
extern std::array<InterfaceSlotKind, kInterfaceImageCount> interface_slot_kinds;

/// An interface picture and the palette it is drawn with (DRAW_RLE16 for
/// the 16-bit-colour pictures of the screen files).
struct InterfaceImage {
  const uint8_t* sprite = nullptr;
  const uint16_t* palette = nullptr;
};

/// The picture in a slot; the empty picture for a slot that holds none.
InterfaceImage interface_image(int32_t slot);

void reset_interface_images();

}  // namespace orveld
