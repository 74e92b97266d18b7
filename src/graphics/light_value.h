#pragma once
// LightValue: three signed percentages packed in 32 bits, byte 0 for the
// low colour field (blue), byte 1 for the mid field (green), byte 2 for the
// high field (red), byte 3 zero. A negative percentage darkens its field
// toward 0, a positive one brightens it toward its maximum; 0 is neutral.

#include <cstdint>

namespace orveld {

using LightValue = int32_t;

/// Packs three percentages, each kept as its low 8 bits.
constexpr LightValue make_light_value(int32_t high, int32_t mid, int32_t low) {
  return static_cast<LightValue>((static_cast<uint32_t>(low) & 0xFF) | (static_cast<uint32_t>(mid) & 0xFF) << 8 |
                                 (static_cast<uint32_t>(high) & 0xFF) << 16);
}

constexpr int32_t light_low(LightValue v) { return static_cast<int8_t>(v & 0xFF); }
constexpr int32_t light_mid(LightValue v) { return static_cast<int8_t>((v >> 8) & 0xFF); }
constexpr int32_t light_high(LightValue v) { return static_cast<int8_t>((v >> 16) & 0xFF); }

}  // namespace orveld
