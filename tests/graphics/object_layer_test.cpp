#include "graphics/object_layer.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/blend_tables.h"
#include "graphics/blitter_state.h"
#include "graphics/display_device.h"
#include "graphics/pixel_format.h"
#include "graphics/depth_list.h"
#include "graphics/flame_pictures.h"
#include "graphics/object_scene.h"
#include "graphics/shadow_spans.h"
#include "graphics/terrain_pictures.h"
#include "graphics/light_maps.h"
#include "graphics/light_tables.h"
#include "services/input_capture.h"
#include "services/options.h"
#include "world/animation_set.h"
#include "world/character_animation.h"
#include "world/geometry.h"
#include "world/map_terrain.h"
#include "world/sprite_sets.h"
#include "world/view.h"
#include "world/world_step.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

using test::kSceneBlank;

constexpr uint8_t kCreatureA = CREATURE | uint8_t{MONSTER_GIANT_ANT};
constexpr uint16_t kRed = 0x7C00, kGreen = 0x03E0, kBlue = 0x001F, kWhite = 0x7FFF;

// The screen shows world (x, y) at (112 + x, y): the play area's corner.
constexpr int32_t kLeft = 112;

class ObjectLayerTest : public test::ObjectScene {
 protected:
  static uint16_t darkened() { return darken_pixel(kSceneBlank, pixel_format_of_colour_depth(colour_depth)); }
};

// A, B and C end on one screen row and are sorted in that order (group
// order, then member order); the row draws its first entry, then the others
// newest first: A, C, B. A missile on the same row, sorted after them, comes
// right after A. A's picture lies under C's at 205..209 and C's under B's at 210..214.
TEST_F(ObjectLayerTest, OneRowIsDrawnFirstEntryThenNewestFirst) {
  give_creature_set(0, solid(10, 10));
  place_character(0, 0, kCreatureA, 0, palette_with(1, kRed), 100, 100);    // A: 212..221
  place_character(1, 0, kCreatureA, 0, palette_with(2, kGreen), 110, 100);  // B: 222..231
  place_character(2, 1, kCreatureA, 0, palette_with(3, kBlue), 105, 100);   // C: 217..226
  // Group 0 holds A and B, group 1 holds C: sorted A, B, C.
  give_interface_picture(184, solid(4, 90));
  palette_with(0, kWhite);
  // The missile sorts at its y + 94 = 110, the characters' bottom row too.
  place_missile(103.0f, 16.0f, 184, -1);  // 215..218, rows 16..105
  draw();
  EXPECT_EQ(pixel(kLeft + 101, 101), kRed);     // A alone
  EXPECT_EQ(pixel(kLeft + 104, 101), kWhite);   // the missile over A
  EXPECT_EQ(pixel(kLeft + 106, 101), kBlue);    // C over the missile
  EXPECT_EQ(pixel(kLeft + 104, 60), kWhite);
  EXPECT_EQ(pixel(kLeft + 107, 101), kBlue);    // C over A
  EXPECT_EQ(pixel(kLeft + 112, 101), kGreen);   // B over C
  EXPECT_EQ(pixel(kLeft + 119, 109), kGreen);
  EXPECT_EQ(pixel(kLeft + 120, 101), kSceneBlank);
}

// The dead lie on the ground, under everything standing, in the same order:
// A, B and C dead on one row are drawn A, C, B.
TEST_F(ObjectLayerTest, TheDeadOnOneRowAreDrawnFirstEntryThenNewestFirst) {
  give_creature_set(0, solid(10, 10));
  place_character(0, 0, kCreatureA, 0, palette_with(1, kRed), 100, 100).kind |= DEAD;    // A
  place_character(1, 0, kCreatureA, 0, palette_with(2, kGreen), 110, 100).kind |= DEAD;  // B
  place_character(2, 1, kCreatureA, 0, palette_with(3, kBlue), 105, 100).kind |= DEAD;   // C
  place_character(3, 1, kCreatureA, 0, palette_with(4, kWhite), 115, 100);             // alive, over B
  mouse_x = kLeft + 101;  // over A: the dead are never hovered
  mouse_y = 101;
  draw();
  EXPECT_EQ(pixel(kLeft + 101, 101), kRed);    // A alone
  EXPECT_EQ(pixel(kLeft + 107, 101), kBlue);   // C over A
  EXPECT_EQ(pixel(kLeft + 112, 101), kGreen);  // B over C
  EXPECT_EQ(pixel(kLeft + 119, 101), kWhite);  // the living stand over the dead
  EXPECT_EQ(hovered_character, nullptr);
}

