#include "graphics/ground_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "economy/economy_tables.h"
#include "fixtures/records.h"
#include "fixtures/rle_sprite_writer.h"
#include "graphics/ambient_light.h"
#include "graphics/depth_list.h"
#include "graphics/ground_passes.h"
#include "graphics/interface_images.h"
#include "graphics/light_maps.h"
#include "graphics/light_tables.h"
#include "graphics/lit_palette.h"
#include "graphics/lit_terrain.h"
#include "graphics/world_view_scene.h"
#include "platform/call_log.h"
#include "services/options.h"
#include "world/cell_grid.h"
#include "world/geometry.h"
#include "world/selection.h"
#include "world/sprite_sets.h"
#include "world/world_step.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

using test::kBlank;

// The ground scene with a block of interface pictures: each a solid square
// of one palette index, for the markers and the piles.
class GroundLayerTest : public test::WorldViewScene {
 protected:
  void SetUp() override {
    WorldViewScene::SetUp();
    block.reserve(4096);
    interface_pictures = block.data();
  }

  // Slot `slot`: a size x size square of palette index `index`, with palette `palette`.
  void add_interface_picture(int32_t slot, int32_t size, uint8_t index, int32_t palette) {
    const std::vector<uint8_t> sprite = fixtures::solid_rle8_picture(size, size, index);
    ASSERT_LE(block.size() + sprite.size(), block.capacity());
    interface_images[slot] = {static_cast<int32_t>(block.size()), palette * kPaletteBytes};
    interface_slot_kinds[slot] = InterfaceSlotKind::paletted;
    block.insert(block.end(), sprite.begin(), sprite.end());
  }

  // Group 0 on the current map, its members from character `first`.
  void add_group(int32_t first, int32_t count) {
    groups[0] = {};
    groups[0].first_member = static_cast<int16_t>(first);
    groups[0].member_count = static_cast<uint8_t>(count);
    groups[0].map = static_cast<uint8_t>(current_map);
    groups[0].kind = VILLAGE_GROUP;
  }

  std::vector<uint8_t> block;
};

// ---- terrain at night ----

// Tile (0, 0) has a light of its own, tile (0, 1) has none; both show the
// same picture, in palette 12, which is split for the night light. The light
// map of tile (0, 0) lights the picture's first pixel fully.
class NightTerrainTest : public GroundLayerTest {
 protected:
  void SetUp() override {
    GroundLayerTest::SetUp();
    build_light_tables();  // 5-5-5
    add_picture(0, 4, 12, 0x7C00);
    terrain_split_palettes[(12 - kTerrainSplitFirstPalette) * kPaletteColours + 1] = split_colour(0x7C00);
    set_tile(0, 0, 1, 0);
    set_tile(0, 1, 1, 0);
    tile_light_index[0] = 3;
    terrain_light_maps[2][0] = 31;
  }
  // World steps of a day and of a cloudy night, (-60, -70, -70).
  static constexpr int32_t kDay = 1000, kNight = 12000;
  void set_time(bool night) {
    option_day_night = 1;
    world_step_counter = night ? kNight : kDay;
  }
  // Red 31 as the night's 60 percent darkens it: 12; as a full light in the
  // map takes 31 of those 60 percent back: 22.
  static constexpr uint16_t kNightRed = 12 << 10, kLitRed = 22 << 10;
};

TEST_F(NightTerrainTest, WithoutNightOrNightLightsLitTilesAreDrawnLikeTheOthers) {
  struct Case {
    bool night;
    int32_t lights;
    uint16_t colour;
  };
  for (const Case c : {Case{false, 0, 0x7C00}, Case{false, 1, 0x7C00}, Case{true, 0, kNightRed}}) {
    set_time(c.night);
    option_night_lights = c.lights;
    frame.assign(frame.size(), kBlank);
    draw();
    EXPECT_EQ(is_night, c.night ? 1 : 0);
    EXPECT_EQ(pixel(112, 0), c.colour) << c.night << c.lights;
    EXPECT_EQ(pixel(228, 0), c.colour) << c.night << c.lights;
    EXPECT_EQ(boosted_high[31], 0) << "no night terrain light prepared";
  }
}

TEST_F(NightTerrainTest, AtNightTilesWithALightAreDrawnLitAndTheRestPlain) {
  set_time(true);
  option_night_lights = 1;
  draw();
  EXPECT_EQ(pixel(112, 0), kLitRed) << "lit through its light map";
  EXPECT_EQ(pixel(113, 0), kNightRed) << "where its map has no light";
  EXPECT_EQ(pixel(228, 0), kNightRed);
  EXPECT_EQ(pixel(229, 0), kNightRed);
}

