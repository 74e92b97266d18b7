// The party leaves a map after a fight and comes back: the dead are gone
// from their groups, everything else is as the party left it, and the
// world's invariants and the item census hold at every step.

#include <gtest/gtest.h>

#include <vector>

#include "economy/economy_tables.h"
#include "economy/items.h"
#include "fixtures/map_file_writer.h"
#include "fixtures/records.h"
#include "world/cell_grid.h"
#include "shell/in_game_tick.h"
#include "world/party.h"
#include "world/world_simulation.h"

namespace orveld {
namespace {

constexpr int32_t kOtherMap = 5;

class MapReturn : public test::WorldSimulation {
 protected:
  void SetUp() override {
    WorldSimulation::SetUp();
    const auto map = fixtures::make_map_image();
    for (int32_t m : {kMap, kOtherMap}) dir.write("ORVELD." + std::to_string(m), fixtures::write_map_file(*map));
  }
  // One tick that serves a map change to `map`, the invariants checked after it.
  void change_map(int32_t map) {
    pending_map_change = map;
    run_in_game_tick(0);
    ASSERT_EQ(current_map, map);
    for (const std::string& b : broken_invariants()) ADD_FAILURE() << "after the change to " << map << ": " << b;
  }
};

struct Seen {
  int16_t hit_points;
  int32_t money;
  uint16_t helmet;
};

TEST_F(MapReturn, ThePartyFindsTheMapAsItLeftItWithoutTheDead) {
  const int32_t pack = make_skirmish();
  // Each ant wears a helmet: a body keeps what it wears.
  for (int32_t i = 10; i < 14; ++i) {
    items[100 + i] = fixtures::item_of(ITEM_HELMET, 41);
    characters[i].equipment[ITEM_HELMET] = static_cast<uint16_t>(100 + i);
    characters[i].money = 20 + i;
  }
  const auto dead_ants = [] {
    int32_t n = 0;
    for (int32_t i = 10; i < 14; ++i) n += is_dead(characters[i]) ? 1 : 0;
    return n;
  };
  ASSERT_GT(run_until([&] { return dead_ants() == 2; }), 0);
  std::vector<Seen> living;
  std::vector<uint16_t> dead_helmets;
  for (int32_t i = 10; i < 14; ++i) {
    const CharacterRecord& c = characters[i];
    if (is_dead(c))
      dead_helmets.push_back(c.equipment[ITEM_HELMET]);
    else
      living.push_back({c.hit_points, c.money, c.equipment[ITEM_HELMET]});
  }
  // A pile from the world, shown as the map was entered; the loot of the
  // fight lies beside it.
  items[200] = fixtures::item_of(ITEM_BLADE, 0);
  stored_piles[0] = fixtures::stored_pile(kMap, 30, 30, 200);
  stored_pile_count = 1;
  const int32_t loot_piles = pile_count;
  ASSERT_GT(loot_piles, 0);
  ground_piles[pile_count] = stored_piles[0];
  ground_piles[pile_count++].stored_index = 0;
  cell_word({30, 30}) |= CELL_PILE;

  change_map(kOtherMap);
  for (const uint16_t helmet : dead_helmets) EXPECT_TRUE(is_item_free(items[helmet])) << helmet;
  change_map(kMap);

  const GroupRecord& g = groups[pack];
  ASSERT_EQ(g.member_count, 2);
  for (int32_t k = 0; k < 2; ++k) {
    const CharacterRecord& c = characters[g.first_member + k];
    EXPECT_TRUE(is_alive(c)) << k;
    EXPECT_EQ(c.hit_points, living[k].hit_points) << k;
    EXPECT_EQ(c.money, living[k].money) << k;
    EXPECT_EQ(c.equipment[ITEM_HELMET], living[k].helmet) << k;
  }
  // The world's pile is back; the loot of the visit went with it.
  ASSERT_EQ(pile_count, 1);
  EXPECT_EQ(ground_piles[0].row, 30);
  EXPECT_EQ(ground_piles[0].col, 30);
  EXPECT_EQ(ground_piles[0].items[0], 200);
  // The party is back, and the fight can go on.
  for (int32_t i = 0; i < 3; ++i) EXPECT_TRUE(is_alive(characters[i])) << i;
  run(50);
}

}  // namespace
}  // namespace orveld