// Morok ('I') and kind 'V' stand 60 rows lower in the order than their
// picture's bottom: they cover a figure whose bottom lies up to 59 rows lower.
TEST_F(ObjectLayerTest, TallCreaturesAreDrawnOverFiguresUpTo59RowsLower) {
  give_creature_set(0, solid(10, 10));
  give_creature_set(1, solid(10, 70));
  // The tall creature first in the lists, the other one sorted behind it by group.
  CharacterRecord& tall = place_character(0, 0, kCreatureA, 0, palette_with(1, kRed), 100, 100);  // bottom 110
  CharacterRecord& other = place_character(1, 1, kCreatureA, 1, palette_with(2, kGreen), 100, 40);
  const struct {
    uint8_t letter;
    int32_t lower;
    uint16_t want;
  } cases[] = {
      {MONSTER_MOROK, 59, kRed}, {MONSTER_MOROK, 60, kGreen}, {KIND_V, 1, kRed},
      {KIND_V, 59, kRed},        {KIND_V, 60, kGreen},        {MONSTER_GIANT_ANT, 1, kGreen},
  };
  for (const auto& k : cases) {
    tall.kind = static_cast<uint8_t>(CREATURE | k.letter);
    other.pixel_y = 40 + k.lower;  // bottom 110 + lower
    update_character_sprite(1);
    draw();
    EXPECT_EQ(pixel(kLeft + 105, 105), k.want) << k.letter << " " << k.lower;
  }
}

// A map object with flag 8 sorts a quarter of its height higher: with a
// height of 100 it is drawn before a figure whose bottom lies 25 rows above
// its own, and after one 26 rows above.
TEST_F(ObjectLayerTest, AnObjectSortedHigherSortsAQuarterOfItsHeightHigher) {
  give_object_type(3, solid(10, 100));
  MapObjectRecord& object = place_object(3, palette_with(1, kRed), 100, 50);  // bottom 150
  give_creature_set(0, solid(10, 10));
  CharacterRecord& c = place_character(0, 0, kCreatureA, 0, palette_with(2, kGreen), 100, 0);
  const struct {
    uint8_t flags;
    int32_t above;
    uint16_t want;
  } cases[] = {
      {OBJECT_SORTED_HIGHER, 24, kGreen}, {OBJECT_SORTED_HIGHER, 25, kGreen},  // equal keys: the object first
      {OBJECT_SORTED_HIGHER, 26, kRed},   {0, 1, kRed},
      {0, 0, kGreen},
  };
  for (const auto& k : cases) {
    object.flags = k.flags;
    c.pixel_y = 140 - k.above;  // bottom 150 - above
    update_character_sprite(0);
    draw();
    EXPECT_EQ(pixel(kLeft + 105, 145 - k.above), k.want) << int(k.flags) << " " << k.above;
  }
}

TEST_F(ObjectLayerTest, ShadowsOffMakeNoSpanAndLeaveTheGroundAsItWas) {
  give_creature_set(0, solid(10, 10), solid_mask(20, 5));
  place_character(0, 0, kCreatureA, 0, palette_with(1, kRed), 100, 100);
  option_shadows = 1;
  draw();
  EXPECT_GT(shadow_spans_taken, 0);
  EXPECT_EQ(pixel(kLeft + 115, 102), darkened());
  EXPECT_EQ(pixel(kLeft + 105, 102), kRed);  // the figure lies over its shadow

  frame.assign(frame.size(), kSceneBlank);
  option_shadows = 0;
  draw();
  EXPECT_EQ(shadow_spans_taken, 0);  // reset, and nothing added
  EXPECT_EQ(pixel(kLeft + 115, 102), kSceneBlank);
}