// The light boost is prepared once a frame: the full flicker in a village
// whose group is attacking, half of it anywhere else.
TEST_F(NightTerrainTest, TheLightBoostDoublesInAVillageUnderAttack) {
  set_time(true);
  option_night_lights = 1;
  villages[2].group = 5;
  struct Case {
    int32_t village;
    uint8_t mode;
    bool full;
  };
  const Case cases[] = {{2, GROUP_ATTACKING, true}, {2, 0, false}, {kNoVillage, GROUP_ATTACKING, false},
                        {kVillageCount, GROUP_ATTACKING, false}};
  for (const Case& c : cases) {
    current_village = c.village;
    groups[5].mode = c.mode;
    draw();
    const int32_t high = c.full ? flicker_high : flicker_high / 2;
    const int32_t mid = c.full ? flicker_mid : flicker_mid / 2;
    EXPECT_EQ(boosted_high[0], bright_high_rows[high][0] >> 10) << c.village << " " << int{c.mode};
    EXPECT_EQ(boosted_mid[0], bright_mid_rows[mid][0] >> 5) << c.village << " " << int{c.mode};
  }
}

// What the map and the tile table say is not trusted: a light index past the
// light maps, or a picture drawn in a palette that has no channel split,
// leaves the tile unlit, drawn plain (through the night's palette). A lit
// tile of a picture without a split colour shows nothing.
TEST_F(NightTerrainTest, TilesThatCannotBeLitAreDrawnPlain) {
  set_time(true);
  option_night_lights = 1;
  add_picture(1, 4, 5, 0x001F);   // palette 5: no split
  add_picture(2, 4, 19, 0x03E0);  // palette 19: no split
  add_picture(3, 4, 18, 0x7FFF);  // palette 18: the last split, its colour 1 not split
  struct Case {
    uint8_t ground, overlay, light;
    int32_t palette;  // drawn plain through this palette, or -1: drawn lit as `lit`
    uint16_t lit = 0;
  };
  const Case cases[] = {
      {1, 0, 20, 12},    // light map 19: past the 19 maps
      {1, 0, 255, 12},   // light map 254
      {2, 0, 1, 5},      // the ground's palette has no split
      {1, 3, 1, 19},     // nor the overlay's
      {4, 0, 19, -1, kBlank},    // the last light map, the last split palette
      {200, 1, 1, -1, kNightRed},  // no such ground picture: the overlay alone is lit
  };
  for (const Case& c : cases) {
    set_tile(0, 0, c.ground, c.overlay);
    tile_light_index[0] = c.light;
    frame.assign(frame.size(), kBlank);
    draw();
    const uint16_t plain = c.palette < 0 ? c.lit : get_lit_palette(c.palette * kPaletteBytes)[1];
    EXPECT_EQ(pixel(113, 1), plain) << int{c.ground} << " " << int{c.light};
  }
}

// ---- the dead ----

// Characters 0 to 3 of group 0 on the map; a dead one lies at screen (200, 100).
class DeadTest : public GroundLayerTest {
 protected:
  void SetUp() override {
    GroundLayerTest::SetUp();
    add_group(0, 4);
    for (int32_t i = 0; i < 4; ++i) place(i, true, 200, 100, 10, 20);
  }

  void place(int32_t i, bool dead, int32_t x, int32_t y, uint16_t width, uint16_t height) {
    CharacterRecord& c = characters[i];
    c = fixtures::make_character({.kind = CLASS_WARRIOR});
    if (dead) c.kind |= DEAD;
    c.draw_x = x + scroll_x;
    c.draw_y = y + scroll_y;
    c.draw_width = width;
    c.draw_height = height;
  }

  std::vector<int32_t> depth_order() const {
    std::vector<int32_t> order;
    for_each_depth_entry(0, [&](const DepthEntry& e) {
      order.push_back(static_cast<int32_t>(static_cast<const CharacterRecord*>(e.object) - characters.data()));
    });
    return order;
  }

  void draw_ground() { draw_ground_layer(frame.data()); }
};

