// A left click on the world view, carried out by the world: the selection
// walks to the clicked cell in the world steps that follow.

#include <gtest/gtest.h>

#include "interface/mouse_commands.h"
#include "services/input_capture.h"
#include "world/selection.h"
#include "world/view.h"
#include "world_simulation.h"

namespace orveld::test {
namespace {

class LeftClickWalkTest : public WorldSimulation {};

TEST_F(LeftClickWalkTest, TheSelectionWalksToTheClickedCell) {
  make_party({{100, 50}, {102, 50}, {104, 50}});
  selection.fill(kNoCharacter);
  selection[0] = 0;
  selection[1] = 1;
  // The clicked cell in the middle of the 640 x 480 play area.
  const Cell clicked{100, 60};
  const Pixel p = get_cell_centre_pixel(clicked);
  scroll_x = p.x - 250;
  scroll_y = p.y - 200;
  mouse_x = view_left + 250;
  mouse_y = view_top + 200;
  mouse_clicks = MOUSE_LEFT;
  handle_game_mouse();

  const int32_t steps = run_until([&] { return cell_of(characters[0]) == clicked; }, 400);
  ASSERT_GT(steps, 0) << "the hero never reached the clicked cell";
  // The member sent along closes in on the same cell and stops beside it.
  run(40);
  EXPECT_EQ(cell_of(characters[0]), clicked);
  EXPECT_LE(get_cell_distance(cell_of(characters[1]), clicked), 2);
  EXPECT_EQ(cell_of(characters[2]), (Cell{104, 50}));  // not selected
}

}  // namespace
}  // namespace orveld::test
