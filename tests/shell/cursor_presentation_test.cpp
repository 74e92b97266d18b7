// The cursor a presented frame shows: the shape chosen from what this
// frame's world view finds under it.

#include <vector>

#include "economy/economy_tables.h"
#include "economy/hand.h"
#include "fixtures/rle_sprite_writer.h"
#include "fixtures/world_builders.h"
#include "graphics/cursor_shapes.h"
#include "graphics/display_device.h"
#include "graphics/world_view.h"
#include "interface/panel_buttons.h"
#include "services/input_capture.h"
#include "shell/frame_presentation.h"
#include "shell/screen_states.h"
#include "test_support.h"
#include "world/cell_grid.h"
#include "world/selection.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// Each shape's picture is a square of its own colour.
constexpr uint16_t shape_colour(int32_t shape) { return static_cast<uint16_t>(0x0841 * (shape + 1)); }

class CursorPresentation : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_EQ(set_display_mode(DISPLAY_MODE_640X480), 1);
    for (int32_t shape = 0; shape < kCursorSpriteCount; ++shape) {
      pictures_[static_cast<size_t>(shape)] = fixtures::solid_rle16_picture(32, 32, shape_colour(shape));
      cursor_sprites[static_cast<size_t>(shape)] = pictures_[static_cast<size_t>(shape)].data();
    }
    screen_state = SCREEN_GAME;
    current_map = 1;
    scroll_x = scroll_y = 0;
    cursor_mode = CURSOR_NORMAL;
  }
  /// The shape whose colour the screen shows at the cursor, or -1.
  int32_t shape_on_screen() {
    const uint16_t shown = backend.headless_display().primary().at(mouse_x + 31, mouse_y + 31);
    for (int32_t shape = 0; shape < kCursorSpriteCount; ++shape)
      if (shape_colour(shape) == shown) return shape;
    return -1;
  }
  void point_at(int32_t x, int32_t y) {
    mouse_x = x;
    mouse_y = y;
  }
  Cell cursor_cell() const { return find_cell_at_pixel({mouse_x + scroll_x - view_left, mouse_y + scroll_y - view_top}); }

  std::array<std::vector<uint8_t>, kCursorSpriteCount> pictures_;
  fixtures::WorldPictures world_pictures_;
};

// A creature of another group drawn under the cursor this frame: the attack
// cursor while the selected hero is armed, the forbidden one once sheathed.
TEST_F(CursorPresentation, TheShapeFollowsTheFigureThisFrameDrawsUnderTheCursor) {
  fixtures::give_creature_set(world_pictures_, 0, fixtures::solid_rle8_picture(40, 40, 1));
  fixtures::place_figure(0, 0, 0, 0, 0, 20, 20);  // the hero, far from the cursor
  hero = 0;
  selection[0] = 0;
  characters[0].flags |= ARMED;
  fixtures::place_figure(5, 3, CREATURE | uint8_t{MONSTER_GIANT_ANT}, 0, 0, 200, 150);  // screen 312..351
  point_at(320, 160);
  present_frame();
  EXPECT_EQ(shape_on_screen(), CURSOR_ATTACK);
  characters[0].flags = 0;
  present_frame();
  EXPECT_EQ(shape_on_screen(), CURSOR_FORBIDDEN);
  point_at(420, 160);  // beside the creature, on a free cell
  present_frame();
  EXPECT_EQ(shape_on_screen(), CURSOR_NORMAL);
}

TEST_F(CursorPresentation, TheShapeFollowsTheCellAndTheHand) {
  point_at(300, 200);
  const Cell cell = cursor_cell();
  ground_piles[0].row = static_cast<uint16_t>(cell.row);
  ground_piles[0].col = static_cast<uint16_t>(cell.col);
  pile_count = 1;
  cell_word(cell) = CELL_PILE;
  present_frame();
  EXPECT_EQ(shape_on_screen(), CURSOR_PICK_UP);
  cursor_mode = CURSOR_POTION;  // a potion held: its picture, pile or not
  present_frame();
  EXPECT_EQ(shape_on_screen(), CURSOR_POTION);
  cursor_mode = CURSOR_NORMAL;
  open_panel = PANEL_JOURNAL;  // the world behind a panel answers nothing
  present_frame();
  EXPECT_EQ(shape_on_screen(), CURSOR_NORMAL);
  open_panel = PANEL_NONE;
  screen_state = SCREEN_MAIN_MENU;
  present_frame();
  EXPECT_EQ(shape_on_screen(), CURSOR_NORMAL);
}

}  // namespace
}  // namespace orveld
