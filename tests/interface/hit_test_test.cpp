/*
 * hit_test_interface turns a cursor point and a HitTestInputs snapshot into one hotspot code,
 * either a plain HOT_ value or make_hotspot of a kind with an index. The snapshot holds the
 * layout, play area, inventory strip, party size, open panel, offered answers and visited maps.
 * Most tests build the snapshot by hand with layout_inputs and call the function through hit.
 * HitTestGatheringTest writes the same values into the game's globals and calls the no-argument
 * form to check that it gathers them. find_button_at, a search over per-layout rectangles, is
 * tested on its own.
 */
#include "interface/hit_test.h"

#include <gtest/gtest.h>

#include <array>

#include "data/map_loading.h"
#include "data/screen_pictures.h"
#include "graphics/display_device.h"
#include "interface/button_rects.h"
#include "interface/hotspot_masks.h"
#include "interface/side_panel.h"
#include "services/input_capture.h"
#include "test_support.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

/// The play area and inventory strip of each layout, with a strip slot
/// picture 60 (layout 0) or 74 (layout 1) pixels wide and arrows of 20 x 69
/// and 25 x 86 pixels, as the start-up load derives them.
HitTestInputs layout_inputs(int layout) {
  // Layout 1's play-area values are layout 0's times 5/4 (112 to 140, 444 to 555, 376 to 470). The
  // slot widths are each picture's width less one: 60 gives 59 and 74 gives 73.
  HitTestInputs in;
  in.layout = layout;
  in.view_left = layout == 0 ? 112 : 140;
  in.view_bottom = layout == 0 ? 444 : 555;
  in.strip_arrow_width = layout == 0 ? 20 : 25;
  in.strip_slot_width = layout == 0 ? 59 : 73;
  in.strip_first_slot_x = layout == 0 ? 139 : 177;
  in.strip_top = layout == 0 ? 376 : 470;
  // Ten members, so every portrait position can answer unless a test lowers the count.
  in.party_member_count = 10;
  return in;
}

DialogueLineEntry answer_box(int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
  // Value-initialised, so every field but the four bounds is zero.
  DialogueLineEntry entry{};
  entry.x0 = x0, entry.x1 = x1, entry.y0 = y0, entry.y1 = y1;
  return entry;
}

// Takes the inputs by value, so each call sets the cursor only in its own copy.
int32_t hit(HitTestInputs in, int32_t x, int32_t y) {
  in.mouse_x = x;
  in.mouse_y = y;
  return hit_test_interface(in);
}

// Each entry holds one rectangle per layout, and the list ends at button_list_end. The search
// returns the first entry whose rectangle for the asked layout holds the point, edges included.
// (21, 20) is past entry 0's right edge of 20 but inside entry 1, and in layout 1 entry 1's
// rectangle is the single pixel (0, 0).
TEST(FindButtonAtTest, BoundsAreInclusiveAndTheFirstEntryWins) {
  const ButtonRect list[] = {{{{10, 10, 20, 20}, {100, 100, 120, 120}}},
                             {{{15, 15, 30, 30}, {0, 0, 0, 0}}},
                             button_list_end};
  EXPECT_EQ(find_button_at(10, 10, list, 0), 0);
  EXPECT_EQ(find_button_at(20, 20, list, 0), 0);
  EXPECT_EQ(find_button_at(21, 20, list, 0), 1);
  EXPECT_EQ(find_button_at(31, 20, list, 0), -1);
  EXPECT_EQ(find_button_at(15, 15, list, 1), -1) << "the other layout's rectangles";
  EXPECT_EQ(find_button_at(120, 100, list, 1), 0);
  EXPECT_EQ(find_button_at(0, 0, list, 1), 1);
}