// Rows are drawn top to bottom; a row's first-inserted entry first, then the
// others from the newest.
TEST_F(DeadTest, TheDeadAreDrawnByTheirBottomRowFirstInsertedFirst) {
  place(0, true, 200, 100, 10, 20);  // row 120
  place(1, true, 300, 90, 10, 20);   // row 110
  place(2, true, 250, 110, 10, 10);  // row 120
  place(3, true, 260, 100, 10, 20);  // row 120
  platform::CallLogRecording recording;
  draw_ground();
  EXPECT_EQ(depth_order(), (std::vector<int32_t>{1, 0, 3, 2}));
  EXPECT_EQ(depth_max_row, 120);
  EXPECT_EQ(depth_rows[120].x, 200);
  EXPECT_EQ(depth_rows[120].y, 100);
  EXPECT_EQ(depth_rows[120].kind, DEPTH_CHARACTER_ON_GROUND);
}

// Only the dead of the groups on this map whose box reaches into the play area.
TEST_F(DeadTest, TheLivingTheCulledAndOtherMapsAreLeftOut) {
  scroll_x = 40;
  scroll_y = 30;
  place(0, false, 200, 100, 10, 20);  // alive
  place(1, true, view_right + 1, 100, 10, 20);
  place(2, true, view_left - 11, 100, 10, 20);
  place(3, true, view_left - 10, 100, 10, 20);  // its right edge touches the play area
  draw_ground();
  EXPECT_EQ(depth_order(), std::vector<int32_t>{3});
  struct Case {
    int32_t x, y;
    bool in;
  };
  for (const Case& c : {Case{200, view_bottom + 1, false}, Case{200, view_top - 21, false},
                        Case{200, view_top - 20, true}, Case{view_right, view_bottom, true}}) {
    place(3, true, c.x, c.y, 10, 20);
    draw_ground();
    EXPECT_EQ(depth_order().size(), c.in ? 1u : 0u) << c.x << "," << c.y;
  }
  groups[0].map = static_cast<uint8_t>(current_map + 1);
  place(3, true, 200, 100, 10, 20);
  draw_ground();
  EXPECT_TRUE(depth_order().empty());
}

// A creature whose set is still loading is drawn neither dead nor alive; the
// frame after its set arrives the set gains it as a user, once.
TEST_F(DeadTest, APendingCreatureWaitsForItsSetAndIsCountedOnce) {
  constexpr int32_t kSet = 3;
  for (int32_t i = 0; i < 2; ++i) {
    characters[i] = fixtures::make_character({.kind = static_cast<uint8_t>(uint8_t{CREATURE} | uint8_t{MONSTER_GIANT_ANT}), .people = kSet,
                                              .flags = GRAPHICS_PENDING});
    characters[i].kind |= i == 0 ? DEAD : 0;
  }
  groups[0].member_count = 2;
  sprite_set_refs[kSet] = SPRITE_SET_QUEUED;
  {
    platform::CallLogRecording recording;
    draw_ground();
    EXPECT_TRUE(depth_order().empty());
  }
  EXPECT_EQ(sprite_set_refs[kSet], SPRITE_SET_QUEUED);
  EXPECT_NE(characters[0].flags & GRAPHICS_PENDING, 0);

  sprite_set_refs[kSet] = SPRITE_SET_LOADED_UNUSED;
  for (int32_t frame_drawn = 0; frame_drawn < 2; ++frame_drawn) {
    draw_ground();
    EXPECT_EQ(sprite_set_refs[kSet], 2) << frame_drawn;  // both creatures, each once
    EXPECT_EQ(characters[0].flags & GRAPHICS_PENDING, 0);
    EXPECT_EQ(characters[1].flags & GRAPHICS_PENDING, 0);
  }
  EXPECT_EQ(depth_order(), std::vector<int32_t>{0});  // only the dead one lies on the ground
}

// ---- selection markers ----

class MarkerTest : public GroundLayerTest {
 protected:
  void SetUp() override {
    GroundLayerTest::SetUp();
    add_interface_picture(IMAGE_SELECTION_MARKER_LOW, 4, 1, 7);
    add_interface_picture(IMAGE_SELECTION_MARKER_MID, 4, 2, 7);
    add_interface_picture(IMAGE_SELECTION_MARKER_HIGH, 4, 3, 7);
    palette_bank[1] = kLow;
    palette_bank[2] = kMid;
    palette_bank[3] = kHigh;
    selection.fill(kNoCharacter);
  }

  void select(int32_t entry, int32_t character, int16_t hit_points, int32_t x, int32_t y) {
    characters[character] = fixtures::make_character();
    characters[character].hit_points = hit_points;
    characters[character].pixel_x = x;
    characters[character].pixel_y = y;
    selection[entry] = character;
  }

  static constexpr uint16_t kLow = 0x001F, kMid = 0x03E0, kHigh = 0x7C00;
};

