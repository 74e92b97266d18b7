#include "graphics/character_figures.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "economy/economy_tables.h"
#include "economy/items.h"
#include "fixtures/records.h"
#include "graphics/display_device.h"
#include "graphics/object_scene.h"
#include "graphics/pixel_format.h"
#include "graphics/shadow_spans.h"
#include "services/options.h"
#include "world/animation_set.h"
#include "world/character_animation.h"
#include "world/map_terrain.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// The worn items by slot: axe, bow, blade, body armour, helmet, shield (kind rows).
constexpr std::array<uint8_t, kEquipmentSlots> kWornClasses = {ITEM_AXE,         ITEM_BOW,    ITEM_BLADE,
                                                               ITEM_BODY_ARMOUR, ITEM_HELMET, ITEM_SHIELD};
constexpr std::array<uint8_t, kEquipmentSlots> kWornKinds = {3, 6, 0, 34, 41, 37};

// The human stands at world (100, 100): screen (212, 100).
constexpr int32_t kX = 212, kY = 100;

class CharacterFiguresTest : public test::ObjectScene {
 protected:
  void SetUp() override {
    test::ObjectScene::SetUp();
    give_body_set(0, solid(1, 1));
    for (int32_t slot = 0; slot < kEquipmentSlots; ++slot) {
      items[slot + 1] = fixtures::item_of(kWornClasses[slot], kWornKinds[slot]);
      worn_look[slot] = find_equipment_kind(kWornKinds[slot])->equipment_set;
    }
  }

  CharacterRecord& place_human(uint8_t flags, uint8_t action, int8_t facing, uint8_t weapon_slot) {
    CharacterRecord& c = place_character(0, 0, CLASS_WARRIOR, 0, palette_with(1, 0x7C00), 100, 100);
    c.flags = flags;
    c.action = action;
    c.facing = facing;
    c.weapon_slot = weapon_slot;
    for (int32_t slot = 0; slot < kEquipmentSlots; ++slot) c.equipment[slot] = static_cast<uint16_t>(slot + 1);
    update_character_sprite(0);
    return c;
  }

  static void set_equipment(CharacterRecord& c, std::array<uint16_t, kEquipmentSlots> worn) {
    for (int32_t slot = 0; slot < kEquipmentSlots; ++slot) c.equipment[slot] = worn[slot];
  }

  // Equipment set s draws in colour 0x0400 + s through palette 10 + s.
  static uint16_t colour_of(int32_t set) { return static_cast<uint16_t>(0x0400 + set); }
  void give_set(int32_t set, int32_t width) {
    give_equipment_set(set, solid(width, 3), palette_with(10 + set, colour_of(set)));
  }

  std::array<int32_t, kEquipmentSlots> worn_look{};
};

// Each case names the slots in the order the game draws them and the sets
// shown (the next set for a weapon or shield held ready). The piece drawn
// j-th is 10 x (6 - j) pixels wide from the same corner, so when the order
// holds, band j (columns 10 x (5 - j) onwards) shows the piece drawn j-th.
TEST_F(CharacterFiguresTest, EquipmentIsDrawnInTheOrderOfPoseAndFacing) {
  const struct {
    const char* name;
    uint8_t flags, action;
    int8_t facing;
    uint8_t weapon_slot;
    std::array<int32_t, kEquipmentSlots> order;
    int32_t held_weapon, held_shield;
  } cases[] = {
      {"blade drawn, walking E", ARMED, ACTION_WALK, 4, 2, {3, 4, 2, 1, 0, 5}, 2, 5},
      {"bow drawn, shooting SE", ARMED, ACTION_SHOOT, 5, 1, {3, 5, 0, 4, 1, 2}, 1, -1},
      {"sheathed, standing N", 0, ACTION_STAND_UNARMED, 2, 2, {3, 2, 4, 0, 1, 5}, -1, -1},
  };
  for (const auto& k : cases) {
    frame.assign(frame.size(), test::kSceneBlank);
    std::array<int32_t, kEquipmentSlots> shown{};
    for (int32_t j = 0; j < kEquipmentSlots; ++j) {
      const int32_t slot = k.order[j];
      const bool held = slot == k.held_weapon || slot == k.held_shield;
      shown[j] = worn_look[slot] + (held ? 1 : 0);
      give_set(worn_look[slot], held ? 1 : 10 * (6 - j));  // the other look: a stray pixel if drawn
      if (held) give_set(worn_look[slot] + 1, 10 * (6 - j));
    }
    place_human(k.flags, k.action, k.facing, k.weapon_slot);
    draw();
    for (int32_t j = 0; j < kEquipmentSlots; ++j)
      EXPECT_EQ(pixel(kX + 10 * (5 - j) + 5, kY + 1), colour_of(shown[j])) << k.name << ", drawn " << j;
  }
}

