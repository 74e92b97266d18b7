// Animation set headers: their stored layouts and the checks made at load.

#include "world/animation_set.h"

#include <gtest/gtest.h>

#include <cstring>

#include "fixtures/animation_set_writer.h"

namespace orveld {
namespace {

template <typename Set>
class AnimationSetLoad : public ::testing::Test {
 protected:
  // if constexpr picks the human or creature fixture builders, so each test runs unchanged for
  // both set types.
  static Set make(std::span<const uint8_t> counts) {
    if constexpr (std::is_same_v<Set, HumanAnimationSet>)
      return fixtures::make_human_animation_set(counts);
    else
      return fixtures::make_creature_animation_set(counts);
  }
  static std::vector<uint8_t> sprites() {
    if constexpr (std::is_same_v<Set, HumanAnimationSet>)
      return fixtures::make_human_animation_sprites();
    else
      return fixtures::make_creature_animation_sprites();
  }
  static std::vector<uint8_t> entry(const Set& set) {
    return fixtures::write_animation_set_entry(set, sprites());
  }
  // kSlots is the third extent of placements, the most frames a row may have; kImages is the
  // descriptor count, so valid image numbers run from 0 to kImages - 1.
  static constexpr int kSlots = static_cast<int>(std::extent_v<decltype(Set::placements), 2>);
  static constexpr int kImages = static_cast<int>(std::extent_v<decltype(Set::descriptors)>);
};

using SetTypes = ::testing::Types<HumanAnimationSet, CreatureAnimationSet>;
TYPED_TEST_SUITE(AnimationSetLoad, SetTypes);

TYPED_TEST(AnimationSetLoad, AWrittenEntryLoadsBackWhole) {
  const uint8_t counts[] = {4, 8, 3, 5, 2, 6};
  const TypeParam set = this->make(counts);
  const auto bytes = this->entry(set);
  // An entry is the header's bytes followed directly by the sprite bytes.
  ASSERT_EQ(bytes.size(), sizeof(TypeParam) + this->sprites().size());
  TypeParam loaded{};
  ASSERT_TRUE(load_animation_set(bytes, loaded));
  // The struct's memory is its stored image (all fields naturally aligned).
  std::vector<uint8_t> image(sizeof(TypeParam));
  std::memcpy(image.data(), &loaded, sizeof(TypeParam));
  // Only the first sizeof(TypeParam) bytes of the entry are compared, the sprite bytes are not.
  EXPECT_TRUE(std::equal(image.begin(), image.end(), bytes.begin()));
  // Row 5 carries counts[5] = 6.
  EXPECT_EQ(loaded.frame_table[5][7].frame_count, 6);
  EXPECT_EQ(loaded.placements[3][2][1].sprite_dx, -(300 + 20 + 1));
}

TYPED_TEST(AnimationSetLoad, BadFramesAreRefusedAndLeaveTheSetAlone) {
  const uint8_t counts[] = {4, 8};
  struct Case {
    const char* name;
    void (*spoil)(TypeParam& set);
  };
  const Case cases[] = {
      {"a frame count beyond the slots",
       [](TypeParam& s) { s.frame_table[1][3].frame_count = AnimationSetLoad<TypeParam>::kSlots + 1; }},
      {"an image number beyond the descriptors",
       [](TypeParam& s) { s.frame_table[0][6].image[3] = AnimationSetLoad<TypeParam>::kImages; }},
      {"a negative image number", [](TypeParam& s) { s.frame_table[1][0].image[7] = -1; }},
      {"a row without frames showing a bad first image",
       [](TypeParam& s) {
         // With no frames the row is shown as its first image, so that image is checked even
         // though the row has no frames.
         s.frame_table[2][0].frame_count = 0;
         s.frame_table[2][0].image[0] = 30000;
       }},
  };
  for (const auto& k : cases) {
    TypeParam set = this->make(counts);
    k.spoil(set);
    TypeParam kept{};
    kept.frame_table[0][0].frame_count = 99;
    EXPECT_FALSE(load_animation_set(this->entry(set), kept)) << k.name;
    EXPECT_EQ(kept.frame_table[0][0].frame_count, 99) << k.name;
  }
  // Slots past a row's frames are never shown and are not checked; a row
  // without frames is shown as its first image.
  TypeParam set = this->make(counts);
  set.frame_table[0][0].image[5] = 30000;
  // A row emptied this way keeps a valid first image, so it still loads.
  set.frame_table[2][1].frame_count = 0;
  TypeParam loaded{};
  EXPECT_TRUE(load_animation_set(this->entry(set), loaded));
  // A short header.
  const auto bytes = this->entry(this->make(counts));
  // One byte short of the header is refused.
  EXPECT_FALSE(load_animation_set(std::span(bytes).first(sizeof(TypeParam) - 1), loaded));
}

TEST(AnimationSetEntry, HumanEntryRecordsItsTotalLength) {
  const auto sprites = fixtures::make_human_animation_sprites();
  const auto bytes = fixtures::write_animation_set_entry(fixtures::make_human_animation_set({}), sprites);
  ByteReader in(bytes);
  // After the first 4 bytes comes the entry's total length: the header bytes plus the sprite
  // bytes.
  in.skip(4);
  EXPECT_EQ(in.i32(), static_cast<int32_t>(19752 + sprites.size()));
}

}  // namespace
}  // namespace orveld
