// Condition and action lists: left to right with short circuit, negation,
// flags set and cleared by their one bit, script functions called only when
// their term is looked at, and numbers from the file that lie outside the
// tables.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/world_files.h"
#include "dialogue/quest_lists.h"
#include "dialogue/quest_tables.h"
#include "fixtures/quest_builder.h"
#include "fixtures/quest_file_writer.h"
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
  measure_quest_lists();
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

// The tables as a quest file fills them: each list table's last end mark
// sits at `last_mark`, every other entry is `filler`.
void load_list_tables(int32_t last_condition_mark, uint16_t condition_filler, int32_t last_action_mark,
                      uint16_t action_filler) {
  const auto image = make_quest_image();
  image->condition_lists.fill(condition_filler);
  image->condition_lists[static_cast<size_t>(last_condition_mark)] = kListEnd;
  image->action_lists.fill(action_filler);
  image->action_lists[static_cast<size_t>(last_action_mark)] = kListEnd;
  apply_quest_file(write_quest_file(*image));
}

// A list that starts after its table's last end mark runs on to the table's
// end: it is no list, found once at the load, and nothing of it is looked at.
// A list before the mark is whole, however long.
TEST_F(QuestLists, AListWithoutItsEndMarkIsNoListAndOneWithItIsWhole) {
  characters[hero] = make_character();
  groups[party_group] = party_group_record(0, 10, 10, 1);
  groups[party_group].target_size = kUnasked;
  constexpr int32_t kConditionMark = 4000, kActionMark = 10;
  load_list_tables(kConditionMark, script_holds(kProbe), kActionMark, set_flag(kA));
  EXPECT_EQ(condition_lists_extent, kConditionMark + 1);
  EXPECT_EQ(action_lists_extent, kActionMark + 1);

  EXPECT_EQ(condition_list_entries(0)->size(), size_t{kConditionMark});
  EXPECT_EQ(condition_list_entries(kConditionMark - 1)->size(), 1u);
  EXPECT_TRUE(condition_list_entries(kConditionMark)->empty());
  for (const int32_t list : {kConditionMark + 1, kConditionListSize - 1}) {
    SCOPED_TRACE(list);
    EXPECT_FALSE(condition_list_entries(list).has_value());
    EXPECT_EQ(evaluate_condition_list(list), 0);
    EXPECT_EQ(groups[party_group].target_size, kUnasked);
  }
  EXPECT_EQ(evaluate_condition_list(kConditionMark - 1), 0);  // the probe answers 0
  EXPECT_NE(groups[party_group].target_size, kUnasked);

  for (const int32_t list : {kActionMark + 1, kActionListSize - 1}) {
    SCOPED_TRACE(list);
    EXPECT_FALSE(action_list_entries(list).has_value());
    run_action_list(list);
    EXPECT_FALSE(is_quest_flag_set(kA));
  }
  EXPECT_EQ(action_list_entries(0)->size(), size_t{kActionMark});
  run_action_list(0);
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
  measure_quest_lists();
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
  measure_quest_lists();
  const std::vector<uint8_t> before = flag_bytes();
  run_action_list(list);
  EXPECT_EQ(flag_bytes(), before);
}

}  // namespace
}  // namespace orveld
