#pragma once
// The one place where a floating-point value becomes an integer.
//
// The game's arithmetic truncates toward zero. Values outside the 32-bit
// range saturate and NaN becomes 0, instead of the undefined behaviour of a
// plain cast.

#include <cmath>
#include <cstdint>
#include <limits>

namespace orveld {

/// Truncates toward zero into int32_t, saturating at the range ends; NaN -> 0.
constexpr int32_t truncate_to_int(long double v) {
  if (v != v) return 0;
  if (v >= 2147483647.0L) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0L) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

/// One step down for a clock that counts toward zero and past it; a clock
/// read from a file at the bottom of the range stays there instead of
/// wrapping round.
constexpr int32_t count_down(int32_t clock) {
  return clock > std::numeric_limits<int32_t>::min() ? clock - 1 : clock;
}

/// A 64-bit sum brought back into int32_t, stopping at the range ends.
constexpr int32_t saturate_to_int(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

}  // namespace orveld
