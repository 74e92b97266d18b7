// Condition and action lists: left to right with short circuit, negation,
// flags set and cleared by their one bit, script functions called only when
// their term is looked at, and numbers from the file that lie outside the
// tables.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dialogue/quest_lists.h"
#include "dialogue/quest_tables.h"
#include "fixtures/quest_builder.h"
#include "platform/call_log.h"
#include "test_support.h"

namespace orveld {
namespace {

using namespace fixtures;
using Calls = std::vector<std::string>;

constexpr int32_t kA = 3, kB = 7;

struct ConditionCase {
  const char* description;
  Terms terms;
  std::vector<int32_t> set_flags;
  int32_t expected;
  Calls calls;  // script functions looked at
};

void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.description; }

class ConditionLists : public test::GameTest, public ::testing::WithParamInterface<ConditionCase> {
 protected:
  platform::CallLogRecording recording;
};

TEST_P(ConditionLists, HoldOrFail) {
  const ConditionCase& k = GetParam();
  QuestBuilder q;
  q.condition_list({script_holds(99)});  // list 0, never looked at
  const uint16_t list = q.condition_list(k.terms);
  condition_lists = q.image().condition_lists;
  for (const int32_t f : k.set_flags) set_quest_flag(f, true);
  EXPECT_EQ(evaluate_condition_list(list), k.expected);
  EXPECT_EQ(platform::call_log(), k.calls);
}

constexpr uint16_t kBadFlag = LIST_ENTRY_AND | 300;
constexpr uint16_t kLastIndexFlag = LIST_ENTRY_AND | LIST_ENTRY_INDEX_MASK;

INSTANTIATE_TEST_SUITE_P(
    Table, ConditionLists,
    ::testing::Values(
        ConditionCase{"an empty list holds", {}, {}, 1, {}},
        ConditionCase{"a set flag holds", {flag_set(kA)}, {kA}, 1, {}},
        ConditionCase{"a clear flag fails", {flag_set(kA)}, {}, 0, {}},
        ConditionCase{"a negated term holds while its flag is clear", {flag_clear(kB)}, {}, 1, {}},
        ConditionCase{"a negated term fails while its flag is set", {flag_clear(kB)}, {kB}, 0, {}},
        ConditionCase{"A or B: B is not looked at when A holds",
                      {flag_set(kA), or_script_holds(20)}, {kA}, 1, {}},
        ConditionCase{"A or B: B is looked at when A fails", {flag_set(kA), or_script_holds(20)}, {}, 0,
                      {"call_script_function 20"}},
        ConditionCase{"A or B: B rescues a failed A", {flag_set(kA), or_flag_set(kB)}, {kB}, 1, {}},
        ConditionCase{"A and B: B is not looked at when A fails", {flag_set(kA), script_holds(21)}, {}, 0, {}},
        ConditionCase{"A and B: B decides when A holds", {flag_set(kA), script_holds(21)}, {kA}, 0,
                      {"call_script_function 21"}},
        ConditionCase{"a negated script term that answers 0 holds",
                      {static_cast<uint16_t>(script_holds(366) | LIST_ENTRY_NEGATE)}, {}, 1,
                      {"call_script_function 366"}},
        ConditionCase{"a leading OR term is skipped: the list holds", {or_script_holds(5)}, {}, 1, {}},
        ConditionCase{"(A and B) or C, left to right: C rescues",
                      {flag_set(kA), flag_set(kB), or_flag_set(9)}, {kA, 9}, 1, {}},
        ConditionCase{"A or B and C: the AND after a rescue still counts",
                      {flag_set(kA), or_flag_set(kB), flag_set(9)}, {kB}, 0, {}},
        ConditionCase{"a flag past the table is false", {kBadFlag}, {}, 0, {}},
        ConditionCase{"a negated flag past the table is false too",
                      {static_cast<uint16_t>(kBadFlag | LIST_ENTRY_NEGATE)}, {}, 0, {}},
        ConditionCase{"the largest index a term can name is past the flags", {kLastIndexFlag}, {}, 0, {}}),
    [](const auto& info) { return test::case_name(info.param.description); });

class QuestLists : public test::GameTest {
 protected:
  static std::vector<uint8_t> flag_bytes() {
    std::vector<uint8_t> bytes(sizeof(quest_flags));
    std::memcpy(bytes.data(), quest_flags.data(), bytes.size());
    return bytes;
  }

  platform::CallLogRecording recording;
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
  QuestBuilder q;
  const uint16_t list =
      q.action_list({set_flag(1), clear_flag(2), call_script(56), set_flag(299), call_script(275), clear_flag(1)});
  action_lists = q.image().action_lists;
  quest_flags[1] = {0x01, 0, 40};
  quest_flags[2] = {0x81, 5, 41};
  run_action_list(list);
  EXPECT_EQ(quest_flags[1].state, 0x01);  // set, then cleared again
  EXPECT_EQ(quest_flags[2].state, 0x01);
  EXPECT_EQ(quest_flags[2].reserved, 5);
  EXPECT_EQ(quest_flags[2].journal_text, 41);
  EXPECT_TRUE(is_quest_flag_set(299));
  EXPECT_EQ(platform::call_log(), (Calls{"call_script_function 56", "call_script_function 275"}));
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
