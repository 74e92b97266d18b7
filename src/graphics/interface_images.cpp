/*
 * Hands out each of the 512 interface slots as a picture plus the palette to draw it with,
 * checking the index, the block and the slot's kind before any offset is used. The registry entry
 * resets slots, kinds and block pointer together, and digests the block as an address relative to
 * pool_base.
 */
#include "graphics/interface_images.h"

#include "common/rle_sprite.h"
#include "common/state_registry.h"
#include "economy/pile_pictures.h"
#include "graphics/draw_queues.h"
#include "graphics/palette_bank.h"
#include "services/game_memory.h"

namespace orveld {

std::array<ImageRef, kInterfaceImageCount> interface_images{};
uint8_t* interface_pictures = nullptr;
std::array<InterfaceSlotKind, kInterfaceImageCount> interface_slot_kinds{};

InterfaceImage interface_image(int32_t slot) {
  // A null block, as after reset_interface_images, turns every slot into the empty picture instead
  // of an offset from null.
  if (slot < 0 || slot >= kInterfaceImageCount || interface_pictures == nullptr)
    return {kEmptyRleSpriteBytes, DRAW_RLE16};
  const ImageRef& ref = interface_images[slot];
  switch (interface_slot_kinds[slot]) {
    case InterfaceSlotKind::paletted:
      return {interface_pictures + ref.offset, palette_at_offset(ref.palette)};
    case InterfaceSlotKind::direct:
      return {interface_pictures + ref.offset, DRAW_RLE16};
    case InterfaceSlotKind::none:
      break;
  }
  return {kEmptyRleSpriteBytes, DRAW_RLE16};
}

void reset_interface_images() {
  interface_images = {};
  interface_slot_kinds = {};
  interface_pictures = nullptr;
}

namespace {

// Goes through interface_image, so a slot that holds nothing measures as the empty picture.
PictureSize measure_interface_image(int32_t slot) {
  const RleSprite picture(interface_image(slot).sprite);
  return {picture.width(), picture.height()};
}

// The rules place ground piles by the size of their pictures.
[[maybe_unused]] const bool kPileMeasureInstalled = (set_pile_picture_measure(measure_interface_image), true);

void digest_state(StateDigest& d) {
  d.add_all(interface_images, interface_slot_kinds);
  d.add_address(interface_pictures, pool_base);
}

const StateEntry kState{"interface_images", reset_interface_images, digest_state};

}  // namespace

}  // namespace orveld
