#pragma once
// A small world for the tests of actions and animation: one human body set
// and one creature set built by the fixture kit, the play area's corner at
// (112, 0), and helpers that put characters on the grid.

#include <cstdint>

#include "fixtures/animation_set_writer.h"
#include "fixtures/records.h"
#include "fixtures/world_scenarios.h"
#include "graphics/display_device.h"
#include "test_support.h"
#include "world/animation_set.h"
#include "world/cell_grid.h"
#include "world/world_tables.h"

namespace orveld::test {

// Frames per action 0..9 of the human set and 0..5 of the creature set.
using fixtures::kCreatureFrames;
using fixtures::kHumanFrames;

class CharacterTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    view_left = 112;
    fixtures::install_character_animations(sprites);
  }

  // Puts a standing, armed human (or creature of `kind`) on the grid.
  CharacterRecord& place(int32_t index, Cell cell, uint8_t group, uint8_t kind = CLASS_WARRIOR) {
    return fixtures::place_character(index, cell, group, kind);
  }

  static Cell cell_of(const CharacterRecord& c) { return {c.row, c.col}; }

  fixtures::CharacterSprites sprites;
};

}  // namespace orveld::test
