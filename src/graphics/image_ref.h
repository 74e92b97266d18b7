#pragma once
// A picture in a block of pictures, with the palette it is drawn with: the
// stored form of the tile table and the interface picture table.

#include <cstddef>
#include <cstdint>

namespace orveld {

inline constexpr int32_t kNoImage = -1;

#pragma pack(push, 1)
struct ImageRef {
  int32_t offset;   // of the picture in its block; kNoImage when unusable
  int32_t palette;  // byte offset of the palette in the palette bank
};
#pragma pack(pop)
static_assert(sizeof(ImageRef) == 8);
static_assert(offsetof(ImageRef, palette) == 4);

}  // namespace orveld
