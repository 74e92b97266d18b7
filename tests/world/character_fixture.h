#pragma once
// A small world for the tests of actions and animation: one human body set
// and one creature set built by the fixture kit, the play area's corner at
// (112, 0), and helpers that put characters on the grid.

#include <array>
#include <cstdint>
#include <vector>

#include "fixtures/animation_set_writer.h"
#include "fixtures/records.h"
#include "graphics/display_device.h"
#include "test_support.h"
#include "world/animation_set.h"
#include "world/cell_grid.h"
#include "world/world_tables.h"

namespace orveld::test {

// Frames per action 0..9 of the human set and 0..5 of the creature set.
inline constexpr std::array<uint8_t, 10> kHumanFrames = {4, 8, 3, 5, 10, 6, 4, 8, 3, 5};
inline constexpr std::array<uint8_t, 6> kCreatureFrames = {4, 6, 2, 5, 3, 7};

class CharacterTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    view_left = 112;
    body_anim_sets[0] = fixtures::make_human_animation_set(kHumanFrames);
    body_anim_sets[1] = body_anim_sets[0];
    body_anim_sprites[0] = body_anim_sprites[1] = human_sprites;
    creature_anim_sets[0] = fixtures::make_creature_animation_set(kCreatureFrames);
    creature_anim_sprites[0] = creature_sprites;
  }

  // Puts a standing, armed human (or creature of `kind`) on the grid.
  CharacterRecord& place(int32_t index, Cell cell, uint8_t group, uint8_t kind = CLASS_WARRIOR) {
    CharacterRecord& c = characters[index];
    c = fixtures::make_character({.kind = kind,
                                  .group = group,
                                  .flags = ARMED,
                                  .row = static_cast<uint16_t>(cell.row),
                                  .col = static_cast<uint16_t>(cell.col)});
    occupy_cell(cell, character_number(index));
    return c;
  }

  static Cell cell_of(const CharacterRecord& c) { return {c.row, c.col}; }

  std::vector<uint8_t> human_sprites = fixtures::make_human_animation_sprites();
  std::vector<uint8_t> creature_sprites = fixtures::make_creature_animation_sprites();
};

}  // namespace orveld::test
