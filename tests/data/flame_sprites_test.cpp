/*
 * Tests load_flame_sprites, which reads FLAMES.RES into the flame block whose start is
 * flame_sprites[0] and points each flame_sprites entry at its picture, one after another. Pictures
 * are converted for colour_depth and option_additive_flames, and malformed ones are blanked. A
 * missing file, a file with too few entries or bad sizes, or a null block start makes the load
 * return 0 and request shutdown with one message, leaving the pointers and the block untouched.
 * SetUp takes the block from the pool, so each test starts as after the start-up allocation.
 */
#include "data/flame_sprites.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/shutdown_capture.h"
#include "fixtures/flames_file_writer.h"
#include "fixtures/rle_sprite_writer.h"
#include "graphics/display_device.h"
#include "services/game_memory.h"
#include "services/options.h"

namespace orveld {
namespace {

class FlameSprites : public test::ShutdownCaptureTest {
 protected:
  void SetUp() override {
    ShutdownCaptureTest::SetUp();
    // The start-up load takes the flame block from the pool.
    ASSERT_GT(allocate_game_memory(kFlameBlockSize + 1000, kFlameBlockSize + 1000), 0);
    const int32_t block = allocate_pool_block(kFlameBlockSize);
    ASSERT_NE(block, kNoPoolBlock);
    // The loader takes the start of its block from flame_sprites[0].
    // WithoutAFlameBlockNothingIsRead shows that a null here is refused.
    flame_sprites[0] = pool_blocks[block].address;
  }
  void write_flames(const std::vector<std::vector<uint8_t>>& pictures) {
    dir.write("FLAMES.RES", fixtures::write_flames_file(pictures));
  }
  // Every kind of refusal in these tests ends in this same shutdown message.
  static void expect_refused() { expect_shutdown("No file FLAMES.RES"); }
};

TEST_F(FlameSprites, PicturesLieBackToBackFromTheStartOfTheBlock) {
  const auto pictures = fixtures::numbered_flame_pictures();
  write_flames(pictures);
  uint8_t* const block = flame_sprites[0];
  ASSERT_EQ(load_flame_sprites(), 1);
  EXPECT_EQ(quit_requested, 0);

  // Each picture starts where the one before ended: flame_sprites[i] is block plus the sizes of
  // pictures 0 to i - 1.
  uint8_t* expected = block;
  for (int i = 0; i < kFlameSpriteCount; ++i) {
    EXPECT_EQ(flame_sprites[i], expected) << i;
    // Pictures stay exactly as read (15-bit colour without additive flames).
    EXPECT_EQ(std::memcmp(flame_sprites[i], pictures[i].data(), pictures[i].size()), 0) << i;
    expected += pictures[i].size();
  }
}

TEST_F(FlameSprites, ASecondLoadRefillsTheBlockFromItsStart) {
  write_flames(fixtures::numbered_flame_pictures());
  ASSERT_EQ(load_flame_sprites(), 1);
  uint8_t* const block = flame_sprites[0];

  // 74 pictures of 30 bytes each. The second load starts at the block again, so picture 73 lies at
  // block + 2190 and its byte 29 is 0xEE.
  std::vector<std::vector<uint8_t>> larger(kFlameSpriteCount, std::vector<uint8_t>(30, 0xEE));
  write_flames(larger);
  ASSERT_EQ(load_flame_sprites(), 1);
  EXPECT_EQ(flame_sprites[0], block);
  EXPECT_EQ(flame_sprites[73], block + 73 * 30);
  EXPECT_EQ(flame_sprites[73][29], 0xEE);
}

TEST_F(FlameSprites, PicturesArePreparedForTheScreenAndBadOnesBlanked) {
  const uint16_t white555[] = {0x7FFF};
  const auto white = fixtures::encode_rle16_sprite(1, 1, white555, 0);
  std::vector<std::vector<uint8_t>> pictures(kFlameSpriteCount, white);
  pictures[5] = {3, 0, 1, 0, 9, 0, 1, 0xAA, 0xBB, 0};  // a row longer than the entry

  struct Case {
    int32_t depth;
    int32_t additive;
    uint16_t expected;
  };
  // Plain flames take the screen's format; additive ones are premultiplied.
  for (const Case c : {Case{15, 0, 0x7FFF}, Case{16, 0, 0xFFDF}, Case{16, 1, 0xF79E}}) {
    colour_depth = c.depth;
    option_additive_flames = c.additive;
    write_flames(pictures);
    ASSERT_EQ(load_flame_sprites(), 1);
    const uint16_t expected[] = {c.expected};
    const auto want = fixtures::encode_rle16_sprite(1, 1, expected, 0);
    EXPECT_EQ(std::memcmp(flame_sprites[0], want.data(), want.size()), 0) << c.depth << c.additive;
    EXPECT_EQ(flame_sprites[5][0] | flame_sprites[5][1] | flame_sprites[5][2] | flame_sprites[5][3], 0)
        << "a malformed picture becomes the empty sprite";
  }
}

TEST_F(FlameSprites, MissingFileLeavesThePicturesUnchanged) {
  write_flames(fixtures::numbered_flame_pictures());
  ASSERT_EQ(load_flame_sprites(), 1);
  // A copy of the whole pointer table, to check that a refused load changes no entry.
  const auto before = flame_sprites;
  std::filesystem::remove(dir.path() / "FLAMES.RES");

  EXPECT_EQ(load_flame_sprites(), 0);
  expect_refused();
  EXPECT_EQ(flame_sprites, before);
}

TEST_F(FlameSprites, FilesThatDoNotFitAreRefusedBeforeAnyByteIsCopied) {
  auto with_sizes = [](size_t count, size_t size) {
    return fixtures::write_flames_file(
        std::vector<std::vector<uint8_t>>(count, std::vector<uint8_t>(size, 0x55)));
  };
  std::vector<std::vector<uint8_t>> files;
  files.push_back(with_sizes(73, 10));  // one entry short
  files.push_back({});                   // empty
  // More than the flame block holds: 74 x 21,000 = 1,554,000 bytes.
  files.push_back(with_sizes(74, 21'000));
  auto negative = with_sizes(74, 10);
  // Bytes 4 to 7 are the first entry's size field; all ones makes it -1.
  negative[4] = 0xFF, negative[5] = 0xFF, negative[6] = 0xFF, negative[7] = 0xFF;  // size -1
  files.push_back(negative);
  auto past_end = with_sizes(74, 10);
  // Each entry is an 8-byte header, with the size at offset 4, followed by 10 bytes. (8 + 10) * 73
  // + 4 is therefore entry 73's size field, and 11 runs one byte past the end of the file.
  past_end[(8 + 10) * 73 + 4] = 11;  // the last picture claims one byte more than the file has
  files.push_back(past_end);

  // Marks the block so that any byte copied before a refusal would show in byte 0.
  std::memset(flame_sprites[0], 0xAB, 64);
  const auto before = flame_sprites;
  for (size_t i = 0; i < files.size(); ++i) {
    // The quit flag is cleared so each file's refusal is checked on its own.
    quit_requested = 0;
    dir.write("FLAMES.RES", files[i]);
    EXPECT_EQ(load_flame_sprites(), 0) << "file " << i;
    expect_refused();
    EXPECT_EQ(flame_sprites, before) << "file " << i;
    EXPECT_EQ(flame_sprites[0][0], 0xAB) << "file " << i;
  }
}

TEST_F(FlameSprites, WithoutAFlameBlockNothingIsRead) {
  write_flames(fixtures::numbered_flame_pictures());
  // With no block start, the load refuses and sets none of the later pointers.
  flame_sprites[0] = nullptr;
  EXPECT_EQ(load_flame_sprites(), 0);
  expect_refused();
  EXPECT_EQ(flame_sprites[1], nullptr);
}

}  // namespace
}  // namespace orveld
