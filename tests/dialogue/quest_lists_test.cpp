// Condition and action lists: left to right with short circuit, negation,
// flags set and cleared by their one bit, script functions called only when
// their term is looked at, and numbers from the file that lie outside the
// tables.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "dialogue/quest_lists.h"
#include "dialogue/quest_tables.h"
#include "fixtures/quest_builder.h"
#include "economy/economy_tables.h"
#include "fixtures/records.h"
#include "world/world_tables.h"
#include "test_support.h"

namespace orveld {
namespace {

using namespace fixtures;

constexpr int32_t kA = 3, kB = 7;
// "Is the party full?" writes the party's target size when it is asked, so
// a test sees whether its term was looked at; with an empty party it
// answers 0.
constexpr int32_t kProbe = 349;
constexpr uint8_t kUnasked = 0xEE;

struct ConditionCase {
  const char* description;
  Terms terms;
  std::vector<int32_t> set_flags;
  int32_t expected;
  bool probe_asked;
};

void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.description; }

class ConditionLists : public test::GameTest, public ::testing::WithParamInterface<ConditionCase> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    characters[hero] = make_character();
    groups[party_group] = party_group_record(0, 10, 10, 1);
    groups[party_group].target_size = kUnasked;
  }
};

TEST_P(ConditionLists, HoldOrFail) {
  const ConditionCase& k = GetParam();
  QuestBuilder q;
  q.condition_list({script_holds(kProbe)});  // list 0, never looked at
  const uint16_t list = q.condition_list(k.terms);
  condition_lists = q.image().condition_lists;
  for (const int32_t f : k.set_flags) set_quest_flag(f, true);
  EXPECT_EQ(evaluate_condition_list(list), k.expected);
  EXPECT_EQ(groups[party_group].target_size != kUnasked, k.probe_asked);
}

constexpr uint16_t kBadFlag = LIST_ENTRY_AND | 300;
constexpr uint16_t kLastIndexFlag = LIST_ENTRY_AND | LIST_ENTRY_INDEX_MASK;

INSTANTIATE_TEST_SUITE_P(
    Table, ConditionLists,
    ::testing::Values(
        ConditionCase{"an empty list holds", {}, {}, 1, false},
        ConditionCase{"a set flag holds", {flag_set(kA)}, {kA}, 1, false},
        ConditionCase{"a clear flag fails", {flag_set(kA)}, {}, 0, false},
        ConditionCase{"a negated term holds while its flag is clear", {flag_clear(kB)}, {}, 1, false},
        ConditionCase{"a negated term fails while its flag is set", {flag_clear(kB)}, {kB}, 0, false},
        ConditionCase{"A or B: B is not looked at when A holds",
                      {flag_set(kA), or_script_holds(kProbe)}, {kA}, 1, false},
        ConditionCase{"A or B: B is looked at when A fails", {flag_set(kA), or_script_holds(kProbe)}, {}, 0, true},
        ConditionCase{"A or B: B rescues a failed A", {flag_set(kA), or_flag_set(kB)}, {kB}, 1, false},
        ConditionCase{"A and B: B is not looked at when A fails", {flag_set(kA), script_holds(kProbe)}, {}, 0, false},
        ConditionCase{"A and B: B decides when A holds", {flag_set(kA), script_holds(kProbe)}, {kA}, 0, true},
        ConditionCase{"a negated script term that answers 0 holds",
                      {static_cast<uint16_t>(script_holds(kProbe) | LIST_ENTRY_NEGATE)}, {}, 1, true},
        ConditionCase{"a leading OR term is skipped: the list holds", {or_script_holds(kProbe)}, {}, 1, false},
        ConditionCase{"(A and B) or C, left to right: C rescues",
                      {flag_set(kA), flag_set(kB), or_flag_set(9)}, {kA, 9}, 1, false},
        ConditionCase{"A or B and C: the AND after a rescue still counts",
                      {flag_set(kA), or_flag_set(kB), flag_set(9)}, {kB}, 0, false},
        ConditionCase{"a flag past the table is false", {kBadFlag}, {}, 0, false},
        ConditionCase{"a negated flag past the table is false too",
                      {static_cast<uint16_t>(kBadFlag | LIST_ENTRY_NEGATE)}, {}, 0, false},
        ConditionCase{"the largest index a term can name is past the flags", {kLastIndexFlag}, {}, 0, false}),
    [](const auto& info) { return test::case_name(info.param.description); });

class QuestLists : public test::GameTest {
 protected:
  static std::vector<uint8_t> flag_bytes() {
    std::vector<uint8_t> bytes(sizeof(quest_flags));
    std::memcpy(bytes.data(), quest_flags.data(), bytes.size());
    return bytes;
  }
};

TEST_F(QuestLists, AListNumberOutsideTheTableIsFalseAndRunsNothing) {
  for (const int32_t list : {int32_t{kConditionListSize}, int32_t{kSwitchHead}, -1}) {
    SCOPED_TRACE(list);
    EXPECT_EQ(evaluate_condition_list(list), 0);
    const std::vector<uint8_t> before = flag_bytes();
    run_action_list(list);
    EXPECT_EQ(flag_bytes(), before);
  }
}

TEST_F(QuestLists, AListWithoutItsEndMarkStopsAtTheTableEnd) {
  condition_lists[kConditionListSize - 2] = flag_set(kA);
  condition_lists[kConditionListSize - 1] = or_flag_set(kB);
  set_quest_flag(kB, true);
  EXPECT_EQ(evaluate_condition_list(kConditionListSize - 2), 1);
  action_lists[kActionListSize - 1] = set_flag(kA);
  run_action_list(kActionListSize - 1);
  EXPECT_TRUE(is_quest_flag_set(kA));
}

TEST_F(QuestLists, ActionsSetAndClearOnlyTheFlagBitAndCallScriptsInOrder) {
  // 100 for the hero, then 120 paid to the village: only in this order does
  // a hero with 50 end with 30.
  constexpr int32_t kReceive100 = 297, kPay120 = 282;
  characters[hero] = make_character();
  characters[hero].money = 50;
  villages[0] = village_on(1, 2);
  current_village = 0;
  QuestBuilder q;
  const uint16_t list = q.action_list(
      {set_flag(1), clear_flag(2), call_script(kReceive100), set_flag(299), call_script(kPay120), clear_flag(1)});
  action_lists = q.image().action_lists;
  quest_flags[1] = {0x01, 0, 40};
  quest_flags[2] = {0x81, 5, 41};
  run_action_list(list);
  EXPECT_EQ(quest_flags[1].state, 0x01);  // set, then cleared again
  EXPECT_EQ(quest_flags[2].state, 0x01);
  EXPECT_EQ(quest_flags[2].reserved, 5);
  EXPECT_EQ(quest_flags[2].journal_text, 41);
  EXPECT_TRUE(is_quest_flag_set(299));
  EXPECT_EQ(characters[hero].money, 30);
}

TEST_F(QuestLists, AnActionOnAFlagPastTheTableChangesNothing) {
  QuestBuilder q;
  const uint16_t list = q.action_list({set_flag(300), set_flag(LIST_ENTRY_INDEX_MASK), clear_flag(400)});
  action_lists = q.image().action_lists;
  const std::vector<uint8_t> before = flag_bytes();
  run_action_list(list);
  EXPECT_EQ(flag_bytes(), before);
}

}  // namespace
}  // namespace orveld
