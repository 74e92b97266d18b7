#include "interface/tiled_backdrop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/panel_buttons.h"
#include "platform/call_log.h"
#include "test_support.h"

namespace orveld {
namespace {

class TiledBackdropTest : public test::GameTest {
 protected:
  /// The queued tiles' positions, "x,y", in queue order; every tile must
  /// carry the given clip rectangle.
  std::vector<std::string> queued_tiles(const std::string& clip) {
    std::vector<std::string> tiles;
    for (const std::string& call : platform::call_log()) {
      const std::string prefix = "queue_sprite_command ";
      if (call.rfind(prefix, 0) != 0) continue;
      const size_t clip_at = call.find(" clip ");
      EXPECT_EQ(call.substr(clip_at + 6), clip);
      tiles.push_back(call.substr(prefix.size(), clip_at - prefix.size()));
    }
    return tiles;
  }
};

TEST_F(TiledBackdropTest, PlayAreasTakeSixByFiveAndSevenBySixTiles) {
  panel_hides_world = 1;
  platform::clear_call_log();
  draw_tiled_backdrop(112, 0, 639, 444);
  const std::vector<std::string> small = queued_tiles("112,0,639,444");
  ASSERT_EQ(small.size(), 30u);
  EXPECT_EQ(small[0], "112,0");
  EXPECT_EQ(small[1], "212,0") << "a row's columns first";
  EXPECT_EQ(small[6], "112,100");
  EXPECT_EQ(small[29], "612,400");

  platform::clear_call_log();
  draw_tiled_backdrop(140, 0, 799, 555);
  const std::vector<std::string> large = queued_tiles("140,0,799,555");
  ASSERT_EQ(large.size(), 42u);
  EXPECT_EQ(large[41], "740,500");
}

TEST_F(TiledBackdropTest, ExactMultiplesGetOneMoreTileAndNothingWithoutTheFlag) {
  panel_hides_world = 1;
  platform::clear_call_log();
  draw_tiled_backdrop(0, 0, 99, 100);  // 199 / 100 = 1 column, 200 / 100 = 2 rows
  EXPECT_EQ(queued_tiles("0,0,99,100"), (std::vector<std::string>{"0,0", "0,100"}));

  panel_hides_world = 0;
  platform::clear_call_log();
  draw_tiled_backdrop(112, 0, 639, 444);
  EXPECT_TRUE(queued_tiles("").empty());
}

}  // namespace
}  // namespace orveld
