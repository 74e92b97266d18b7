#pragma once
// A small world-view scene for the tests of the world view and its layers.

#include <vector>

#include "fixtures/rle_sprite_writer.h"
#include "graphics/blitter_state.h"
#include "graphics/palette_bank.h"
#include "graphics/terrain_pictures.h"
#include "graphics/world_view.h"
#include "test_support.h"
#include "world/map_terrain.h"
#include "world/view.h"

namespace orveld::test {

inline constexpr uint16_t kBlank = 0x1234;

// A small ground scene: the 640 x 480 layout, the camera at the map's
// corner, and a tile pack whose pictures are solid squares of one palette
// index. Pictures are numbered from 0; terrain_map stores number + 1.
class WorldViewScene : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    apply_screen_layout(kScreenLayouts[0]);
    set_surface_pitch(screen_width);
    scroll_x = scroll_y = 0;
    first_tile_row = first_tile_col = 0;
    for (ImageRef& ref : graph_tiles) ref = {kNoImage, 0};
    frame.assign(static_cast<size_t>(screen_width) * screen_height, kBlank);
  }

  // Picture `number`: a size x size square of palette index 1, drawn in
  // palette `palette` whose index 1 is `colour`.
  void add_picture(int32_t number, int32_t size, int32_t palette, uint16_t colour) {
    const std::vector<uint8_t> sprite = fixtures::solid_rle8_picture(size, size, 1);
    graph_tiles[number] = {static_cast<int32_t>(pack.size()), palette * kPaletteBytes};
    pack.insert(pack.end(), sprite.begin(), sprite.end());
    tile_pack = pack.data();
    tile_pack_size = static_cast<int32_t>(pack.size());
    palette_bank[static_cast<size_t>(palette) * kPaletteColours + 1] = colour;
  }

  void set_tile(int32_t row, int32_t col, uint8_t ground, uint8_t overlay) {
    terrain_map[row * kTileCols + col] = {ground, overlay};
  }

  uint16_t pixel(int32_t x, int32_t y) const { return frame[static_cast<size_t>(y) * screen_width + x]; }

  void draw() { draw_world_view(frame.data()); }

  std::vector<uint8_t> pack;
  std::vector<uint16_t> frame;
};

}  // namespace orveld::test
