#pragma once
// A small world for the creature AI's tests: the party (group 0, the hero at
// index 0) and creature groups on map 1, the 640 x 480 layout's view spans,
// and helpers that put members on the grid.

#include <cstdint>

#include "character_fixture.h"
#include "fixtures/records.h"
#include "world/party.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld::test {

inline constexpr uint8_t kTestMap = 1;
inline constexpr uint8_t kPartyGroup = 0;

class MonsterTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    current_map = kTestMap;
    visible_tile_rows = 17;
    visible_tile_cols = 7;
    hero = 0;
    party_group = kPartyGroup;
    groups[kPartyGroup] = fixtures::party_group_record(1, 0, 0, kTestMap);
  }

  // A creature group of `letter` whose home and guard rectangles are the
  // same square, calm, with `enemy` as its enemy group.
  GroupRecord& make_group(int32_t number, uint8_t letter, int16_t first_member, uint8_t count,
                          uint16_t row_min, uint16_t row_max, uint16_t col_min, uint16_t col_max,
                          uint8_t enemy = kPartyGroup) {
    GroupRecord& g = groups[number];
    g = {};
    g.first_member = first_member;
    g.member_count = count;
    g.home_row_min = g.guard_row_min = row_min;
    g.home_row_max = g.guard_row_max = row_max;
    g.home_col_min = g.guard_col_min = col_min;
    g.home_col_max = g.guard_col_max = col_max;
    g.enemy_group = enemy;
    g.map = kTestMap;
    g.mode = GROUP_CALM;
    g.kind = letter;
    return g;
  }

  static Cell dest_of(const CharacterRecord& c) { return {c.dest_row, c.dest_col}; }

  // Adds a party member (the hero is index 0) on a cell.
  CharacterRecord& add_party_member(int32_t index, Cell cell) {
    groups[kPartyGroup].member_count = static_cast<uint8_t>(index + 1);
    return place(index, cell, kPartyGroup);
  }
};

}  // namespace orveld::test
