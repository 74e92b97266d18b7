#include "graphics/depth_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "graphics/depth_keys.h"
#include "fixtures/records.h"
#include "world/character_record.h"
#include "world/map_object_record.h"

namespace orveld {
namespace {

class DepthList : public ::testing::Test {
 protected:
  void SetUp() override { clear_depth_list(); }

  // The objects in drawing order, from the first row on.
  std::vector<void*> drawn(int32_t first_row = 0) {
    std::vector<void*> out;
    for_each_depth_entry(first_row, [&](const DepthEntry& e) { out.push_back(e.object); });
    return out;
  }

  int a = 0, b = 0, c = 0, missile = 0;
};

TEST_F(DepthList, ARowDrawsItsFirstObjectThenTheOthersFromNewestToOldest) {
  // A, B and C end on the same row; a missile whose key falls on it comes after them.
  ASSERT_TRUE(insert_depth_entry(300, &a, 10, 250, DEPTH_CHARACTER));
  ASSERT_TRUE(insert_depth_entry(300, &b, 20, 250, DEPTH_CHARACTER));
  ASSERT_TRUE(insert_depth_entry(300, &c, 30, 250, DEPTH_CHARACTER));
  ASSERT_TRUE(insert_depth_entry(missile_depth_key(206), &missile, 40, 206, DEPTH_MISSILE));
  EXPECT_THAT(drawn(), ::testing::ElementsAre(&a, &missile, &c, &b));
  EXPECT_EQ(depth_max_row, 300);
  EXPECT_EQ(depth_chain_next, 4);
  // The head keeps its own place and kind; the chain entries theirs.
  EXPECT_EQ(depth_rows[300].x, 10);
  EXPECT_EQ(depth_chain[3].kind, DEPTH_MISSILE);
}

TEST_F(DepthList, RowsAreDrawnFromTheFirstRowAskedToTheLowestUsed) {
  insert_depth_entry(120, &b, 0, 0, DEPTH_CHARACTER);
  insert_depth_entry(40, &a, 0, 0, DEPTH_CHARACTER);
  insert_depth_entry(7, &c, 0, 0, DEPTH_CHARACTER);
  EXPECT_THAT(drawn(), ::testing::ElementsAre(&c, &a, &b));
  EXPECT_THAT(drawn(40), ::testing::ElementsAre(&a, &b));  // rows above the view are left out
  EXPECT_EQ(depth_max_row, 120);
}

TEST_F(DepthList, KeysBeyondTheRowsAreHeldWithinThem) {
  // Tall data sprites can give keys past the last row; they draw last, not out of bounds.
  insert_depth_entry(2600, &a, 0, 0, DEPTH_MAP_OBJECT);
  insert_depth_entry(-5, &b, 0, 0, DEPTH_MAP_OBJECT);
  EXPECT_EQ(depth_rows[kDepthRows - 1].object, &a);
  EXPECT_EQ(depth_rows[0].object, &b);
  EXPECT_EQ(depth_max_row, kDepthRows - 1);
  EXPECT_THAT(drawn(), ::testing::ElementsAre(&b, &a));
}

TEST_F(DepthList, AFullChainSkipsTheSprite) {
  std::vector<int> objects(kDepthChainEntries + 1);
  for (int i = 0; i < kDepthChainEntries; ++i)  // a head and 1999 chain entries
    ASSERT_TRUE(insert_depth_entry(500, &objects[i], i, 0, DEPTH_CHARACTER)) << i;
  EXPECT_FALSE(insert_depth_entry(500, &objects.back(), 0, 0, DEPTH_CHARACTER));
  // An empty row still takes a head without the chain.
  EXPECT_TRUE(insert_depth_entry(600, &a, 0, 0, DEPTH_CHARACTER));
  const std::vector<void*> order = drawn();
  EXPECT_EQ(order.size(), static_cast<size_t>(kDepthChainEntries + 1));
  EXPECT_EQ(order.front(), &objects[0]);
  EXPECT_EQ(order[1], &objects[kDepthChainEntries - 1]);
  EXPECT_EQ(order.back(), &a);
}

TEST_F(DepthList, ClearingEmptiesBothArraysAndRestartsTheChain) {
  insert_depth_entry(300, &a, 1, 2, DEPTH_CHARACTER);
  insert_depth_entry(300, &b, 3, 4, DEPTH_CHARACTER);
  clear_depth_list();
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(depth_rows[300].object, nullptr);
  EXPECT_EQ(depth_rows[300].next, 0);
  EXPECT_EQ(depth_chain[1].object, nullptr);
  EXPECT_EQ(depth_chain_next, 1);
  EXPECT_EQ(depth_max_row, 0);
}

TEST(DepthKeys, TallCreaturesSortSixtyRowsLower) {
  const struct {
    uint8_t kind;
    int32_t key;
  } cases[] = {
      {static_cast<uint8_t>(MONSTER_MOROK), 200 + 80 + 60},
      {static_cast<uint8_t>(KIND_V), 200 + 80 + 60},
      {static_cast<uint8_t>(int{KIND_V} | int{DEAD}), 200 + 80 + 60},
      {static_cast<uint8_t>('A'), 200 + 80},
      {0, 200 + 80},  // a human
  };
  for (const auto& k : cases) {
    CharacterRecord ch = fixtures::make_character({.kind = k.kind});
    ch.draw_height = 80;
    EXPECT_EQ(character_depth_key(ch, 200), k.key) << int(k.kind);
  }
}

TEST(DepthKeys, ATallCreatureIsDrawnOverAFigureUpTo59RowsLower) {
  clear_depth_list();
  CharacterRecord morok = fixtures::make_character({.kind = MONSTER_MOROK});
  CharacterRecord human = fixtures::make_character();
  morok.draw_height = human.draw_height = 80;
  for (int32_t lower : {0, 59}) {
    clear_depth_list();
    insert_depth_entry(character_depth_key(morok, 100), &morok, 0, 100, DEPTH_CHARACTER);
    insert_depth_entry(character_depth_key(human, 100 + lower), &human, 0, 100 + lower,
                       DEPTH_CHARACTER);
    std::vector<void*> order;
    for_each_depth_entry(0, [&](const DepthEntry& e) { order.push_back(e.object); });
    EXPECT_THAT(order, ::testing::ElementsAre(&human, &morok)) << lower;
  }
}

TEST(DepthKeys, AnObjectThatSortsHigherRisesAQuarterOfItsHeight) {
  EXPECT_EQ(map_object_depth_key(200, 100, OBJECT_SORTED_HIGHER), 275);  // 25 rows above its bottom
  EXPECT_EQ(map_object_depth_key(200, 100, OBJECT_ATTACKABLE), 300);
  EXPECT_EQ(map_object_depth_key(-90, 100, OBJECT_SORTED_HIGHER), 0);  // not above row 0
  EXPECT_EQ(map_object_depth_key(-50, 100, OBJECT_SORTED_HIGHER), 25);
  EXPECT_EQ(map_object_depth_key(10, 7, OBJECT_SORTED_HIGHER), 16);  // a quarter, truncated
}

TEST(DepthKeys, MissilesSort94RowsBelowTheirTop) {
  EXPECT_EQ(missile_depth_key(206), 300);
  EXPECT_EQ(missile_depth_key(-94), 0);
}

}  // namespace
}  // namespace orveld
