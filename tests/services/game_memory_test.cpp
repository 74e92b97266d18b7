/*
 * Exercises the game's single memory region and the handle-numbered blocks carved from it, through
 * the globals pool_base, pool_size, pool_free_bytes, pool_next_handle and pool_blocks. A region
 * must be obtained before any block is handed out. Blocks lie back to back from pool_base in
 * allocation order. Freeing a block slides every later block down over its bytes, and
 * pool_next_handle then names the lowest free handle.
 */
#include "services/game_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/memory.h"
#include "test_support.h"

namespace orveld {
namespace {

class GameMemory : public test::GameTest {
 protected:
  // A small region stands in for the 40 MiB one.
  static constexpr int32_t kRegion = 1000;
  // Both sizes are kRegion, so whichever is taken the region is exactly kRegion bytes.
  void obtain() { ASSERT_EQ(allocate_game_memory(kRegion, kRegion), kRegion); }
  /// Fills a block with bytes that tell its handle and position apart.
  static void fill(int32_t handle) {
    PoolBlock& b = pool_blocks[handle];
    // Byte i of block h holds h*31+i cut to 8 bits (block 2 starts 62, 63, ...), so neighbouring
    // blocks differ at the same offset and a block copied to the wrong place fails intact.
    for (int32_t i = 0; i < b.size; ++i) b.address[i] = static_cast<uint8_t>(handle * 31 + i);
  }
  static bool intact(int32_t handle) {
    // Reads through the block's current address, so after a free has moved it this checks that its
    // bytes moved too.
    const PoolBlock& b = pool_blocks[handle];
    for (int32_t i = 0; i < b.size; ++i)
      if (b.address[i] != static_cast<uint8_t>(handle * 31 + i)) return false;
    return true;
  }
};

TEST_F(GameMemory, TakesThePreferredSizeElseTheFallbackElseNothing) {
  // With no limit the second size, 2000, is taken; the first, 500, is only the fallback.
  EXPECT_EQ(allocate_game_memory(500, 2000), 2000);
  EXPECT_EQ(pool_size, 2000);
  EXPECT_EQ(pool_free_bytes, 2000);
  EXPECT_NE(pool_base, nullptr);
  EXPECT_EQ(platform::global_block_count(), 1) << "a second call gives the first region back";

  platform::set_global_alloc_limit(1000);
  EXPECT_EQ(allocate_game_memory(500, 2000), 500);

  platform::set_global_alloc_limit(100);
  // Both sizes fail, so the result is 0 and the region held before is given up as well, leaving no
  // global block.
  EXPECT_EQ(allocate_game_memory(500, 2000), 0);
  EXPECT_EQ(pool_base, nullptr);
  EXPECT_EQ(platform::global_block_count(), 0);
}

TEST_F(GameMemory, RefusesSizesThatAreNotPositive) {
  EXPECT_EQ(allocate_game_memory(-1, 0), 0);
  EXPECT_EQ(pool_base, nullptr);
}

TEST_F(GameMemory, FreeGivesTheRegionBackOnce) {
  obtain();
  free_game_memory();
  EXPECT_EQ(pool_base, nullptr);
  EXPECT_EQ(platform::global_block_count(), 0);
  free_game_memory();  // nothing held: nothing happens
  EXPECT_EQ(allocate_pool_block(10), kNoPoolBlock) << "no pool without a region";
}

TEST_F(GameMemory, BlocksLieBackToBackFromTheBase) {
  obtain();
  EXPECT_EQ(allocate_pool_block(100), 0);
  EXPECT_EQ(allocate_pool_block(50), 1);
  EXPECT_EQ(pool_blocks[0].address, pool_base);
  EXPECT_EQ(pool_blocks[1].address, pool_base + 100);
  EXPECT_EQ(pool_free_bytes, kRegion - 150);
  EXPECT_EQ(pool_next_handle, 2);
}

TEST_F(GameMemory, ExactFitSucceedsAndOneByteMoreFailsUnchanged) {
  obtain();
  ASSERT_EQ(allocate_pool_block(400), 0);
  const auto blocks_before = pool_blocks;
  // Only 600 bytes remain, so 601 fails; comparing the whole block table byte for byte shows no
  // entry was touched.
  EXPECT_EQ(allocate_pool_block(kRegion - 400 + 1), kNoPoolBlock);
  EXPECT_EQ(pool_free_bytes, kRegion - 400);
  EXPECT_EQ(pool_next_handle, 1);
  EXPECT_EQ(std::memcmp(&blocks_before, &pool_blocks, sizeof(pool_blocks)), 0);

  EXPECT_EQ(allocate_pool_block(kRegion - 400), 1);
  EXPECT_EQ(pool_free_bytes, 0);
}

TEST_F(GameMemory, NonPositiveBlockSizesAreRefusedWithoutGrowingTheFreeBytes) {
  obtain();
  // A negative size taken at face value would add to the free bytes; each is refused and the count
  // stays at kRegion.
  for (int32_t size : {0, -1, -1000000}) {
    EXPECT_EQ(allocate_pool_block(size), kNoPoolBlock) << size;
    EXPECT_EQ(pool_free_bytes, kRegion);
    EXPECT_EQ(pool_next_handle, 0);
  }
}

TEST_F(GameMemory, FreeingTheLastBlockMovesNothing) {
  obtain();
  ASSERT_EQ(allocate_pool_block(100), 0);
  ASSERT_EQ(allocate_pool_block(200), 1);
  fill(0);
  free_pool_block(1);
  EXPECT_EQ(pool_blocks[0].address, pool_base);
  EXPECT_TRUE(intact(0));
  EXPECT_EQ(pool_free_bytes, kRegion - 100);
  EXPECT_EQ(pool_next_handle, 1);
}

TEST_F(GameMemory, FreeingAMiddleBlockMovesLaterBlocksDownWithTheirBytes) {
  obtain();
  for (int32_t size : {100, 150, 60, 90}) allocate_pool_block(size);
  for (int32_t h = 0; h < 4; ++h) fill(h);
  uint8_t* const first = pool_blocks[0].address;

  // Blocks sit at 0, 100, 250 and 310; removing handle 1's 150 bytes slides handle 2 from 250 to
  // 100 and handle 3 from 310 to 160, leaving 100+60+90 = 250 bytes in use.
  free_pool_block(1);

  EXPECT_EQ(pool_blocks[0].address, first) << "earlier blocks never move";
  EXPECT_EQ(pool_blocks[1].size, 0);
  EXPECT_EQ(pool_blocks[2].address, pool_base + 100);
  EXPECT_EQ(pool_blocks[3].address, pool_base + 160);
  for (int32_t h : {0, 2, 3}) EXPECT_TRUE(intact(h)) << h;
  EXPECT_EQ(pool_free_bytes, kRegion - 250);
}

TEST_F(GameMemory, AFreedHandleIsReusedForABlockAtTheEnd) {
  obtain();
  for (int32_t size : {100, 150, 60}) allocate_pool_block(size);
  // Handles 1 and 2 slide down to 0 and 150, so 210 bytes are in use and handle 0 is the lowest
  // free one.
  free_pool_block(0);
  EXPECT_EQ(pool_next_handle, 0);

  EXPECT_EQ(allocate_pool_block(40), 0);
  EXPECT_EQ(pool_blocks[0].address, pool_base + 210) << "placed behind the used bytes";
  EXPECT_EQ(pool_next_handle, 3) << "the hint skips the handles still in use";
}

TEST_F(GameMemory, StartUpBlocksKeepTheirAddressesThroughLaterFrees) {
  obtain();
  const int32_t fixed[] = {allocate_pool_block(100), allocate_pool_block(100)};
  uint8_t* const addresses[] = {pool_blocks[fixed[0]].address, pool_blocks[fixed[1]].address};
  std::vector<int32_t> sets;
  for (int round = 0; round < 5; ++round) {
    // Each round adds two blocks and frees the first of them; a free moves only later blocks, so
    // the two at the front stay put.
    sets.push_back(allocate_pool_block(30 + round));
    sets.push_back(allocate_pool_block(20));
    free_pool_block(sets[sets.size() - 2]);
  }
  for (int i = 0; i < 2; ++i) EXPECT_EQ(pool_blocks[fixed[i]].address, addresses[i]);
}

TEST_F(GameMemory, AllHandlesInUseFailsLikeAShortage) {
  ASSERT_EQ(allocate_game_memory(2000, 2000), 2000);
  for (int i = 0; i < kPoolHandleCount; ++i) ASSERT_EQ(allocate_pool_block(1), i);
  EXPECT_EQ(pool_next_handle, kPoolHandleCount);
  EXPECT_EQ(allocate_pool_block(1), kNoPoolBlock);
  // 2000 bytes less one per handle leaves 1000, so the handles ran out while bytes remained.
  EXPECT_EQ(pool_free_bytes, 1000);

  free_pool_block(500);
  EXPECT_EQ(allocate_pool_block(1), 500);
}

TEST_F(GameMemory, FreeingAHandleThatIsNotLiveChangesNothing) {
  obtain();
  allocate_pool_block(100);
  // -1 and 1000 lie outside the handle table, 1 and 999 inside it but unused; none of them changes
  // the pool.
  for (int32_t handle : {-1, 1, 999, 1000}) {
    free_pool_block(handle);
    EXPECT_EQ(pool_free_bytes, kRegion - 100) << handle;
    EXPECT_EQ(pool_next_handle, 1) << handle;
  }
}

}  // namespace
}  // namespace orveld