// Shadows come from every member on the map, the dead too, from each worn
// piece of equipment, and from map objects with fewer than two flames.
TEST_F(ObjectLayerTest, ShadowsOfTheDeadEquipmentAndObjects) {
  option_shadows = 1;
  give_creature_set(0, solid(1, 1), solid_mask(4, 1));
  CharacterRecord& dead = place_character(0, 0, kCreatureA, 0, palette_with(1, kRed), 10, 10);
  dead.kind |= DEAD;
  give_creature_set(1, solid(1, 1), solid_mask(4, 1));
  CharacterRecord& pending = place_character(1, 0, kCreatureA, 1, palette_with(1, kRed), 10, 20);
  pending.flags |= GRAPHICS_PENDING;
  sprite_set_refs[1] = SPRITE_SET_ABSENT;  // still loading
  give_object_type(5, solid(1, 1), solid_mask(4, 1));
  place_object(5, 0, 10, 30);
  give_object_type(6, solid(1, 1), solid_mask(4, 1));
  object_types[6].parts = 2;
  place_object(6, 0, 10, 40);
  draw();
  EXPECT_EQ(pixel(kLeft + 12, 10), darkened());
  EXPECT_EQ(pixel(kLeft + 12, 20), kSceneBlank);
  EXPECT_EQ(pixel(kLeft + 12, 30), darkened());
  EXPECT_EQ(pixel(kLeft + 12, 40), kSceneBlank);
}

// A flame on row {55, 59} plays 55, 56, 57, 58 and again; one seeded with
// the row's end wraps to its first.
TEST_F(ObjectLayerTest, AFlamePartCyclesThroughItsRow) {
  std::vector<std::vector<uint8_t>> pictures;
  for (int32_t f = 0; f < kFlameSpriteCount; ++f)
    pictures.push_back(fixtures::solid_rle16_picture(1, 1, static_cast<uint16_t>(f + 1)));
  for (int32_t f = 0; f < kFlameSpriteCount; ++f) flame_sprites[f] = pictures[f].data();
  give_object_type(2, solid(1, 1));
  object_types[2].parts = 2;
  object_types[2].part_list[0] = {5, 20, 0};
  object_types[2].part_list[1] = {5, 30, 0};
  MapObjectRecord& object = place_object(2, 0, 100, 50);
  object.part_frames[0] = 55;
  object.part_frames[1] = 59;
  const int32_t want0[] = {55, 56, 57, 58, 55, 56};
  const int32_t want1[] = {59, 55, 56, 57, 58, 55};  // a seed at the row's end wraps
  for (int32_t n = 0; n < 6; ++n) {
    frame.assign(frame.size(), kSceneBlank);
    draw();
    EXPECT_EQ(pixel(kLeft + 120, 50), want0[n] + 1) << n;
    EXPECT_EQ(pixel(kLeft + 130, 50), want1[n] + 1) << n;
  }
}

// Additive flames blend into what lies under them; plain ones cover it.
TEST_F(ObjectLayerTest, FlamesAreAddedOnlyWithTheAdditiveOption) {
  const std::vector<uint8_t> flame = fixtures::solid_rle16_picture(1, 1, 0x0000);
  flame_sprites[0] = const_cast<uint8_t*>(flame.data());
  give_object_type(2, solid(1, 1));
  object_types[2].parts = 1;
  object_types[2].part_list[0] = {0, 20, 0};
  place_object(2, 0, 100, 50);
  build_blend_tables(pixel_format_of_colour_depth(colour_depth));
  option_additive_flames = 0;
  draw();
  EXPECT_EQ(pixel(kLeft + 120, 50), 0x0000);
  frame.assign(frame.size(), kSceneBlank);
  option_additive_flames = 1;
  map_objects[0].part_frames[0] = 0;
  draw();
  EXPECT_NE(pixel(kLeft + 120, 50), 0x0000);
}

// The cursor over a transparent pixel inside a figure's box does not hover
// it; over an opaque pixel that a later figure's box covers without an
// opaque pixel there, it does.
TEST_F(ObjectLayerTest, HoverFollowsOpaquePixelsOfTheBody) {
  // A 10 x 10 body with a transparent column 5.
  std::vector<uint8_t> holed(100, 1);
  for (int32_t r = 0; r < 10; ++r) holed[static_cast<size_t>(r) * 10 + 5] = 0;
  give_creature_set(0, fixtures::encode_rle8_sprite(10, 10, holed, 0));
  CharacterRecord& back = place_character(0, 0, kCreatureA, 0, palette_with(1, kRed), 100, 100);
  CharacterRecord& front = place_character(1, 0, kCreatureA, 0, palette_with(2, kGreen), 98, 101);  // drawn later
  struct Case {
    int32_t x, y;
    const CharacterRecord* want;
  };
  // Back: columns 212..221, rows 100..109, transparent at 217; front:
  // columns 210..219, rows 101..110, transparent at 215.
  const Case cases[] = {
      {217, 100, nullptr},  // transparent in the back figure, outside the front one
      {213, 100, &back},
      {213, 105, &front},   // both opaque: the later one wins
      {215, 105, &back},    // the front's box covers it, but not with an opaque pixel
      {215, 110, nullptr},
      {300, 300, nullptr},
  };
  for (const Case& c : cases) {
    mouse_x = c.x;
    mouse_y = c.y;
    hovered_character = nullptr;
    draw();
    EXPECT_EQ(hovered_character, c.want) << c.x << "," << c.y;
  }
}

