/*
 * Tests the global memory calls. A 64-byte block is zero-filled and locks until freed, after which
 * locking its handle returns null. An allocation limit refuses 33 bytes when set to 32 but grants
 * exactly 32.
 */
#include "platform/memory.h"

#include "test_support.h"

namespace orveld {
namespace {

class Memory : public test::GameTest {};

TEST_F(Memory, AllocLockFreeAndInjectedFailure) {
  auto h = platform::global_alloc(64);
  ASSERT_NE(h, platform::kNoMemory);
  auto* p = static_cast<uint8_t*>(platform::global_lock(h));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p[63], 0);  // zero-filled
  platform::global_free(h);
  EXPECT_EQ(platform::global_lock(h), nullptr);

  platform::set_global_alloc_limit(32);
  EXPECT_EQ(platform::global_alloc(33), platform::kNoMemory);
  auto small = platform::global_alloc(32);
  EXPECT_NE(small, platform::kNoMemory);
  platform::global_free(small);
}

}  // namespace
}  // namespace orveld