// Equipment lies where the body set attaches it, moved by its own set's
// placement; its shadow likewise.
TEST_F(CharacterFiguresTest, EquipmentHangsAtTheBodysAttachmentPoint) {
  option_shadows = 1;
  body_anim_sets[0].attachments[ACTION_STAND_UNARMED][0][0] = {7, 9};
  const int32_t helmet = worn_look[4];
  give_equipment_set(helmet, solid(2, 2), palette_with(30, 0x0011), solid_mask(3, 1));
  equipment_anim_sets[helmet].placements[ACTION_STAND_UNARMED][0][0] = {20, 30, -2, -4};
  CharacterRecord& c = place_human(0, ACTION_STAND_UNARMED, 0, 2);
  set_equipment(c, {0, 0, 0, 0, 5, 0});
  draw();
  EXPECT_EQ(pixel(kX + 7 - 2, kY + 9 - 4), 0x0011);
  EXPECT_EQ(pixel(kX + 7 - 3, kY + 9 - 4), test::kSceneBlank);
  const uint16_t dark = darken_pixel(test::kSceneBlank, pixel_format_of_colour_depth(colour_depth));
  EXPECT_EQ(pixel(kX + 7 + 20, kY + 9 + 30), dark);
  EXPECT_EQ(pixel(kX + 7 + 22, kY + 9 + 30), dark);
  EXPECT_EQ(pixel(kX + 7 + 23, kY + 9 + 30), test::kSceneBlank);
}

// What a human wears is worked out once per frame: a change between frames
// (other items worn, the human moved) shows in the next frame, its shadows
// too, and at once in a drawing outside the world view.
TEST_F(CharacterFiguresTest, EachFrameShowsTheEquipmentWornThen) {
  option_shadows = 1;
  give_set(worn_look[3], 4);
  const int32_t helmet = worn_look[4];
  give_equipment_set(helmet, solid(2, 2), palette_with(30, 0x0011), solid_mask(3, 1));
  equipment_anim_sets[helmet].placements[ACTION_STAND_UNARMED][0][0] = {20, 30, 0, 0};
  CharacterRecord& c = place_human(0, ACTION_STAND_UNARMED, 0, 2);
  set_equipment(c, {0, 0, 0, 4, 0, 0});
  draw();
  ASSERT_EQ(pixel(kX + 3, kY + 1), colour_of(worn_look[3]));

  set_equipment(c, {0, 0, 0, 0, 5, 0});
  c.pixel_x += 40;
  update_character_sprite(0);
  frame.assign(frame.size(), test::kSceneBlank);
  draw();
  const uint16_t dark = darken_pixel(test::kSceneBlank, pixel_format_of_colour_depth(colour_depth));
  EXPECT_EQ(pixel(kX + 3, kY + 1), test::kSceneBlank);
  EXPECT_EQ(pixel(kX + 41, kY + 1), 0x0011);
  EXPECT_EQ(pixel(kX + 40 + 20, kY + 30), dark);
  EXPECT_EQ(pixel(kX + 20, kY + 30), test::kSceneBlank);

  c.pixel_x += 40;
  draw_character_equipment(frame.data(), 0, true);
  EXPECT_EQ(pixel(kX + 81, kY + 1), 0x0011);
}

// Empty slots, items without an equipment set, sets past the table and
// pictures outside their set's data draw nothing, and nothing else breaks.
TEST_F(CharacterFiguresTest, EquipmentTheSetsDoNotHoldDrawsNothing) {
  give_set(worn_look[3], 4);
  items[7] = fixtures::item_of(ITEM_ARROWS, 30);  // arrows are not worn visibly
  ASSERT_LT(find_equipment_kind(30)->equipment_set, 0);
  items[8] = fixtures::item_of(ITEM_FREE, 0);
  CharacterRecord& c = place_human(0, ACTION_STAND_UNARMED, 0, 2);
  set_equipment(c, {7, 8, 9000, 4, 0, 0});
  draw();
  EXPECT_EQ(pixel(kX + 2, kY + 1), colour_of(worn_look[3]));

  equipment_anim_sets[worn_look[3]].descriptors[0].sprite_offset = 1 << 20;
  frame.assign(frame.size(), test::kSceneBlank);
  draw();
  EXPECT_EQ(pixel(kX + 2, kY + 1), test::kSceneBlank);
}

// A figure on a locally lit cell keeps its palette's own colours at night,
// and so does its equipment.
TEST_F(CharacterFiguresTest, AFigureOnALitCellKeepsItsOwnColours) {
  give_body_set(0, solid(4, 4));
  give_set(worn_look[3], 2);
  CharacterRecord& c = place_human(0, ACTION_STAND_UNARMED, 0, 2);
  set_equipment(c, {0, 0, 0, 4, 0, 0});
  c.row = 7;
  c.col = 9;
  cell_light_flags[7 * kGridCols + 9] = 1;
  draw();
  EXPECT_EQ(pixel(kX + 3, kY + 3), 0x7C00);
  EXPECT_EQ(pixel(kX + 1, kY + 1), colour_of(worn_look[3]));
}

// The figure answers its body sprite, which the hover test reads; a set
// that holds no picture for the frame answers nothing.
TEST_F(CharacterFiguresTest, TheFigureAnswersItsBodySprite) {
  place_human(0, ACTION_STAND_UNARMED, 0, 2);
  const uint8_t* body = draw_character_figure(frame.data(), 0, {kX, kY});
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body, body_anim_sprites[0].data());
  EXPECT_EQ(draw_character_figure(frame.data(), -1, {kX, kY}), nullptr);
  characters[0].body_set = 3;  // no such people
  EXPECT_EQ(draw_character_figure(frame.data(), 0, {kX, kY}), nullptr);
}

}  // namespace
}  // namespace orveld
