#pragma once
// The millisecond clock and the local time of day.

#include <cstdint>

namespace platform {

/// Local date and time, in the field order of the system's time record.
struct LocalTime {
  uint16_t year = 0;
  uint16_t month = 0;        // 1..12
  uint16_t day_of_week = 0;  // 0 = Sunday
  uint16_t day = 0;          // 1..31
  uint16_t hour = 0;
  uint16_t minute = 0;
  uint16_t second = 0;
  uint16_t milliseconds = 0;
};

/// Milliseconds since an arbitrary start; wraps at 2^32, so compare two
/// readings by their signed difference.
uint32_t time_get_time();
/// The current local date and time.
LocalTime get_local_time();

}  // namespace platform
