// The left click on the world view: the selection walks to the pointer's
// cell, a held item falls at its owner's feet, open panels stop both.

#include <gtest/gtest.h>

#include "economy/ground_piles.h"
#include "interface/hotspot_codes.h"
#include "interface/mouse_commands.h"
#include "interface/mouse_targets.h"
#include "left_click_fixture.h"
#include "services/input_capture.h"
#include "world/cell_grid.h"
#include "world/view.h"

namespace orveld::test {
namespace {

// The one cell every click in this suite aims at; it is a {row, col} pair, the same order
// destination() builds from dest_row and dest_col.
constexpr Cell kClicked{20, 10};

class LeftClickWorldTest : public LeftClickTest {
 protected:
  // Layout, then scroll, then pointer: point_at reads view_left and view_top from the applied
  // layout and subtracts the scroll, so setting either one after it would leave the mouse off
  // kClicked.
  void SetUp() override {
    LeftClickTest::SetUp();
    apply_screen_layout(kScreenLayouts[0]);
    // The clicked cell in the middle of the play area.
    const Pixel p = get_cell_centre_pixel(kClicked);
    // Puts the camera so the clicked cell's centre sits 250 pixels right of and 200 pixels below
    // the view's corner; point_at then sets the mouse to view_left + 250 and view_top + 200.
    scroll_x = p.x - 250;
    scroll_y = p.y - 200;
    point_at(kClicked);
  }
  // Turns a cell's world-pixel centre into screen coordinates by taking off the camera scroll and
  // adding the play area's top-left corner, which is the inverse of what pointer_cell() has to
  // undo.
  static void point_at(Cell cell) {
    const Pixel p = get_cell_centre_pixel(cell);
    mouse_x = p.x - scroll_x + view_left;
    mouse_y = p.y - scroll_y + view_top;
  }
  // The cell a walk order set as the target, read back in the same {row, col} order as kClicked.
  static Cell destination(int32_t i) { return {characters[i].dest_row, characters[i].dest_col}; }
};

TEST_F(LeftClickWorldTest, ThePointerCellFollowsTheScrollAndThePlayAreasCorner) {
  // With SetUp's scroll and pointer, the inverse mapping gives back kClicked exactly.
  EXPECT_EQ(pointer_cell(), kClicked);
  scroll_x += kCellWidth;  // the same pointer now lies over the cell two columns on
  EXPECT_EQ(pointer_cell(), (Cell{kClicked.row, kClicked.col + 1}));
}

TEST_F(LeftClickWorldTest, TheSelectionWalksTheHeroPlainlyTheOthersClosingIn) {
  select({0, 2});
  // Set so the test can show that a new walk order clears a pending pick-up.
  characters[2].flags |= PICK_UP_ON_ARRIVAL;
  // An unselected member with its own order, to show that the click reaches only the selection.
  characters[1].orders = ORDER_FOLLOW;
  click(make_hotspot(HOT_MAP));
  EXPECT_EQ(characters[0].orders, ORDER_MOVE | ORDER_THINK);
  // Only index 0 gets move and think alone; the other selected member also closes in.
  EXPECT_EQ(characters[2].orders, ORDER_MOVE | ORDER_THINK | ORDER_CLOSE_IN);
  for (const int32_t i : {0, 2}) {
    EXPECT_EQ(destination(i), kClicked) << i;
    // Any earlier route beyond the step under way is dropped.
    EXPECT_EQ(characters[i].path[1], DIR_NONE) << i;
    EXPECT_EQ(characters[i].path[0], 3) << i;  // the step under way is finished
    EXPECT_FALSE(characters[i].flags & PICK_UP_ON_ARRIVAL) << i;
  }
  EXPECT_EQ(characters[1].orders, ORDER_FOLLOW);  // not selected
  // The walk order itself logs no platform call.
  EXPECT_EQ(calls(), Calls{});
}

TEST_F(LeftClickWorldTest, TheSelectionEndsAtItsFirstEmptyEntry) {
  // The selection is read up to its first empty entry, so character 2 gets no order even though it
  // comes after it.
  select({1, kNoCharacter, 2});
  click(make_hotspot(HOT_MAP));
  EXPECT_EQ(destination(1), kClicked);
  EXPECT_EQ(characters[2].orders, 0);
}

TEST_F(LeftClickWorldTest, AHeldItemFallsAtItsOwnersFeetAndNobodyWalks) {
  hold(CURSOR_WEAPON, 7, 1);
  click(make_hotspot(HOT_MAP));
  // The item lands on its owner's cell (100, 52), not on the clicked cell kClicked.
  const GroundPileRecord* pile = find_pile_at(100, 52);
  ASSERT_NE(pile, nullptr);
  EXPECT_EQ(pile->items[0], 7);
  // The cell word is marked as well as the pile record being added, so that later cell lookups see
  // the pile.
  EXPECT_NE(cell_word({100, 52}) & CELL_PILE, 0);
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  EXPECT_EQ(characters[0].orders, 0);
}

// Fills every slot of the pile on the owner's cell, so the dropped item has nowhere to go and is
// put in owner 1's first backpack slot instead.
TEST_F(LeftClickWorldTest, AnItemTheGroundRefusesGoesBackToItsOwner) {
  GroundPileRecord* pile = append_pile(100, 52);
  for (int j = 0; j < kPileItemSlots; ++j) pile->items[j] = static_cast<uint16_t>(100 + j);
  hold(CURSOR_WEAPON, 7, 1);
  click(make_hotspot(HOT_MAP));
  EXPECT_EQ(pile->items[kPileItemSlots - 1], 100 + kPileItemSlots - 1);
  EXPECT_EQ(characters[1].backpack[0], 7);
  EXPECT_EQ(characters[0].orders, 0);
}

// The pick-up mode still carries item 7 and owner 1; the click only leaves that mode and walks the
// selection, and the empty call log shows that nothing was dropped.
TEST_F(LeftClickWorldTest, TheShovelModeEndsAndTheSelectionWalksWithoutTouchingTheStaleItem) {
  hold(CURSOR_PICK_UP, 7, 1);  // an earlier move's item and owner
  click(make_hotspot(HOT_MAP));
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  EXPECT_EQ(calls(), Calls{});
  EXPECT_EQ(destination(0), kClicked);
}

class LeftClickWorldUnderPanelTest : public LeftClickWorldTest,
                                     public ::testing::WithParamInterface<Panel> {};

// Two clicks under the same panel: the pick-up click must not end its mode, and the final weapon
// cursor shows the hand was kept after the second click.
TEST_P(LeftClickWorldUnderPanelTest, GivesNoOrderAndKeepsTheHand) {
  open_panel = GetParam();
  hold(CURSOR_PICK_UP, 7, 1);
  click(make_hotspot(HOT_MAP));
  hold(CURSOR_WEAPON, 7, 1);
  click(make_hotspot(HOT_MAP));
  EXPECT_EQ(cursor_mode, CURSOR_WEAPON);
  EXPECT_EQ(characters[0].orders, 0);
  EXPECT_EQ(calls(), Calls{});
}

INSTANTIATE_TEST_SUITE_P(EveryPanel, LeftClickWorldUnderPanelTest,
                         ::testing::Values(PANEL_DIALOGUE, PANEL_JOURNAL, PANEL_CHARACTER,
                                           PANEL_MAP, PANEL_TRADE));

TEST_F(LeftClickWorldTest, TheShovelModeStaysUnderAnOpenPanel) {
  open_panel = PANEL_JOURNAL;
  cursor_mode = CURSOR_PICK_UP;
  click(make_hotspot(HOT_MAP));
  EXPECT_EQ(cursor_mode, CURSOR_PICK_UP);
}

// The log is cleared just before handle_game_mouse so that calls() holds only this tick; with both
// buttons set, only the left click's walk happens.
TEST_F(LeftClickWorldTest, ALeftAndARightClickInOneTickServeOnlyTheLeft) {
  mouse_clicks = MOUSE_LEFT | MOUSE_RIGHT;
  platform::clear_call_log();
  handle_game_mouse();
  EXPECT_EQ(destination(0), kClicked);
  EXPECT_EQ(calls(), Calls{});  // no right click, no hover
}

TEST_F(LeftClickWorldTest, NothingUnderThePointerDoesNothing) {
  click(HOT_NOTHING);
  click(make_hotspot(60));  // a zone no command answers
  EXPECT_EQ(characters[0].orders, 0);
  EXPECT_EQ(calls(), Calls{});
}

}  // namespace
}  // namespace orveld::test
