#include "interface/number_format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace orveld {

// A double has 53 significant bits and 10^3 needs 10: with a 64-bit long
// double mantissa the scaled value below is exact, so a tie is seen exactly.
static_assert(std::numeric_limits<long double>::digits >= 64);

std::string format_decimal(double value, int width, int precision) {
  if (precision < 0) precision = 0;
  if (precision > 3) precision = 3;
  long double scale = 1;
  for (int i = 0; i < precision; ++i) scale *= 10;
  const long double scaled = std::fabs(static_cast<long double>(value)) * scale;
  if (!(scaled < 1e18L)) {  // infinities, NaN and huge values: printf's own text
    char text[400];
    std::snprintf(text, sizeof text, "%*.*f", width, precision, value);
    return text;
  }
  long double units = std::floor(scaled);
  if (scaled - units >= 0.5L) units += 1;  // an exact tie goes away from zero
  const auto n = static_cast<uint64_t>(units);
  const auto divisor = static_cast<uint64_t>(scale);

  std::string digits = std::to_string(n / divisor);
  if (precision > 0) {
    const std::string fraction = std::to_string(n % divisor);
    digits += '.' + std::string(static_cast<size_t>(precision) - fraction.size(), '0') + fraction;
  }
  if (std::signbit(value)) digits.insert(0, 1, '-');
  if (static_cast<int>(digits.size()) < width)
    digits.insert(0, static_cast<size_t>(width) - digits.size(), ' ');
  return digits;
}

}  // namespace orveld
