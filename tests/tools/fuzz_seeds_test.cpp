// The fuzz targets' seed inputs: one set per target, and the patched-file
// seeds read back by the targets as the files they stand for.

#include "fuzz_seeds/fuzz_seeds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "common/byte_io.h"
#include "fuzz_seeds/fuzz_bases.h"
#include "patched_image.h"
#include "test_support.h"

namespace orveld {
namespace {

// Each .cpp stem under the source's fuzz directory must name a seeded target, and each seeded
// target must have such a file; a target with fewer than three seeds also fails.
TEST(FuzzSeeds, EveryFuzzTargetHasSeedsAndNoSeedsLackATarget) {
  const std::filesystem::path source(ORVELD_SOURCE_DIR);
  std::set<std::string> targets;
  for (const auto& entry : std::filesystem::directory_iterator(source / "fuzz"))
    if (entry.path().extension() == ".cpp") targets.insert(entry.path().stem().string());
  std::set<std::string> seeded;
  for (const auto& [target, seeds] : fuzz::fuzz_seeds()) {
    seeded.insert(target);
    EXPECT_GE(seeds.size(), 3u) << target;
  }
  EXPECT_EQ(seeded, targets);
}

TEST(FuzzSeeds, APatchedFileSeedReadsBackAsTheFileCutAndPatched) {
  const std::vector<uint8_t> base = fuzz::lights_res_base();
  const auto size = static_cast<uint32_t>(base.size());
  struct Case {
    std::vector<uint8_t> input;
    std::vector<uint8_t> want;
  };
  // The expected image has 0xFF at size / 2 and 7 at byte 1, because the patch offset size + 1
  // wraps to 1 in an image of size bytes.
  std::vector<uint8_t> patched = base;
  patched[size / 2] = 0xFF;
  patched[1] = 7;
  // An input asking for the full size with no patches gives the base back unchanged; asking for
  // size / 2 cuts the base to its first size / 2 bytes.
  const Case cases[] = {
      {fuzz::patch_input(size), base},
      {fuzz::patch_input(size / 2), {base.begin(), base.begin() + size / 2}},
      {fuzz::patch_input(size, {{size / 2, 0xFF}, {size + 1, 7}}), patched},  // offsets wrap
  };
  for (const auto& c : cases) {
    ByteReader in(c.input.data(), c.input.size());
    EXPECT_EQ(fuzz::patched_image(base, in), c.want);
  }
}

TEST(FuzzSeeds, TheWriterPutsEachTargetsSeedsInItsOwnDirectory) {
  test::ScratchDir dir;
  fuzz::write_fuzz_seeds(dir.path());
  // Each seed must be found at "<target>/seed-<index>" below the scratch directory, byte for byte.
  for (const auto& [target, seeds] : fuzz::fuzz_seeds())
    for (size_t i = 0; i < seeds.size(); ++i)
      EXPECT_EQ(dir.read(target + "/seed-" + std::to_string(i)), seeds[i]) << target << " " << i;
}

}  // namespace
}  // namespace orveld
