#include "common/state_registry.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace orveld {
namespace {

uint64_t digest_of_address(const void* address, const void* base) {
  StateDigest d;
  d.add_address(address, base);
  return d.value();
}

TEST(StateDigest, AddressesCompareByTheirPlaceInTheirBlock) {
  std::array<uint8_t, 16> first{};
  std::array<uint8_t, 16> second{};
  // The same place in another copy of a block is the same state...
  EXPECT_EQ(digest_of_address(first.data() + 3, first.data()),
            digest_of_address(second.data() + 3, second.data()));
  // ...another place, or no address, is not.
  EXPECT_NE(digest_of_address(first.data() + 3, first.data()),
            digest_of_address(first.data() + 4, first.data()));
  EXPECT_NE(digest_of_address(nullptr, first.data()), digest_of_address(first.data(), first.data()));
  // Without a block only whether it is set counts.
  EXPECT_EQ(digest_of_address(first.data(), nullptr), digest_of_address(second.data(), nullptr));
}

TEST(StateDigest, ValuesAndTextsChangeTheDigestWhereverTheyDiffer) {
  auto digest = [](int32_t value, const char* text) {
    StateDigest d;
    d.add(value);
    d.add_string(text);
    return d.value();
  };
  EXPECT_EQ(digest(5, "ab"), digest(5, "ab"));
  EXPECT_NE(digest(5, "ab"), digest(6, "ab"));
  EXPECT_NE(digest(5, "ab"), digest(5, "abc"));
  // Texts are hashed with their length, so two texts never run into each other.
  auto two_texts = [](const char* a, const char* b) {
    StateDigest d;
    d.add_string(a);
    d.add_string(b);
    return d.value();
  };
  EXPECT_NE(two_texts("ab", "c"), two_texts("a", "bc"));
}

}  // namespace
}  // namespace orveld
