#include "world/map_names.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/cp866.h"

namespace orveld {
namespace {

TEST(MapNames, EveryMapHasItsPlaceName) {
  size_t longest = 0;
  for (int32_t map = 1; map <= kMapNameCount; ++map) {
    const size_t length = std::strlen(map_name(map));
    EXPECT_GT(length, 0u) << map;
    longest = std::max(longest, length);
  }
  EXPECT_EQ(longest, 29u);
  EXPECT_EQ(std::string(map_name(1)), cp866_view(u8"Родники"_cp866));
  EXPECT_EQ(std::string(map_name(41)), cp866_view(u8"Гнездо "_cp866));
  EXPECT_EQ(std::string(map_name(51)), cp866_view(u8"Пещера №10"_cp866));
  EXPECT_EQ(std::string(map_name(56)), cp866_view(u8"Остров"_cp866));
  EXPECT_STREQ(map_name(0), "");
  EXPECT_STREQ(map_name(57), "");
}

}  // namespace
}  // namespace orveld
