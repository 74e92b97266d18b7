/*
 * Checks the sprite validator on a hand-made RLE8 sprite, its corrupted copies and sprites from
 * the fixture encoder. validate_rle_sprite returns the byte length the sprite occupies when it is
 * well formed and 0 otherwise. accept_rle_sprite answers true or false, and when the buffer can
 * hold a header it overwrites a rejected sprite with the empty one.
 */
#include "graphics/rle_sprite_validator.h"

#include <gtest/gtest.h>

#include <random>

#include "rle_reference.h"

namespace orveld {
namespace {

// 4 x 2, RLE8: row 0 = two literal pixels and a trailing transparent run of 2; row 1 empty.
const std::vector<uint8_t> kGood = {4, 0, 2, 0, 5, 0, 1, 0, 0x02, 0x11, 0x22, 0x82, 0x00, 0x00};

// Copies kGood and overwrites one byte per pair, in order; offsets must lie below kGood.size(), as
// operator[] checks nothing.
std::vector<uint8_t> patched(std::initializer_list<std::pair<size_t, uint8_t>> changes) {
  std::vector<uint8_t> bytes = kGood;
  for (auto [at, value] : changes) bytes[at] = value;
  return bytes;
}

// The expected result is the sprite's own length, not the buffer's, so bytes after the sprite are
// ignored.
TEST(RleSpriteValidator, AcceptsAWellFormedSpriteWithinALargerEntry) {
  EXPECT_EQ(validate_rle_sprite(kGood, RLE_PAYLOAD_RLE8), kGood.size());
  std::vector<uint8_t> entry = kGood;
  entry.insert(entry.end(), {0xEE, 0xEE});  // the entry may be longer than its sprite
  EXPECT_EQ(validate_rle_sprite(entry, RLE_PAYLOAD_RLE8), kGood.size());
  // A header of height 0 is a sprite that draws nothing.
  EXPECT_EQ(validate_rle_sprite(std::vector<uint8_t>{5, 0, 0, 0}, RLE_PAYLOAD_RLE16), 4u);
}

TEST(RleSpriteValidator, RejectsMalformedSprites) {
  const struct {
    const char* fault;
    std::vector<uint8_t> bytes;
    RlePayload payload;
  } cases[] = {
      {"shorter than a header", {4, 0, 2}, RLE_PAYLOAD_RLE8},
      {"row lengths beyond the entry", patched({{2, 200}}), RLE_PAYLOAD_RLE8},
      {"row length 0", patched({{6, 0}}), RLE_PAYLOAD_RLE8},
      {"runs wider than the sprite", patched({{11, 0x83}}), RLE_PAYLOAD_RLE8},
      {"literal run on a sprite of width 0", patched({{0, 0}}), RLE_PAYLOAD_RLE8},
      {"terminator before the row's length", patched({{11, 0x00}}), RLE_PAYLOAD_RLE8},
      {"no terminator at the row's length", patched({{12, 0x81}}), RLE_PAYLOAD_RLE8},
      {"payload over the terminator", patched({{8, 0x04}}), RLE_PAYLOAD_RLE8},
      {"16-bit payload in an 8-bit row", kGood, RLE_PAYLOAD_RLE16},
      {"row ends beyond the entry", std::vector<uint8_t>(kGood.begin(), kGood.end() - 1), RLE_PAYLOAD_RLE8},
      {"row length past the next row", patched({{4, 6}, {6, 0}}), RLE_PAYLOAD_RLE8},
  };
  for (const auto& c : cases) EXPECT_EQ(validate_rle_sprite(c.bytes, c.payload), 0u) << c.fault;
}

// Each random picture is encoded with zero, one and two payload bytes per pixel and must be
// accepted at its full encoded length; odd rounds keep trailing transparent runs and even rounds
// drop them, so both layouts are covered.
TEST(RleSpriteValidator, AcceptsEveryEncodedSpriteOfItsKind) {
  std::mt19937 rng(99);
  for (int round = 0; round < 200; ++round) {
    const test::PlainPicture picture = test::random_picture(rng, 300, 12, 0xFFFF);
    for (int32_t payload_bytes : {0, 1, 2}) {
      std::vector<uint8_t> payload;
      // Low byte first: the value 0x1234 gives 0x34, 0x12 at two bytes and only 0x34 at one.
      for (uint16_t v : picture.value)
        for (int32_t b = 0; b < payload_bytes; ++b) payload.push_back(static_cast<uint8_t>(v >> (8 * b)));
      const auto sprite = fixtures::encode_rle_sprite(picture.width, picture.height, picture.opaque, payload,
                                                      payload_bytes, {.keep_trailing_transparent = round % 2 == 1});
      const RlePayload kind = payload_bytes == 0 ? RLE_PAYLOAD_MASK
                              : payload_bytes == 1 ? RLE_PAYLOAD_RLE8
                                                   : RLE_PAYLOAD_ADDITIVE;
      ASSERT_EQ(validate_rle_sprite(sprite, kind), sprite.size()) << round << " " << payload_bytes;
    }
  }
}

// A rejected sprite is rewritten so its header reads width and height 0, and it then measures 4
// bytes; a 2-byte buffer, too short for a header, is rejected and left as it was.
TEST(RleSpriteValidator, AcceptBlanksARejectedSpriteInPlace) {
  std::vector<uint8_t> good = kGood;
  EXPECT_TRUE(accept_rle_sprite(good, RLE_PAYLOAD_RLE8));
  EXPECT_EQ(good, kGood);

  std::vector<uint8_t> bad = patched({{11, 0x83}});
  EXPECT_FALSE(accept_rle_sprite(bad, RLE_PAYLOAD_RLE8));
  const RleSprite blanked(bad.data());
  EXPECT_EQ(blanked.width(), 0);
  EXPECT_EQ(blanked.height(), 0);
  EXPECT_EQ(validate_rle_sprite(bad, RLE_PAYLOAD_RLE8), 4u);  // now the empty sprite

  std::vector<uint8_t> stub = {1, 0};
  EXPECT_FALSE(accept_rle_sprite(stub, RLE_PAYLOAD_RLE8));
  EXPECT_EQ(stub, (std::vector<uint8_t>{1, 0}));
}

}  // namespace
}  // namespace orveld
