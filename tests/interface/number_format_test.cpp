/*
 * Checks format_decimal against printf-style "%*.*f" text. Values exactly halfway round away from
 * zero, other values must match snprintf byte for byte, and huge or infinite values give printf's
 * own text. Each Case holds a value, a field width, a precision and the expected text.
 */
#include "interface/number_format.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

namespace orveld {
namespace {

struct Case {
  double value;
  int width, precision;
  const char* text;
};

// Halfway values round away from zero: 1.25 at one place gives " 1.3" and -0.5 at none gives "-1".
// These rows are not compared with snprintf.
TEST(FormatDecimalTest, TiesRoundAwayFromZero) {
  const Case cases[] = {
      {1.25, 4, 1, " 1.3"},
      {-1.25, 4, 1, "-1.3"},
      {1250 * 0.001, 4, 1, " 1.3"},  // 1250 g shown in kilograms
      {0.125, 4, 2, "0.13"},
      {2.5, 1, 0, "3"},
      {-0.5, 1, 0, "-1"},
      {0.0625, 5, 3, "0.063"},
      {12.75, 4, 1, "12.8"},
  };
  for (const Case& c : cases) EXPECT_EQ(format_decimal(c.value, c.width, c.precision), c.text) << c.value;
}

TEST(FormatDecimalTest, OtherValuesRoundToTheNearestAsPrintfDoes) {
  const Case cases[] = {
      {1.35, 4, 1, " 1.4"},  // stored a little above 1.35
      {1.45, 4, 1, " 1.4"},  // stored a little below 1.45
      {1.005, 4, 2, "1.00"},  // stored a little below 1.005
      {40.0 / 3, 4, 1, "13.3"},
      {500 * 0.001, 4, 1, " 0.5"},
      {-0.5, 4, 1, "-0.5"},
      {-0.04, 4, 1, "-0.0"},
      {0.0, 4, 1, " 0.0"},
      {123.456, 4, 1, "123.5"},  // wider than the field: nothing is cut
      {7.0, 5, 2, " 7.00"},
      {99999.994, 5, 2, "99999.99"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(format_decimal(c.value, c.width, c.precision), c.text) << c.value;
    char printf_text[64];
    // The same row is also checked against snprintf with the same width and precision, so both
    // texts must agree.
    std::snprintf(printf_text, sizeof printf_text, "%*.*f", c.width, c.precision, c.value);
    EXPECT_EQ(format_decimal(c.value, c.width, c.precision), printf_text) << c.value;
  }
}

TEST(FormatDecimalTest, HugeAndNonFiniteValuesFallBackToPrintf) {
  // A value this large prints all 21 integer digits, as printf does.
  EXPECT_EQ(format_decimal(1e20, 4, 1), "100000000000000000000.0");
  EXPECT_EQ(format_decimal(std::numeric_limits<double>::infinity(), 4, 1), " inf");
}

}  // namespace
}  // namespace orveld
