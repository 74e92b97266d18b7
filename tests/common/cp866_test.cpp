/*
 * Checks the compile-time _cp866 literal against written-out byte tables, including the
 * terminating zero and the edges of the letter ranges. It also checks that decoding back to UTF-8
 * restores the text and gives a multi-byte sequence for every high byte.
 */
#include "common/cp866.h"

#include <gtest/gtest.h>

namespace orveld {
namespace {

TEST(Cp866, EncodesAtCompileTime) {
  // "Пустая строка", the empty save slot's name.
  constexpr auto empty_slot = u8"Пустая строка"_cp866;
  const uint8_t expected[] = {0x8F, 0xE3, 0xE1, 0xE2, 0xA0, 0xEF, 0x20,
                              0xE1, 0xE2, 0xE0, 0xAE, 0xAA, 0xA0, 0x00};
  // The literal's size includes its trailing zero, so a length mismatch fails at compile time.
  static_assert(empty_slot.size() == sizeof(expected));
  for (size_t i = 0; i < sizeof(expected); ++i)
    EXPECT_EQ(static_cast<uint8_t>(empty_slot[i]), expected[i]) << i;
}

TEST(Cp866, EdgesOfTheCyrillicRangesAndSigns) {
  constexpr auto t = u8"АЯапряЁё№ C"_cp866;
  const uint8_t expected[] = {0x80, 0x9F, 0xA0, 0xAF, 0xE0, 0xEF, 0xF0, 0xF1, 0xFC, 0x20, 0x43};
  for (size_t i = 0; i < sizeof(expected); ++i)
    EXPECT_EQ(static_cast<uint8_t>(t[i]), expected[i]) << i;
  // The view's length is the 11 encoded characters, with no terminator counted.
  EXPECT_EQ(cp866_view(t).size(), sizeof(expected));
}

TEST(Cp866, RoundTripsToUtf8) {
  constexpr auto t = u8"Довольно крови, князь."_cp866;
  EXPECT_EQ(cp866_to_utf8(cp866_view(t)), reinterpret_cast<const char*>(u8"Довольно крови, князь."));
  for (int b = 0x80; b <= 0xFF; ++b) {  // every byte decodes to a mapped point
    const std::string one(1, static_cast<char>(b));
    EXPECT_GE(cp866_to_utf8(one).size(), 2u) << b;
  }
}

}  // namespace
}  // namespace orveld
