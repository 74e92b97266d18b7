#pragma once
// Decimal numbers for the interface's texts, laid out like printf's "%4.1f".

#include <string>

namespace orveld {

/// The value with `precision` (0 to 3) digits after the point, right-aligned
/// in at least `width` characters, like printf's "%*.*f" except that an exact
/// tie rounds away from zero: 1.25 with one digit shows "1.3", -1.25 "-1.3".
/// Values that are not exactly halfway round to the nearest, as printf does;
/// a negative value that rounds to zero keeps its sign ("-0.0").
std::string format_decimal(double value, int width, int precision);

}  // namespace orveld
