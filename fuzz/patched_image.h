#pragma once
// Fuzz input as changes to a well-formed file image, so that the fuzzer
// reaches every table of a large file instead of only its first bytes.
//
// Input: u32 length (taken modulo the image size + 1: the file is cut
// there), then any number of {u32 offset, u8 value} patches.
//
// The image is made in one buffer kept from input to input: a fresh one of
// the larger files cost more in page faults than the loader's work.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/byte_io.h"

namespace orveld::fuzz {

/// The patched image; valid until the next call.
inline const std::vector<uint8_t>& patched_image(const std::vector<uint8_t>& base, ByteReader& in) {
  static std::vector<uint8_t> image;
  image.assign(base.begin(), base.end());
  const uint32_t length = in.u32() % static_cast<uint32_t>(base.size() + 1);
  while (in.remaining() >= 5) {
    const uint32_t offset = in.u32() % static_cast<uint32_t>(base.size());
    image[offset] = in.u8();
  }
  image.resize(length);
  return image;
}

/// The input that patched_image reads as the image cut at `length` with the
/// patches ({offset, value}) made: how the seeds are written.
inline std::vector<uint8_t> patch_input(uint32_t length,
                                        std::initializer_list<std::pair<uint32_t, uint8_t>> patches = {}) {
  std::vector<uint8_t> input;
  ByteWriter out(input);
  out.u32(length);
  for (const auto& [offset, value] : patches) {
    out.u32(offset);
    out.u8(value);
  }
  return input;
}

}  // namespace orveld::fuzz