// The marker's corner lies 29 left of and 16 above the cell centre; its
// picture tells the health; palette 0 of the bank, whatever the slot's own.
TEST_F(MarkerTest, ThreeSelectedDrawThreeMarkersAndAGapEndsTheList) {
  select(0, 5, 400, 100, 50);
  select(1, 6, 401, 200, 50);
  select(2, 7, 801, 300, 50);
  select(4, 8, 100, 100, 150);  // after the gap
  draw();
  const uint16_t expected[] = {kLow, kMid, kHigh};
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t x = 112 + 100 * (i + 1) - 29;
    EXPECT_EQ(pixel(x, 34), expected[i]) << i;
    EXPECT_EQ(pixel(x + 3, 37), expected[i]) << i;
    EXPECT_EQ(pixel(x - 1, 34), kBlank) << i;
    EXPECT_EQ(pixel(x, 38), kBlank) << i;
  }
  EXPECT_EQ(pixel(112 + 100 - 29, 150 - 16), kBlank);
}

TEST_F(MarkerTest, AtMostTenMarkersAreDrawn) {
  for (int32_t i = 0; i < kSelectionSize; ++i) select(i, i, 1000, 40 + 40 * i, 50);
  draw();
  for (int32_t i = 0; i < kSelectionSize; ++i) EXPECT_EQ(pixel(112 + 11 + 40 * i, 34), kHigh) << i;
}

// A walker's marker follows the step in progress by its frame f (f/2 truncated).
TEST_F(MarkerTest, AWalkersMarkerFollowsItsStep) {
  struct Case {
    int8_t facing;
    int32_t x, y;
  };
  // f = 5: 5f = 25, 2f + f/2 = 12, f + f/2 = 7.
  const Case cases[] = {{0, -25, 0},  {1, -12, -7}, {2, 0, -12}, {3, 12, -7},
                        {4, 25, 0},   {5, 12, 7},   {6, 0, 12},  {7, -12, 7}};
  CharacterRecord c = fixtures::make_character();
  c.frame = 5;
  for (uint8_t action : {ACTION_WALK, ACTION_WALK_UNARMED}) {
    c.action = action;
    for (const Case& k : cases) {
      c.facing = k.facing;
      const Point step = selection_marker_step(c);
      EXPECT_EQ(step.x, k.x) << int{action} << " " << int{k.facing};
      EXPECT_EQ(step.y, k.y) << int{action} << " " << int{k.facing};
    }
  }
  c.frame = 4;  // 2f + f/2 = 10, f + f/2 = 6
  c.facing = 7;
  EXPECT_EQ(selection_marker_step(c).x, -10);
  EXPECT_EQ(selection_marker_step(c).y, 6);
  for (uint8_t action : {ACTION_STAND, ACTION_STRIKE, ACTION_STAND_UNARMED}) {
    c.action = action;
    EXPECT_EQ(selection_marker_step(c).x, 0) << int{action};
    EXPECT_EQ(selection_marker_step(c).y, 0) << int{action};
  }
}

TEST_F(MarkerTest, AWalkersMarkerIsDrawnWhereItsStepHasTakenIt) {
  select(0, 5, 400, 200, 100);
  characters[5].action = ACTION_WALK;
  characters[5].facing = 5;  // SE
  characters[5].frame = 2;   // 5 right, 3 down
  draw();
  EXPECT_EQ(pixel(112 + 200 - 29 + 5, 100 - 16 + 3), kLow);
  EXPECT_EQ(pixel(112 + 200 - 29 + 4, 100 - 16 + 3), kBlank);
  EXPECT_EQ(pixel(112 + 200 - 29 + 5, 100 - 16 + 2), kBlank);
}

// ---- piles ----

class PileTest : public GroundLayerTest {
 protected:
  void SetUp() override {
    GroundLayerTest::SetUp();
    add_interface_picture(kSlot, 4, 1, 9);
    palette_bank[9 * kPaletteColours + 1] = kColour;
  }

  void add_pile(int32_t row, int32_t col, int16_t gold, int32_t x, int32_t y) {
    GroundPileRecord& p = ground_piles[pile_count++];
    p = {};
    p.row = static_cast<uint16_t>(row);
    p.col = static_cast<uint16_t>(col);
    p.picture = kSlot;
    p.gold = gold;
    p.draw_x = x;
    p.draw_y = y;
    cell_grid[row][col] |= CELL_PILE;
  }

  static constexpr int32_t kSlot = 240;
  static constexpr uint16_t kColour = 0x4210;
};

