/*
 * Checks the tiled backdrop drawing. The fixture's helper reads back every command in draw queue A
 * and checks that each one is the backdrop tile with the expected clip rectangle. It returns their
 * positions as "x,y" strings and then empties the queues, so each draw in a test is read on its
 * own. The tests pin the tile counts, the row-by-row order and the flag that switches drawing off.
 */
#include "interface/tiled_backdrop.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/screen_pictures.h"
#include "graphics/draw_queues.h"
#include "graphics/screen_geometry.h"
#include "interface/panel_buttons.h"
#include "test_support.h"

namespace orveld {
namespace {

class TiledBackdropTest : public test::GameTest {
 protected:
  /// The positions "x,y" of the queued sprites, in queue order; every one
  /// must be the backdrop tile with the given clip rectangle.
  std::vector<std::string> queued_tiles(ClipRect clip) {
    const InterfaceImage tile = interface_image(IMAGE_BACKDROP_TILE);
    std::vector<std::string> tiles;
    for (int32_t i = 0; i < draw_queue_a_count; ++i) {
      const DrawCommand& c = draw_queue_a[i];
      EXPECT_EQ(c.image, tile.sprite);
      EXPECT_EQ(c.palette, tile.palette);
      EXPECT_EQ((std::array<int32_t, 4>{c.clip_left, c.clip_top, c.clip_right, c.clip_bottom}),
                (std::array<int32_t, 4>{clip.left, clip.top, clip.right, clip.bottom}));
      tiles.push_back(std::to_string(c.x) + "," + std::to_string(c.y));
    }
    // Emptying the queues here lets a second draw in the same test be counted from zero.
    clear_draw_queues();
    return tiles;
  }
};

TEST_F(TiledBackdropTest, PlayAreasTakeSixByFiveAndSevenBySixTiles) {
  panel_hides_world = 1;
  // 112..639 across and 0..444 down give 6 columns and 5 rows 100 pixels apart, so index 6 is the
  // first tile of the second row.
  draw_tiled_backdrop(112, 0, 639, 444);
  const std::vector<std::string> small = queued_tiles({112, 0, 639, 444});
  ASSERT_EQ(small.size(), 30u);
  EXPECT_EQ(small[0], "112,0");
  EXPECT_EQ(small[1], "212,0") << "a row's columns first";
  EXPECT_EQ(small[6], "112,100");
  EXPECT_EQ(small[29], "612,400");

  draw_tiled_backdrop(140, 0, 799, 555);
  const std::vector<std::string> large = queued_tiles({140, 0, 799, 555});
  ASSERT_EQ(large.size(), 42u);
  EXPECT_EQ(large[41], "740,500");
}

TEST_F(TiledBackdropTest, ExactMultiplesGetOneMoreTileAndNothingWithoutTheFlag) {
  panel_hides_world = 1;
  draw_tiled_backdrop(0, 0, 99, 100);  // 199 / 100 = 1 column, 200 / 100 = 2 rows
  EXPECT_EQ(queued_tiles({0, 0, 99, 100}), (std::vector<std::string>{"0,0", "0,100"}));

  // With panel_hides_world cleared, the same area queues no tile at all.
  panel_hides_world = 0;
  draw_tiled_backdrop(112, 0, 639, 444);
  EXPECT_EQ(draw_queue_a_count, 0);
}

}  // namespace
}  // namespace orveld