TEST(HitTestTest, GameViewAndSidePanel) {
  for (int layout = 0; layout < 2; ++layout) {
    SCOPED_TRACE(layout);
    const HitTestInputs in = layout_inputs(layout);
    const int32_t view_left = in.view_left, view_bottom = in.view_bottom;
    // The play area's left column view_left and bottom row view_bottom both count as map.
    EXPECT_EQ(hit(in, 300, 200), HOT_MAP);
    EXPECT_EQ(hit(in, view_left, 200), HOT_MAP);
    EXPECT_EQ(hit(in, view_left - 1, 200), HOT_NOTHING) << "left of the play area";
    EXPECT_EQ(hit(in, 300, view_bottom), HOT_MAP);
    EXPECT_EQ(hit(in, 300, view_bottom + 1), HOT_NOTHING) << "the message bar";
    EXPECT_EQ(hit(in, 5, 0), HOT_NOTHING) << "a row without zones";
  }
  const HitTestInputs in0 = layout_inputs(0), in1 = layout_inputs(1);
  const std::array<int32_t, 3> buttons[] = {
      {55, 280, HOT_BUTTON_WEAPON}, {27, 330, HOT_BUTTON_DRAW},   {82, 330, HOT_BUTTON_MAP},
      {24, 390, HOT_BUTTON_GATHER}, {87, 390, HOT_BUTTON_ATTACK}, {27, 440, HOT_BUTTON_JOURNAL},
      {83, 440, HOT_BUTTON_SHEET}};
  // Each triple is a point inside one of the seven side-panel buttons in layout 0 and the code
  // expected there.
  for (const auto& [x, y, code] : buttons) {
    EXPECT_EQ(hit(in0, x, y), code);
    // The same points scaled by 5/4 with integer division hit the same buttons in layout 1: (55,
    // 280) becomes (68, 350).
    EXPECT_EQ(hit(in1, x * 5 / 4, y * 5 / 4), code);
  }
}

// Portraits sit in two columns 54 rows apart, even positions on the left and odd ones on the
// right: (27, 26) is 0, (27, 80) is 2 and (82, 80) is 3. They answer in every panel, in dialogue
// even over an answer box covering the whole screen, but only for positions below
// party_member_count.
TEST(HitTestTest, PortraitsAnswerOnlyForMembers) {
  HitTestInputs in = layout_inputs(0);
  in.party_member_count = 3;
  const DialogueLineEntry answers[] = {answer_box(0, 639, 0, 479)};
  for (Panel panel : {PANEL_NONE, PANEL_DIALOGUE, PANEL_JOURNAL, PANEL_CHARACTER, PANEL_MAP, PANEL_TRADE}) {
    SCOPED_TRACE(panel);
    in.open_panel = panel;
    in.answers = answers;
    EXPECT_EQ(hit(in, 27, 26), make_hotspot(HOT_PORTRAIT, 0));
    EXPECT_EQ(hit(in, 27, 80), make_hotspot(HOT_PORTRAIT, 2));
    EXPECT_EQ(hit(in, 82, 80), HOT_NOTHING) << "position 3 without a member";
    EXPECT_EQ(hit(in, 82, 242), HOT_NOTHING) << "position 9 without a member";
  }
  in = layout_inputs(1);
  // Layout 1's last position, 9, answers with ten members.
  EXPECT_EQ(hit(in, 103, 303), make_hotspot(HOT_PORTRAIT, 9));
}

TEST(HitTestTest, CharacterSheetZonesOnlyWhileTheSheetIsOpen) {
  HitTestInputs in = layout_inputs(0);
  EXPECT_EQ(hit(in, 239, 55), HOT_MAP) << "the helmet slot is world view while the sheet is closed";
  EXPECT_EQ(hit(in, 570, 334), HOT_MAP);
  in.open_panel = PANEL_CHARACTER;
  EXPECT_EQ(hit(in, 239, 55), HOT_EQUIP_SLOT);
  // Accessory and raise slots add their index to a base code: (282, 180) is the fifth accessory
  // slot and (602, 117) the second raise button.
  EXPECT_EQ(hit(in, 282, 180), HOT_ACCESSORY_SLOT + 4);
  EXPECT_EQ(hit(in, 164, 321), HOT_HAND_SLOT);
  EXPECT_EQ(hit(in, 602, 117), HOT_RAISE + 1);
  EXPECT_EQ(hit(in, 570, 334), HOT_AUTO_DEVELOP);
  // Inside the play area, an open sheet gives nothing where it has no zone instead of world view,
  // while the side-panel buttons still answer.
  EXPECT_EQ(hit(in, 400, 300), HOT_NOTHING) << "the play area outside the sheet's zones";
  EXPECT_EQ(hit(in, 82, 330), HOT_BUTTON_MAP);
  in = layout_inputs(1);
  in.open_panel = PANEL_CHARACTER;
  EXPECT_EQ(hit(in, 290, 89), HOT_EQUIP_SLOT);
  EXPECT_EQ(hit(in, 713, 418), HOT_AUTO_DEVELOP);
}

