#pragma once
// Fuzz input as changes to a well-formed file image, so that the fuzzer
// reaches every table of a large file instead of only its first bytes.
//
// Input: u32 length (taken modulo the image size + 1: the file is cut
// there), then any number of {u32 offset, u8 value} patches.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/byte_io.h"

namespace orveld::fuzz {

inline std::vector<uint8_t> patched_image(const std::vector<uint8_t>& base, ByteReader& in) {
  std::vector<uint8_t> image = base;
  const uint32_t length = in.u32() % static_cast<uint32_t>(base.size() + 1);
  while (in.remaining() >= 5) {
    const uint32_t offset = in.u32() % static_cast<uint32_t>(base.size());
    image[offset] = in.u8();
  }
  image.resize(length);
  return image;
}

}  // namespace orveld::fuzz
