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

/// One step up for a clock that counts toward a limit; a clock read from a
/// file at the top of the range stays there instead of wrapping round.
constexpr int32_t count_up(int32_t clock) {
  return clock < std::numeric_limits<int32_t>::max() ? clock + 1 : clock;
}

/// A sum for the game's 32-bit counters (the world's step, experience), which
/// run round past the range ends as the unsigned sum does.
constexpr int32_t wrapping_add(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

/// The steps from `earlier` to `later` of such a counter, counted round its
/// wrap as the unsigned difference does.
constexpr int32_t steps_between(int32_t earlier, int32_t later) {
  return static_cast<int32_t>(static_cast<uint32_t>(later) - static_cast<uint32_t>(earlier));
}

/// The place of such a counter's value in a cycle of `period` (> 0) steps,
/// read as unsigned: the cycle runs on past the wrap and over a negative
/// count from a file, as over any other.
constexpr int32_t place_in_cycle(int32_t step, int32_t period) {
  return static_cast<int32_t>(static_cast<uint32_t>(step) % static_cast<uint32_t>(period));
}

/// A 64-bit sum brought back into int32_t, stopping at the range ends.
constexpr int32_t saturate_to_int(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

}  // namespace orveld