TEST(HitTestTest, InventoryStripArrowsAndSlots) {
  HitTestInputs in = layout_inputs(0);
  // The arrows answer only when strip_shown is set. Otherwise their pixels are world view with no
  // panel open, and nothing with the sheet open.
  EXPECT_EQ(hit(in, 120, 410), HOT_MAP) << "no strip: the arrow's pixels are world view";
  in.open_panel = PANEL_CHARACTER;
  EXPECT_EQ(hit(in, 120, 410), HOT_NOTHING) << "no strip, sheet open";
  in.open_panel = PANEL_NONE;
  in.strip_shown = true;
  EXPECT_EQ(hit(in, 120, 410), HOT_SCROLL_LEFT);
  EXPECT_EQ(hit(in, 629, 410), HOT_SCROLL_RIGHT);
  EXPECT_EQ(hit(in, 140, 400), make_hotspot(HOT_SLOT, 0));
  // x 262 lies 123 pixels right of strip_first_slot_x 139, two whole 59-pixel slots in, so it hits
  // slot 2.
  EXPECT_EQ(hit(in, 139 + 59 * 2 + 5, 400), make_hotspot(HOT_SLOT, 2));
  EXPECT_EQ(hit(in, 139, 400), HOT_MAP) << "the slot edge is excluded";
  // Only the rows strictly between strip_top 376 and view_bottom 444 belong to the strip.
  EXPECT_EQ(hit(in, 200, 376), HOT_MAP) << "the strip's top row is excluded";
  EXPECT_EQ(hit(in, 200, 444), HOT_MAP) << "so is view_bottom";
  in.open_panel = PANEL_CHARACTER;
  // The strip's slots also answer while the sheet is open.
  EXPECT_EQ(hit(in, 200, 400), make_hotspot(HOT_SLOT, 1));
  in = layout_inputs(1);
  in.strip_shown = true;
  EXPECT_EQ(hit(in, 151, 512), HOT_SCROLL_LEFT);
  EXPECT_EQ(hit(in, 787, 512), HOT_SCROLL_RIGHT);
  // 512 pixels right of 177 is seven whole 73-pixel slots in, so it hits slot 7.
  EXPECT_EQ(hit(in, 177 + 73 * 7 + 1, 500), make_hotspot(HOT_SLOT, 7));
}

TEST(HitTestTest, StripSlotWidthOfZeroFindsNoSlot) {
  HitTestInputs in = layout_inputs(0);
  in.strip_shown = true;
  in.strip_slot_width = 0;  // a one-pixel slot picture
  // A slot width of 0 yields no slot, and the point stays world view.
  EXPECT_EQ(hit(in, 300, 400), HOT_MAP);
}

// With the trade panel open only its own zones answer. Along the strip row the left arrow reaches
// x 249, five 59-pixel slots run from 250 to 544, and the right arrow runs from 545 to 635. The
// last make_hotspot argument tells the trade screen's areas apart: 0 along that row, 1 at (300,
// 300), 2 at (400, 70) and 3 for the arrow at (240, 150).
TEST(HitTestTest, TradeScreen) {
  HitTestInputs in = layout_inputs(0);
  in.open_panel = PANEL_TRADE;
  in.strip_shown = true;
  EXPECT_EQ(hit(in, 230, 350), make_hotspot(HOT_SCROLL_LEFT, 0));
  EXPECT_EQ(hit(in, 249, 380), make_hotspot(HOT_SCROLL_LEFT, 0));
  EXPECT_EQ(hit(in, 250, 380), make_hotspot(HOT_SLOT, 0, 0));
  EXPECT_EQ(hit(in, 250 + 59 * 5 - 1, 380), make_hotspot(HOT_SLOT, 4, 0));
  // 250 + 59 x 5 = 545 is the first pixel after the fifth slot.
  EXPECT_EQ(hit(in, 250 + 59 * 5, 380), make_hotspot(HOT_SCROLL_RIGHT, 0));
  EXPECT_EQ(hit(in, 635, 410), make_hotspot(HOT_SCROLL_RIGHT, 0));
  EXPECT_EQ(hit(in, 636, 410), HOT_NOTHING);
  EXPECT_EQ(hit(in, 400, 70), make_hotspot(HOT_SLOT, 2, 2));
  EXPECT_EQ(hit(in, 300, 300), make_hotspot(HOT_SLOT, 0, 1));
  EXPECT_EQ(hit(in, 240, 150), make_hotspot(HOT_SCROLL_LEFT, 3));
  EXPECT_EQ(hit(in, 500, 235), HOT_TRADE_CANCEL);
  EXPECT_EQ(hit(in, 347, 215), HOT_TRADE_OK);
  EXPECT_EQ(hit(in, 441, 235), HOT_NOTHING);
  EXPECT_EQ(hit(in, 55, 280), HOT_NOTHING) << "side-panel buttons are silent";
  EXPECT_EQ(hit(in, 300, 200), HOT_NOTHING) << "so is the world view";
  EXPECT_EQ(hit(in, 120, 410), HOT_NOTHING) << "and the strip's arrows";
  in = layout_inputs(1);
  in.open_panel = PANEL_TRADE;
  // In layout 1 the slots begin at 313, after a 25-pixel arrow at 288. Six 73-pixel slots end at
  // 750, so 751 is the right arrow.
  const int32_t slots_left = 288 + 25;
  EXPECT_EQ(hit(in, slots_left + 73 * 6 - 1, 470), make_hotspot(HOT_SLOT, 5, 0)) << "six slots";
  EXPECT_EQ(hit(in, slots_left + 73 * 6, 470), make_hotspot(HOT_SCROLL_RIGHT, 0));
  EXPECT_EQ(hit(in, 600, 280), HOT_TRADE_CANCEL);
  EXPECT_EQ(hit(in, 427, 300), HOT_TRADE_OK);
}

