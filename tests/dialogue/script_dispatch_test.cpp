// The numbers of the dialogue functions: the five runs before the table
// (monster losses, wiped-out maps, quest items taken, given and found) and
// the table's first and last numbers, each at its ends.

#include <gtest/gtest.h>

#include <vector>

#include "dialogue/script_functions.h"
#include "script_fixture.h"
#include "world/world_tables.h"

namespace orveld::test {
namespace {

struct DispatchCase {
  const char* description;
  int32_t number;
  int32_t result;
  std::vector<int32_t> backpack_kinds;  // afterwards
};

void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.description; }

class ScriptDispatch : public ScriptTest, public ::testing::WithParamInterface<DispatchCase> {
 protected:
  // A creature group of three on `map` whose first `dead` members are dead.
  static void pack_on(int32_t group, uint8_t map, int16_t first, int32_t dead) {
    GroupRecord& g = groups[group];
    g = GroupRecord{};
    g.kind = CREATURE_GROUP | 'A';
    g.map = map;
    g.first_member = first;
    g.member_count = g.target_size = g.capacity = 3;
    for (int32_t m = 0; m < 3; ++m) {
      characters[first + m] = fixtures::make_character({.kind = CREATURE | 'A', .group = static_cast<uint8_t>(group)});
      if (m < dead) characters[first + m].kind |= DEAD;
    }
  }

  void SetUp() override {
    ScriptTest::SetUp();
    // Map 1: a loss, but alive. Map 55: untouched. Map 56: wiped out.
    // Maps 2 and 57 have no pack: a number one off asks about the wrong map.
    pack_on(10, 1, 100, 1);
    pack_on(11, 55, 110, 0);
    pack_on(12, 56, 120, 3);
    give_hero(ITEM_SPECIAL, 0);
    give_hero(ITEM_SPECIAL, 53);
    characters[hero].charisma = 61;
    talk_to_villager();
  }
};

TEST_P(ScriptDispatch, ReachesTheFunctionOfItsNumber) {
  const DispatchCase& k = GetParam();
  EXPECT_EQ(call_script_function(k.number), k.result);
  EXPECT_EQ(backpack_kinds(), k.backpack_kinds);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptDispatch,
    ::testing::Values(
        DispatchCase{"below the first number nothing", -1, 0, {0, 53}},
        DispatchCase{"0 asks about the losses on map 1", 0, 1, {0, 53}},
        DispatchCase{"55 asks about the losses on map 56", 55, 1, {0, 53}},
        DispatchCase{"56 asks whether map 1 is wiped out", 56, 0, {0, 53}},
        DispatchCase{"111 asks whether map 56 is wiped out", 111, 1, {0, 53}},
        DispatchCase{"112 takes kind 0", 112, 1, {53}},
        DispatchCase{"165 takes kind 53", 165, 1, {0}},
        DispatchCase{"166 gives kind 0", 166, 1, {0, 0, 53}},
        DispatchCase{"219 gives kind 53", 219, 1, {53, 0, 53}},
        DispatchCase{"220 finds kind 0 in the first slot", 220, 1, {0, 53}},
        DispatchCase{"273 finds kind 53 in the second slot", 273, 2, {0, 53}},
        DispatchCase{"274 turns the interlocutor's group hostile", 274, 1, {0, 53}},
        DispatchCase{"366 asks for charisma above 60", 366, 1, {0, 53}},
        DispatchCase{"past the last number nothing", kScriptFunctionCount, 0, {0, 53}}),
    [](const auto& info) { return case_name(info.param.description); });

}  // namespace
}  // namespace orveld::test
