// Arbitrary bytes as a sprite of each payload kind: the validator must refuse
// or accept without reading outside the entry, and an accepted sprite must go
// through every blitter and converter of its kind, at any position and under
// any clip rectangle within the frame, without touching memory outside it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/blend_tables.h"
#include "graphics/blitter_state.h"
#include "graphics/rle_blitters.h"
#include "graphics/rle_sprite_validator.h"
#include "graphics/sprite_preparation.h"
#include "graphics/tile_decode.h"

namespace {

constexpr int32_t kFrameWidth = 160;
constexpr int32_t kFrameHeight = 120;
constexpr size_t kParameterBytes = 6;

struct Placement {
  orveld::Point at;
  orveld::ClipRect clip;
};

/// Position and clip rectangle from the first bytes; the clip stays inside the frame.
Placement placement_from(const uint8_t* p) {
  const int32_t left = p[2] % kFrameWidth, top = p[3] % kFrameHeight;
  const int32_t right = left + p[4] % (kFrameWidth - left), bottom = top + p[5] % (kFrameHeight - top);
  return {{static_cast<int8_t>(p[0]) * 3, static_cast<int8_t>(p[1]) * 2}, {left, top, right, bottom}};
}

void blit_everywhere(const std::vector<uint8_t>& sprite_bytes, orveld::RlePayload kind, const Placement& placement) {
  using namespace orveld;
  std::vector<uint16_t> frame(kFrameWidth * kFrameHeight, 0x5555);
  std::vector<uint16_t> palette(256, 0x1234);
  std::vector<uint32_t> entries(256, 7);
  set_surface_pitch(kFrameWidth);
  set_clip_rect(placement.clip.left, placement.clip.top, placement.clip.right, placement.clip.bottom);

  std::vector<uint8_t> copy = sprite_bytes;
  const RleSprite sprite(copy.data());
  switch (kind) {
    case RLE_PAYLOAD_RLE8: {
      draw_rle8_sprite(frame.data(), sprite, palette.data(), placement.at);
      auto tile_buffer = std::make_unique<TileBuffer>();
      decode_rle8_to_tile_buffer(sprite, entries.data(), *tile_buffer);
      break;
    }
    case RLE_PAYLOAD_RLE16:
      if (convert_rle16_sprite_to_565(copy.data()) > copy.data() + copy.size()) __builtin_trap();
      draw_rle16_sprite(frame.data(), sprite, placement.at);
      break;
    case RLE_PAYLOAD_ADDITIVE:
      if (prepare_additive_sprite(copy.data(), PIXEL_FORMAT_565) > copy.data() + copy.size()) __builtin_trap();
      draw_additive_sprite(frame.data(), sprite, placement.at);
      break;
    case RLE_PAYLOAD_MASK:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orveld;
  static const bool tables_built = (build_blend_tables(PIXEL_FORMAT_565), true);
  (void)tables_built;
  if (size < kParameterBytes) return 0;
  const Placement placement = placement_from(data);

  for (RlePayload kind : {RLE_PAYLOAD_RLE8, RLE_PAYLOAD_RLE16, RLE_PAYLOAD_ADDITIVE, RLE_PAYLOAD_MASK}) {
    // An exact-size entry, so that any read past it is caught.
    std::vector<uint8_t> entry(data + kParameterBytes, data + size);
    if (!accept_rle_sprite(entry, kind)) {
      // A rejected sprite is blanked into one that is accepted and draws nothing.
      if (entry.size() >= kRleHeaderBytes && validate_rle_sprite(entry, kind) != kRleHeaderBytes) __builtin_trap();
      continue;
    }
    entry.resize(validate_rle_sprite(entry, kind));
    blit_everywhere(entry, kind, placement);
  }
  return 0;
}