TEST(HitTestTest, TravelMapPlaces) {
  // visited_maps is indexed by map number minus one, while the place hotspot carries the map
  // number itself.
  std::array<uint8_t, 56> visited{};
  visited[0] = 1;  // map 1, top-left place
  visited[39] = 1;  // map 40, bottom-right place
  for (int layout = 0; layout < 2; ++layout) {
    SCOPED_TRACE(layout);
    HitTestInputs in = layout_inputs(layout);
    in.open_panel = PANEL_MAP;
    in.visited_maps = visited;
    // The map picture's frame is placed relative to the play area's top-left corner.
    const int32_t left = in.view_left + travel_map_frame[layout].x;
    const int32_t top = in.view_top + travel_map_frame[layout].y;
    // Offsets 1 to 501 across and 1 to 360 down answer for places. The frame's left column, column
    // 502 and row 361 go to world view.
    EXPECT_EQ(hit(in, left + 1, top + 1), make_hotspot(HOT_BUTTON_MAP, 1));
    EXPECT_EQ(hit(in, left + 501, top + 360), make_hotspot(HOT_BUTTON_MAP, 40));
    // A place not yet visited gives nothing, not world view.
    EXPECT_EQ(hit(in, left + 250, top + 180), HOT_NOTHING) << "an unvisited place";
    EXPECT_EQ(hit(in, left, top + 1), HOT_MAP) << "the frame's edge is outside: world view";
    EXPECT_EQ(hit(in, left + 502, top + 360), HOT_MAP);
    EXPECT_EQ(hit(in, left + 1, top + 361), HOT_MAP);
  }
  HitTestInputs in = layout_inputs(0);
  in.open_panel = PANEL_MAP;
  // Outside the map picture the side-panel buttons keep answering.
  EXPECT_EQ(hit(in, 82, 330), HOT_BUTTON_MAP) << "outside the picture: side-panel buttons";
}

TEST(HitTestTest, JournalPageButtons) {
  HitTestInputs in = layout_inputs(0);
  in.open_panel = PANEL_JOURNAL;
  // (610, 16) is page button 0 and (630, 358) is page button 1; the row just below page 1's button
  // is world view.
  EXPECT_EQ(hit(in, 610, 16), make_hotspot(HOT_JOURNAL_PAGE, 0));
  EXPECT_EQ(hit(in, 630, 358), make_hotspot(HOT_JOURNAL_PAGE, 1));
  EXPECT_EQ(hit(in, 630, 359), HOT_MAP);
  // Only the layout changes here while the play area stays layout 0's, yet (788, 449) still hits
  // page 1, so these buttons follow in.layout.
  in.layout = 1;
  EXPECT_EQ(hit(in, 788, 449), make_hotspot(HOT_JOURNAL_PAGE, 1));
}

