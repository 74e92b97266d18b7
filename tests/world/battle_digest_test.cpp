// The world-step benchmark's two battles, built as the benchmark builds
// them: the digest of the whole world after each of their first steps,
// folded into one, is pinned. The long chases of the battles go through the
// fast path search, so a search that gave another path, or left other costs
// in its work grid, than the plain wave shows here. A change to what the
// battle does moves the digests too: re-pin them only for such a change.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/state_registry.h"
#include "fixtures/world_scenarios.h"
#include "test_support.h"
#include "world/world_step.h"

namespace orveld {
namespace {

class BattleDigestTest : public test::GameTest {};

std::string hex(uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

TEST_F(BattleDigestTest, TheBenchmarkBattlesPlayAsPinned) {
  // From the first group upkeep (step 16) on, the ants chase the party; in
  // the whole-map hunt every pack does, across the map.
  constexpr int32_t kSteps = 100;
  struct Battle {
    const char* name;
    fixtures::BattleRanges ranges;
    const char* digest;
  };
  const Battle battles[] = {{"own blocks", fixtures::BattleRanges::kOwnBlocks, "cf75a183d45912dd"},
                            {"whole-map hunt", fixtures::BattleRanges::kWholeGrid, "9cf7aeb260feb2a4"}};
  fixtures::CharacterSprites sprites;
  for (const Battle& b : battles) {
    reset_all_state();
    fixtures::build_battle_scenario(sprites, 1, b.ranges);
    StateDigest folded;
    for (int32_t step = 0; step < kSteps; ++step) {
      run_world_step();
      folded.add(fixtures::world_digest());
    }
    EXPECT_EQ(hex(folded.value()), b.digest) << b.name;
  }
}

}  // namespace
}  // namespace orveld
