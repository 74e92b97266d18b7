// The place names: 56 rows of 40 code page 866 bytes.

#include "world/map_names.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <string>

#include "common/cp866.h"

namespace orveld {
namespace {

// Checks a few names through the code page conversion, then scans every row of the table directly.
TEST(MapNames, EveryMapHasItsNameInItsRow) {
  EXPECT_EQ(cp866_to_utf8(map_name(1)), "Родники");
  EXPECT_EQ(cp866_to_utf8(map_name(25)), "Волхв у Куницыного Бора");
  EXPECT_EQ(cp866_to_utf8(map_name(47)), "Старая шахта");
  EXPECT_EQ(cp866_to_utf8(map_name(56)), "Остров");
  for (const int m : {46, 48, 49, 50}) EXPECT_EQ(cp866_to_utf8(map_name(m)), "Гнездо Дракона") << m;
  size_t longest = 0;
  // Map m sits in row m - 1, so the loop covers each row once, and every row must hold a non-empty
  // name.
  for (int m = 1; m <= kMapNameCount; ++m) {
    const auto& row = map_names[static_cast<size_t>(m - 1)];
    const size_t length = std::strlen(row.data());
    EXPECT_GT(length, 0u) << m;
    longest = std::max(longest, length);
    // Every byte after the name's terminating NUL must also be zero, so nothing trails the name in
    // its row.
    for (size_t i = length; i < row.size(); ++i) EXPECT_EQ(row[i], 0) << m;  // NUL-padded
  }
  EXPECT_EQ(longest, 29u);
}

// Compares raw bytes without conversion, so a trailing blank or a one-byte sign shows up as a
// mismatch.
TEST(MapNames, TheBytesAreTheGamesOwn) {
  // "Гнездо " keeps its blank; "№" is one byte of its own.
  EXPECT_EQ(std::string(map_name(41)), std::string("\x83\xAD\xA5\xA7\xA4\xAE "));
  // The literal is split so that "10" is not read as more hex digits of the escape before it.
  EXPECT_EQ(std::string(map_name(51)), std::string("\x8F\xA5\xE9\xA5\xE0\xA0 \xFC"
                                                   "10"));
  EXPECT_EQ(std::string(map_name(6)), std::string("\x8C\xEB\xE1"));
}

// Numbers outside 1 to the count must give an empty string, not a null pointer.
TEST(MapNames, ANumberOutsideTheMapsHasNoName) {
  EXPECT_STREQ(map_name(0), "");
  EXPECT_STREQ(map_name(57), "");
  EXPECT_STREQ(map_name(-3), "");
}

}  // namespace
}  // namespace orveld