TEST(HitTestTest, DialogueAnswersExcludeTheirEdges) {
  // The two boxes share the row y 120.
  const DialogueLineEntry answers[] = {answer_box(200, 400, 100, 120), answer_box(200, 400, 120, 140)};
  HitTestInputs in = layout_inputs(0);
  in.open_panel = PANEL_DIALOGUE;
  in.answers = answers;
  // Answer boxes exclude all four edges, so the shared row 120 and the columns 200 and 400 belong
  // to no answer.
  EXPECT_EQ(hit(in, 300, 110), make_hotspot(HOT_ANSWER, 0));
  EXPECT_EQ(hit(in, 300, 130), make_hotspot(HOT_ANSWER, 1));
  EXPECT_EQ(hit(in, 300, 120), HOT_NOTHING);
  EXPECT_EQ(hit(in, 200, 110), HOT_NOTHING);
  EXPECT_EQ(hit(in, 400, 130), HOT_NOTHING);
  // Side-panel buttons keep answering during dialogue.
  EXPECT_EQ(hit(in, 27, 330), HOT_BUTTON_DRAW);
}

// The no-argument hit test reads the game's own state.
class HitTestGatheringTest : public test::GameTest {
 protected:
  /// The game state of a layout, as layout_inputs describes it, with a party
  /// of two in group 3.
  void set_layout(int layout) {
    // Mirrors layout_inputs in the globals the no-argument hit test reads. The party size now
    // comes from groups[party_group] rather than from a field.
    const HitTestInputs in = layout_inputs(layout);
    display_mode_index = layout;
    view_left = in.view_left;
    view_top = in.view_top;
    view_bottom = in.view_bottom;
    strip_first_slot_x = in.strip_first_slot_x;
    strip_top = in.strip_top;
    strip_slot_width = in.strip_slot_width;
    strip_arrow_width = in.strip_arrow_width;
    party_group = 3;
    groups[3].member_count = 2;
  }
  // Places the cursor in the globals before calling.
  static int32_t hit_at(int32_t x, int32_t y) {
    mouse_x = x;
    mouse_y = y;
    return hit_test_interface();
  }
};

TEST_F(HitTestGatheringTest, ReadsTheCursorLayoutPartyAndStrip) {
  set_layout(0);
  EXPECT_EQ(hit_at(300, 200), HOT_MAP);
  EXPECT_EQ(hit_at(80, 20), make_hotspot(HOT_PORTRAIT, 1));
  // Position 2 gives nothing because groups[3] holds two members.
  EXPECT_EQ(hit_at(20, 70), HOT_NOTHING) << "position 2 of a party of two";
  EXPECT_EQ(hit_at(200, 400), HOT_MAP) << "no strip shown";
  // Setting strip_character makes the strip count as shown: the same point turns from world view
  // into slot 1.
  strip_character = 5;
  EXPECT_EQ(hit_at(200, 400), make_hotspot(HOT_SLOT, 1));
  open_panel = PANEL_CHARACTER;
  // open_panel is also read from its global.
  EXPECT_EQ(hit_at(400, 300), HOT_NOTHING);
  set_layout(1);
  // set_layout leaves open_panel and strip_character as they were, so the sheet stays open and the
  // strip stays shown in layout 1.
  EXPECT_EQ(hit_at(290, 89), HOT_EQUIP_SLOT);
  EXPECT_EQ(hit_at(151, 512), HOT_SCROLL_LEFT);
}

TEST_F(HitTestGatheringTest, ReadsTheAnswersOfferedAndTheVisitedMaps) {
  set_layout(0);
  open_panel = PANEL_DIALOGUE;
  dialogue_answers[0] = answer_box(200, 400, 100, 120);
  dialogue_answers[1] = answer_box(200, 400, 120, 140);
  dialogue_answer_count = 2;
  EXPECT_EQ(hit_at(300, 130), make_hotspot(HOT_ANSWER, 1));
  // dialogue_answer_count bounds how many entries of dialogue_answers are tested; the second box
  // stays in the array but no longer answers.
  dialogue_answer_count = 1;
  EXPECT_EQ(hit_at(300, 130), HOT_NOTHING) << "only the answers offered count";
  EXPECT_EQ(hit_at(300, 110), make_hotspot(HOT_ANSWER, 0));

  set_layout(1);
  open_panel = PANEL_MAP;
  const int32_t left = view_left + travel_map_frame[1].x, top = view_top + travel_map_frame[1].y;
  // The fixture starts with map 1 unvisited, so the place gives nothing until visited_maps[0] is
  // set.
  EXPECT_EQ(hit_at(left + 1, top + 1), HOT_NOTHING) << "map 1 not yet known";
  visited_maps[0] = 1;
  EXPECT_EQ(hit_at(left + 1, top + 1), make_hotspot(HOT_BUTTON_MAP, 1));
}

}  // namespace
}  // namespace orveld