TEST_F(PileTest, PilesLieAtTheirWorldPositionsAndBuriedGoldIsHidden) {
  add_pile(4, 6, 10, 300, 120);
  add_pile(8, 6, -5, 300, 200);  // buried gold
  draw();
  EXPECT_EQ(pixel(412, 120), kColour);
  EXPECT_EQ(pixel(415, 123), kColour);
  EXPECT_EQ(pixel(412, 200), kBlank);
}

// Only cells with the pile bit are looked for, and only when the map has piles.
TEST_F(PileTest, OnlyCellsWithThePileBitAndOnlyWithPilesOnTheMap) {
  add_pile(4, 6, 10, 300, 120);
  cell_grid[4][6] &= static_cast<uint16_t>(~CELL_PILE);
  draw();
  EXPECT_EQ(pixel(412, 120), kBlank);
  cell_grid[4][6] |= CELL_PILE;
  pile_count = 0;
  draw();
  EXPECT_EQ(pixel(412, 120), kBlank);
}

// Near the map's last row and column the cell window reaches past the grid.
TEST_F(PileTest, TheCellWindowMayReachPastTheGrid) {
  first_cell_row = kGridRows - 3;
  first_cell_col = kGridCols - 3;
  add_pile(kGridRows - 1, kGridCols - 1, 0, 10, 10);
  draw();
  EXPECT_EQ(pixel(122, 10), kColour);
}

// A glowing pile lights the ground under it first, then shows its own colours.
TEST_F(PileTest, GlowingPilesLightTheGroundUnderThem) {
  build_light_tables();  // 5-5-5
  pile_glow_map.fill(50);
  add_pile(4, 6, 10, 300, 120);
  for (int32_t glow : {0, 1}) {
    piles_glow = glow;
    frame.assign(frame.size(), kBlank);
    draw();
    // The glow's middle, just left of the 4 x 4 picture: blank ground warmed
    // by 50 percent (red 4 to 17, green 17 to 23, blue 20 kept).
    EXPECT_EQ(pixel(411, 121), glow ? (17 << 10) | (23 << 5) | 20 : kBlank) << glow;
    EXPECT_EQ(pixel(412, 120), kColour) << glow;
  }
}

// A load brings a saved pile's drawn position within reach: at the reach's
// ends it is far off the view, glowing or not, and nothing is drawn.
TEST_F(PileTest, APileDrawnAtTheEndsOfTheReachIsOffTheView) {
  build_light_tables();
  pile_glow_map.fill(50);
  constexpr int32_t kFar = kPixelReach;
  for (const auto& [x, y] :
       {std::pair{kFar, kFar}, std::pair{-kFar, -kFar}, std::pair{-kFar, kFar}, std::pair{kFar, -kFar}}) {
    for (int32_t glow : {0, 1}) {
      SCOPED_TRACE(testing::Message() << x << "," << y << " glow " << glow);
      pile_count = 0;
      add_pile(4, 6, 10, x, y);
      piles_glow = glow;
      frame.assign(frame.size(), kBlank);
      draw();
      EXPECT_TRUE(std::all_of(frame.begin(), frame.end(), [](uint16_t p) { return p == kBlank; }));
    }
  }
}

// ---- the strip ----

// With the inventory strip shown, nothing of the ground reaches below the
// row above it: neither a marker nor a pile.
TEST_F(GroundLayerTest, NothingOfTheGroundIsDrawnOverTheStrip) {
  add_interface_picture(IMAGE_SELECTION_MARKER_HIGH, 20, 1, 7);
  add_interface_picture(240, 20, 1, 7);
  palette_bank[7 * kPaletteColours + 1] = 0x7FFF;
  palette_bank[1] = 0x7FFF;
  characters[0] = fixtures::make_character();
  characters[0].pixel_x = 129;
  characters[0].pixel_y = 406;  // marker rows 390 to 409
  selection.fill(kNoCharacter);
  selection[0] = 0;
  ground_piles[0] = {};
  ground_piles[0].row = 20;
  ground_piles[0].col = 10;
  ground_piles[0].picture = 240;
  ground_piles[0].draw_x = 200;
  ground_piles[0].draw_y = 390;
  pile_count = 1;
  cell_grid[20][10] |= CELL_PILE;
  strip_top = 400;
  strip_character = 1;
  draw();
  EXPECT_EQ(pixel(212, 399), 0x7FFF);
  EXPECT_EQ(pixel(312, 399), 0x7FFF);
  for (int32_t y = strip_top; y < screen_height; ++y)
    for (int32_t x = 0; x < screen_width; ++x) ASSERT_EQ(pixel(x, y), kBlank) << x << "," << y;
}

}  // namespace
}  // namespace orveld