// Equipment is drawn but never tested for hover; only flag-1 objects are.
TEST_F(ObjectLayerTest, OnlyAttackableObjectsAreHovered) {
  give_object_type(4, solid(10, 10));
  place_object(4, 0, 100, 50);
  MapObjectRecord& target = place_object(4, 0, 200, 50, OBJECT_ATTACKABLE);
  mouse_x = kLeft + 105;
  mouse_y = 55;
  draw();
  EXPECT_EQ(hovered_object, nullptr);
  mouse_x = kLeft + 205;
  draw();
  EXPECT_EQ(hovered_object, &target);
}

// An incendiary arrow lights its surroundings first; the picture alternates
// between its slot and the next on even and odd world steps.
TEST_F(ObjectLayerTest, MissilesGlowWhenIncendiaryAndAlternateTheirPicture) {
  palette_with(0, kWhite);
  give_interface_picture(190, solid(2, 2));
  give_interface_picture(191, solid(3, 3));
  build_light_tables();  // 5-5-5
  particle_light_map.fill(50);
  place_missile(100.5f, 50.9f, 190, 0);
  place_missile(300.0f, 50.0f, 190, -1);
  for (const int32_t step : {4, 5}) {
    frame.assign(frame.size(), kSceneBlank);
    world_step_counter = step;
    draw();
    // Inside the glow round the burning arrow, the ground is warmed by 50
    // percent (red and green 16 to 23); round the plain arrow it is not.
    constexpr uint16_t kWarmed = (23 << 10) | (23 << 5) | 16;
    EXPECT_EQ(pixel(kLeft + 80, 40), kWarmed) << step;
    EXPECT_EQ(pixel(kLeft + 68, 18), kWarmed) << "the glow's corner";
    EXPECT_EQ(pixel(kLeft + 67, 40), kSceneBlank) << "left of the glow";
    EXPECT_EQ(pixel(kLeft + 280, 40), kSceneBlank) << step;
    EXPECT_EQ(pixel(kLeft + 100, 50), kWhite) << step;
    EXPECT_EQ(pixel(kLeft + 102, 52), step % 2 == 1 ? kWhite : kWarmed) << step;
  }
}

// Culling: missiles and characters against all four edges, objects not
// against the left one, so a wide building's right part still shows.
TEST_F(ObjectLayerTest, ObjectsAreNotCulledAtTheLeftEdge) {
  give_object_type(4, solid(200, 10));
  place_object(4, palette_with(1, kRed), -150, 50);
  draw();
  EXPECT_EQ(pixel(kLeft + 10, 55), kRed);
  EXPECT_EQ(pixel(kLeft - 1, 55), kSceneBlank);
}

// Set data that a frame names outside the set's data draws nothing.
TEST_F(ObjectLayerTest, OffsetsOutsideTheSetDataDrawNothing) {
  give_creature_set(0, solid(10, 10));
  creature_anim_sets[0].descriptors[0].sprite_offset = 9999;
  place_character(0, 0, kCreatureA, 0, palette_with(1, kRed), 100, 100);
  give_object_type(4, solid(10, 10));
  object_types[4].frame_images[0].sprite_offset = -8;
  place_object(4, palette_with(1, kRed), 200, 50, OBJECT_ATTACKABLE);
  mouse_x = kLeft + 205;
  mouse_y = 55;
  draw();
  for (int32_t y = 0; y <= view_bottom; ++y)
    for (int32_t x = view_left; x <= view_right; ++x) ASSERT_EQ(pixel(x, y), kSceneBlank) << x << "," << y;
  EXPECT_EQ(hovered_object, nullptr);
}

// A character keeps its frame number when its row changes (here a turn from
// the fourth frame of the W stand row to the NW one, which shows one frame),
// and a save may hold any frame byte. A frame its row does not show names a
// picture nobody checked (its rows run past the set's data): it is neither
// drawn, nor hovered, nor shadowed, for the living and the dead alike.
TEST_F(ObjectLayerTest, AFrameItsRowDoesNotShowIsNoPicture) {
  option_shadows = 1;
  std::vector<uint8_t> pictures = solid(4, 4);
  const auto unchecked = static_cast<int32_t>(pictures.size());
  pictures.insert(pictures.end(), {4, 0, 200, 0});  // 4 x 200 pixels, without a row
  const auto four_frames_west_one_north_west = [unchecked](auto& set) {
    set.frame_table[ACTION_STAND][DIR_W].frame_count = 4;  // each shows image 0
    set.frame_table[ACTION_STAND][DIR_NW].image[3] = 1;
    set.descriptors[1] = {unchecked, unchecked};
  };
  give_creature_set(0, pictures, solid_mask(8, 1));
  four_frames_west_one_north_west(creature_anim_sets[0]);
  give_body_set(0, pictures, solid_mask(8, 1));
  four_frames_west_one_north_west(body_anim_sets[0]);

  const struct {
    const char* what;
    uint8_t kind;
    bool dead;
    uint8_t frame;
    bool turned;  // else the frame alone is outside the row
  } cases[] = {
      {"a creature, turned", kCreatureA, false, 3, true},
      {"a dead creature, turned", kCreatureA, true, 3, true},
      {"a human, turned", CLASS_WARRIOR, false, 3, true},
      {"a dead human, turned", CLASS_WARRIOR, true, 3, true},
      {"a creature with a frame past every slot", kCreatureA, false, 200, false},
  };
  mouse_x = kLeft + 101;
  mouse_y = 101;
  const auto redraw = [this] {
    frame.assign(frame.size(), kSceneBlank);
    hovered_character = nullptr;
    draw();
  };
  for (const auto& k : cases) {
    CharacterRecord& c = place_character(0, 0, k.kind, 0, palette_with(1, kRed), 100, 100);
    if (k.dead) c.kind |= DEAD;
    c.facing = DIR_W;
    c.frame = k.frame;
    update_character_sprite(0);
    if (k.turned) {
      redraw();
      EXPECT_EQ(pixel(kLeft + 101, 101), kRed) << k.what << ": the W row shows its fourth frame";
      EXPECT_EQ(pixel(kLeft + 106, 100), darkened()) << k.what;
      EXPECT_EQ(hovered_character, k.dead ? nullptr : &c) << k.what;
      turn_toward(0, DIR_NW);
      ASSERT_EQ(c.facing, DIR_NW);
    }
    redraw();
    EXPECT_EQ(pixel(kLeft + 101, 101), kSceneBlank) << k.what;
    EXPECT_EQ(pixel(kLeft + 106, 100), kSceneBlank) << k.what << ": no shadow";
    EXPECT_EQ(hovered_character, nullptr) << k.what;
  }
}

// An object whose type's data is still loading waits; once it is in, the
// set gains exactly this one user and the object is drawn.
TEST_F(ObjectLayerTest, AnObjectWaitingForItsTypeIsDrawnWhenItArrives) {
  give_object_type(4, solid(10, 10));
  place_object(4, palette_with(1, kRed), 100, 50, OBJECT_GRAPHICS_PENDING);
  object_types[4].flags |= OBJECT_TYPE_GRAPHICS_QUEUED;
  draw();
  EXPECT_EQ(pixel(kLeft + 105, 55), kSceneBlank);
  EXPECT_EQ(sprite_set_refs[34], 1);
  object_types[4].flags &= ~OBJECT_TYPE_GRAPHICS_QUEUED;
  draw();
  draw();
  EXPECT_EQ(pixel(kLeft + 105, 55), kRed);
  EXPECT_EQ(sprite_set_refs[34], 2);
}

// The standing figures come after the ground: a figure covers a tile.
TEST_F(ObjectLayerTest, TheObjectLayerIsDrawnOverTheGround) {
  first_tile_row = first_tile_col = 0;
  std::vector<uint8_t> pack = fixtures::solid_rle8_picture(20, 20, 1);
  graph_tiles[0] = {0, palette_with(4, kBlue)};
  tile_pack = pack.data();
  tile_pack_size = static_cast<int32_t>(pack.size());
  terrain_map[0] = {1, 0};
  give_creature_set(0, solid(5, 5));
  place_character(0, 0, kCreatureA, 0, palette_with(1, kRed), 5, 5);
  draw();
  EXPECT_EQ(pixel(kLeft + 2, 2), kBlue);
  EXPECT_EQ(pixel(kLeft + 7, 7), kRed);
}

}  // namespace
}  // namespace orveld
