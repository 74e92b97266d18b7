// Conversations: the lines shown and the answers offered, the actions run on
// the way, switches, "stay" and "end", the greeting, and quest tables whose
// numbers run past their tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "common/random.h"
#include "dialogue/conversation.h"
#include "dialogue/dialogue_requests.h"
#include "dialogue/quest_tables.h"
#include "conversation_fixture.h"
#include "economy/exchange.h"
#include "world/selection.h"

namespace orveld {
namespace {

using namespace fixtures;
using Records = std::vector<int32_t>;

// Named fixture for the plain tests; the parameterised suites derive from ConversationTest
// directly.
class Conversation : public test::ConversationTest {};

TEST_F(Conversation, OpensAtTheRootWithItsLinesAndAnswersAndGreets) {
  QuestBuilder q;
  q.text_node("other", {{u8"Не то."}}, {{u8"Нет.", kEnd}});
  // Records follow in order: the node at `node`, its four lines at node+1 to node+4, then its
  // three answers at node+5 to node+7. The expected record numbers below are formed this way.
  const int32_t node =
      q.text_node("greeting",
                  {{u8"Здравствуй!"}, {u8"Скрытое.", {flag_set(1)}}, {u8"", {}, {set_flag(2)}}, {u8"Чем помочь?"}},
                  {{u8"Ничем.", kEnd}, {u8"", "other"}, {u8"Кто ты?", "other", {flag_clear(1)}, {set_flag(3)}}});
  load(q, "greeting");
  selected_character = 0;
  EXPECT_EQ(start_conversation(kVillager), 1);
  EXPECT_EQ(shown_lines(), (Records{node + 1, node + 4}));  // the hidden and the silent line are not shown
  // A shown line carries the text number of its own record, here node+4's.
  EXPECT_EQ(dialogue_lines[1].text_number, dialogue_records[static_cast<size_t>(node + 4)].text_number);
  EXPECT_EQ(offered_answers(), (Records{node + 5, node + 7}));  // no text, no condition: not offered
  EXPECT_TRUE(is_quest_flag_set(2));    // the silent line's action ran
  EXPECT_FALSE(is_quest_flag_set(3));   // an answer's only when chosen
  EXPECT_EQ(dialogue_node, node);
  EXPECT_EQ(dialogue_stay_node, node);
  EXPECT_EQ(interlocutor, kVillager);
  EXPECT_EQ(selected_character, character_number(hero));
  // Exactly one sound was started, and it is the voice stored as the last greeting.
  ASSERT_EQ(heard().size(), 1u);
  EXPECT_EQ(heard()[0], last_greeting_voice);
}

TEST_F(Conversation, ANodeWithoutAnswersDoesNotOpenButItsLineActionsRun) {
  QuestBuilder q;
  q.text_node("mute", {{u8"", {}, {set_flag(4)}}, {u8"Уходи.", {}, {set_flag(5)}}},
              {{u8"", kEnd}, {u8"Пусть.", kEnd, {flag_set(9)}}});
  load(q, "mute");
  // No answer is offered: the first has neither text nor condition, and the second's condition on
  // flag 9 fails. Both lines' actions still ran, and a greeting voice was picked but not played.
  EXPECT_EQ(start_conversation(kVillager), 0);
  EXPECT_TRUE(is_quest_flag_set(4));
  EXPECT_TRUE(is_quest_flag_set(5));
  EXPECT_TRUE(heard().empty());
  EXPECT_NE(last_greeting_voice, 0);  // the voice was chosen all the same
}

TEST_F(Conversation, AConditionalAnswerWithoutTextIsOffered) {
  QuestBuilder q;
  // Empty text with a condition that holds (flag 8 clear) is enough for the answer to be offered;
  // the entry then has no text number.
  const int32_t node = q.text_node("n", {}, {{u8"", kEnd, {flag_clear(8)}}});
  load(q, "n");
  EXPECT_EQ(start_conversation(kVillager), 1);
  EXPECT_EQ(offered_answers(), Records{node + 1});
  EXPECT_EQ(dialogue_answers[0].text_number, kNoText);
}

struct SwitchCase {
  const char* description;
  // Quest flags set before the conversation is opened.
  std::vector<int32_t> set_flags;
  // Each candidate pairs its conditions with the label it leads to, and they are tried in order.
  std::vector<QuestCandidate> candidates;
  int32_t opened;
  std::string reached;  // the label of the text node reached
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.description; }

class ConversationSwitch : public test::ConversationTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ConversationSwitch, TakesTheFirstCandidateThatHolds) {
  const SwitchCase& k = GetParam();
  QuestBuilder q;
  const int32_t a = q.text_node("a", {{u8"А."}}, {{u8"Да.", kEnd}});
  const int32_t b = q.text_node("b", {{u8"Бэ."}}, {{u8"Да.", kEnd}});
  // Used by the chain cases: it leads to b when flag 2 is set, otherwise to a.
  q.switch_node("second", {{{flag_set(2)}, "b"}, {{}, "a"}});
  const int32_t head = q.switch_node("head", k.candidates);
  load(q, "head");
  for (const int32_t f : k.set_flags) set_quest_flag(f, true);
  EXPECT_EQ(start_conversation(kVillager), k.opened);
  // A case that opens nothing must leave dialogue_node at the head switch.
  const int32_t expected = k.reached == "a" ? a : k.reached == "b" ? b : head;
  EXPECT_EQ(dialogue_node, expected);
  if (k.opened == 0) {
    EXPECT_EQ(dialogue_answer_count, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConversationSwitch,
    ::testing::Values(
        SwitchCase{"the first that holds", {1}, {{{flag_set(0)}, "b"}, {{flag_set(1)}, "a"}, {{}, "b"}}, 1, "a"},
        SwitchCase{"the earlier of two that hold", {0, 1}, {{{flag_set(0)}, "b"}, {{flag_set(1)}, "a"}}, 1, "b"},
        SwitchCase{"an unconditional last one", {}, {{{flag_set(0)}, "a"}, {{}, "b"}}, 1, "b"},
        SwitchCase{"none holds", {}, {{{flag_set(0)}, "a"}, {{flag_set(1)}, "b"}}, 0, ""},
        SwitchCase{"the chosen one stays", {}, {{{}, std::string(kStay)}, {{}, "a"}}, 0, ""},
        SwitchCase{"the chosen one ends", {0}, {{{flag_set(0)}, std::string(kEnd)}, {{}, "a"}}, 0, ""},
        SwitchCase{"a chain of switches", {2}, {{{}, "second"}}, 1, "b"},
        SwitchCase{"a chain of switches, its last default", {}, {{{}, "second"}}, 1, "a"}),
    [](const auto& info) { return test::case_name(info.param.description); });

TEST_F(Conversation, ASwitchWithoutCandidatesOrALoopOfSwitchesEndsIt) {
  QuestBuilder q;
  q.text_node("a", {}, {{u8"Да.", kEnd}});
  const int32_t empty = q.switch_node("empty", {{{}, "a"}});
  q.switch_node("ping", {{{}, "pong"}});
  q.switch_node("pong", {{{}, "ping"}});
  load(q, "ping");
  // ping and pong lead to each other, so following them never reaches a text node and the start
  // fails.
  EXPECT_EQ(start_conversation(kVillager), 0);
  // Dropping the empty switch's one candidate leaves a switch with nothing to take, which also
  // opens nothing.
  dialogue_records[static_cast<size_t>(empty)].entry_count = 0;
  dialogue_roots[kVillagerDialogue] = static_cast<uint16_t>(empty);
  EXPECT_EQ(start_conversation(kVillager), 0);
}

TEST_F(Conversation, AChainOfSwitchesIsFollowedUpToItsBound) {
  // kMaxSwitchHops switches in a row still reach the text node; one switch more goes past the
  // bound, and the conversation does not open.
  for (const int32_t heads : {kMaxSwitchHops, kMaxSwitchHops + 1}) {
    SCOPED_TRACE(heads);
    QuestBuilder q;
    for (int32_t i = 0; i < heads; ++i)
      q.switch_node("s" + std::to_string(i), {{{}, i + 1 < heads ? "s" + std::to_string(i + 1) : "text"}});
    q.text_node("text", {}, {{u8"Да.", kEnd}});
    load(q, "s0");
    EXPECT_EQ(start_conversation(kVillager), heads == kMaxSwitchHops ? 1 : 0);
  }
}

// Three nodes in a row: "stay" goes back to the node that offered the
// answers before the current ones.
TEST_F(Conversation, AnswersLeadOnStayAndEnd) {
  QuestBuilder q;
  const int32_t first = q.text_node("first", {{u8"Раз."}}, {{u8"Дальше.", "second"}});
  const int32_t second = q.text_node("second", {{u8"Два."}}, {{u8"Дальше.", "third", {}, {set_flag(6)}}});
  const int32_t third = q.text_node("third", {{u8"Три."}}, {{u8"Назад.", kStay}, {u8"Прощай.", kEnd}});
  load(q, "first");
  open_panel = PANEL_DIALOGUE;
  ASSERT_EQ(start_conversation(kVillager), 1);
  // At opening, the stay node is the opened node itself.
  EXPECT_EQ(dialogue_stay_node, first);
  EXPECT_EQ(dialogue_answers[0].stay_node, 0);  // set only for a "stay" answer
  choose_dialogue_answer(0);
  EXPECT_EQ(dialogue_node, second);
  // Moving to another node asks only for a redraw.
  EXPECT_EQ(dialogue_requests, DIALOGUE_REQUEST_REDRAW);
  choose_dialogue_answer(0);
  EXPECT_TRUE(is_quest_flag_set(6));
  EXPECT_EQ(dialogue_node, third);
  // The stay answer offered at third remembers second, the node that offered the answers before.
  EXPECT_EQ(dialogue_answers[0].stay_node, second);
  choose_dialogue_answer(0);
  EXPECT_EQ(dialogue_node, second);
  EXPECT_EQ(dialogue_stay_node, second);
  // From second, go on to third again, then clear the requests so that only the end's request is
  // seen.
  choose_dialogue_answer(0);
  reset_dialogue_requests();
  choose_dialogue_answer(1);
  // The end answer closes the dialogue panel and asks for the strip, but keeps the interlocutor.
  EXPECT_EQ(open_panel, PANEL_NONE);
  EXPECT_EQ(dialogue_requests, DIALOGUE_REQUEST_STRIP);
  EXPECT_EQ(interlocutor, kVillager);
}

TEST_F(Conversation, TheEndClosesOnlyTheDialoguePanel) {
  QuestBuilder q;
  q.text_node("n", {}, {{u8"Торговать.", kEnd}, {u8"Дальше.", "dead end"}});
  // This node has a line but no answers, so leading there ends the conversation just as kEnd does.
  q.text_node("dead end", {{u8"Всё."}}, {});
  load(q, "n");
  for (const int32_t answer : {0, 1}) {
    SCOPED_TRACE(answer);
    ASSERT_EQ(start_conversation(kVillager), 1);
    open_panel = PANEL_TRADE;  // as an action opening the trade screen leaves it
    reset_dialogue_requests();
    choose_dialogue_answer(answer);
    // With another panel open, the end leaves that panel open and requests nothing.
    EXPECT_EQ(open_panel, PANEL_TRADE);
    EXPECT_EQ(dialogue_requests, 0);
    open_panel = PANEL_DIALOGUE;
    ASSERT_EQ(start_conversation(kVillager), 1);
    choose_dialogue_answer(answer);
    EXPECT_EQ(open_panel, PANEL_NONE);
    EXPECT_EQ(dialogue_requests, DIALOGUE_REQUEST_STRIP);
  }
}

TEST_F(Conversation, AnAnswerNotOfferedDoesNothing) {
  QuestBuilder q;
  q.text_node("n", {}, {{u8"Да.", kEnd}, {u8"Нет.", kEnd}});
  load(q, "n");
  open_panel = PANEL_DIALOGUE;
  ASSERT_EQ(start_conversation(kVillager), 1);
  // -1, the count 2 and the capacity all lie outside the offered answers and are ignored.
  for (const int32_t answer : {-1, 2, kDialogueEntryCapacity}) choose_dialogue_answer(answer);
  EXPECT_EQ(open_panel, PANEL_DIALOGUE);
  EXPECT_EQ(dialogue_answer_count, 2);
}

TEST_F(Conversation, AtMostSixteenLinesAreShownAndAnswersOfferedWhileEveryLineActs) {
  std::vector<QuestLine> lines;
  std::vector<QuestAnswer> answers;
  for (int32_t i = 0; i < 20; ++i) {
    lines.push_back({u8"Слово.", {}, {set_flag(i)}});
    answers.push_back({u8"Ответ.", kEnd});
  }
  QuestBuilder q;
  const int32_t node = q.text_node("many", lines, answers);
  load(q, "many");
  ASSERT_EQ(start_conversation(kVillager), 1);
  EXPECT_EQ(dialogue_line_count, kDialogueEntryCapacity);
  EXPECT_EQ(dialogue_answer_count, kDialogueEntryCapacity);
  // Answers start after the 20 lines, at node+21, so the last one offered is
  // node+20+kDialogueEntryCapacity.
  EXPECT_EQ(dialogue_answers[kDialogueEntryCapacity - 1].record, node + 20 + kDialogueEntryCapacity);
  // The actions of lines past the capacity still run.
  for (int32_t i = 0; i < 20; ++i) EXPECT_TRUE(is_quest_flag_set(i)) << i;
}

TEST_F(Conversation, ARootPastTheTableOpensNothing) {
  QuestBuilder q;
  q.text_node("n", {{u8"Да."}}, {{u8"Да.", kEnd}});
  load(q, "n");
  // 9000 lies past the 8000 records of the quest file's record block.
  dialogue_roots[kVillagerDialogue] = 9000;
  EXPECT_EQ(start_conversation(kVillager), 0);
}

// The last three records of the table, the root at the first of them.
struct TableEndCase {
  const char* description;
  std::array<DialogueRecord, 3> last;
  int32_t opened;
  std::vector<int32_t> lines, answers;  // counted back from the table's end: 0 the last record
};

void PrintTo(const TableEndCase& c, std::ostream* os) { *os << c.description; }

class ConversationTableEnd : public test::ConversationTest, public ::testing::WithParamInterface<TableEndCase> {};

TEST_P(ConversationTableEnd, RecordsPastTheTableAreNotThere) {
  const TableEndCase& k = GetParam();
  constexpr int32_t kLast = kDialogueRecordCount - 1;
  QuestBuilder q;
  q.text_node("n", {{u8"Да."}}, {{u8"Да.", kEnd}});
  load(q, "n");
  // The last three records are overwritten and the root points at the first of them, so any count
  // that reaches past kLast must stop at the table's end.
  std::copy(k.last.begin(), k.last.end(), dialogue_records.end() - 3);
  dialogue_roots[kVillagerDialogue] = kLast - 2;
  EXPECT_EQ(start_conversation(kVillager), k.opened);
  // Turns counts from the end (0 is the last record) into record numbers.
  auto from_end = [](const std::vector<int32_t>& back) {
    Records out;
    for (const int32_t b : back) out.push_back(kLast - b);
    return out;
  };
  EXPECT_EQ(shown_lines(), from_end(k.lines));
  EXPECT_EQ(offered_answers(), from_end(k.answers));
}

// The first argument is the answer count and the second the line count. Lines follow the node
// record and answers follow the lines, so (5, 1) puts the line at kLast-1 and the first answer at
// kLast, leaving four answers past the table.
constexpr DialogueRecord text_node_record(uint16_t answers, uint16_t lines) {
  return {kNoText, 0, kNoList, 0, kNoList, answers, lines};
}
// Text 0, leading to kDialogueEnd, with no lists: shown as a line and offered as an answer.
constexpr DialogueRecord kSaid{0, kDialogueEnd, kNoList, 0, kNoList, 0, 0};
constexpr DialogueRecord kFailing{0, 0, 0xFFF0, 0, kNoList, 0, 0};  // a condition list outside its table

// (1, 4) has two lines inside the table and its answer outside it, so it shows two lines and opens
// nothing. Of the switch's nine candidates, the two inside the table fail and the rest are not
// read.
INSTANTIATE_TEST_SUITE_P(
    Table, ConversationTableEnd,
    ::testing::Values(
        TableEndCase{"lines and answers running past the end", {text_node_record(5, 1), kSaid, kSaid}, 1, {1}, {0}},
        TableEndCase{"lines running past the end", {text_node_record(1, 4), kSaid, kSaid}, 0, {1, 0}, {}},
        TableEndCase{"a switch whose candidates run past the end",
                     {DialogueRecord{kNoText, 0, 0xFFF0, 0, kSwitchHead, 9, 0}, kFailing, kFailing}, 0, {}, {}},
        TableEndCase{"a line whose action list is the switch mark runs nothing",
                     {text_node_record(1, 1), DialogueRecord{0, 0, kNoList, 0, kSwitchHead, 0, 0}, kSaid}, 1, {1}, {0}}),
    [](const auto& info) { return test::case_name(info.param.description); });

class ConversationGreeting : public test::ConversationTest {
 protected:
  // Every greeting test uses a node with one answer, so each start opens the conversation.
  void SetUp() override {
    ConversationTest::SetUp();
    QuestBuilder q;
    q.text_node("n", {}, {{u8"Да.", kEnd}});
    load(q, "n");
  }

  // A seed whose first draw gives voice `voice` before any repeat is avoided.
  static uint32_t seed_drawing(int32_t voice) {
    // Tries seeds from 1 upward until one's first draw, SOUND_GREETING plus the draw modulo 4,
    // equals `voice`.
    for (uint32_t seed = 1;; ++seed) {
      random_seed(seed);
      if (SOUND_GREETING + random_next() % 4 == voice) return seed;
    }
  }
};

TEST_F(ConversationGreeting, APersonNeverRepeatsTheLastVoice) {
  struct Case {
    int32_t drawn, last, heard;
  };
  // The cases use the four voices 12 to 15. A draw equal to the last voice moves up one, with 15
  // wrapping to 12, and any other draw is heard as drawn; for example, 13 drawn after 13 gives 14.
  for (const Case c : {Case{12, 0, 12}, Case{13, 12, 13}, Case{13, 13, 14}, Case{14, 14, 15}, Case{15, 15, 12},
                       Case{12, 12, 13}}) {
    SCOPED_TRACE(testing::Message() << c.drawn << " after " << c.last);
    random_seed(seed_drawing(c.drawn));
    last_greeting_voice = c.last;
    backend.headless_sound().clear_started();
    ASSERT_EQ(start_conversation(kVillager), 1);
    EXPECT_EQ(heard(), std::vector<int32_t>{c.heard});
    EXPECT_EQ(last_greeting_voice, c.heard);
  }
  // Forty starts from one seed never give the same voice twice in a row.
  random_seed(99);
  int32_t before = last_greeting_voice;
  for (int32_t i = 0; i < 40; ++i) {
    start_conversation(kVillager);
    EXPECT_NE(last_greeting_voice, before);
    before = last_greeting_voice;
  }
}

TEST_F(ConversationGreeting, ACreatureGreetsInTheVoiceOfItsKindWithoutADraw) {
  struct Case {
    uint8_t letter;
    int32_t voice;
  };
  for (const Case c : {Case{KIND_CHILD, SOUND_GREETING_CHILD}, Case{KIND_WOMAN, SOUND_GREETING_WOMAN},
                       Case{KIND_WIZARD, SOUND_GREETING_WIZARD}, Case{'A', SOUND_GREETING_CREATURE},
                       Case{KIND_DRAGON, SOUND_GREETING_CREATURE}}) {
    SCOPED_TRACE(c.letter);
    // The creature bit together with a kind letter selects the voice; 'A' and the dragon both get
    // the common creature voice.
    characters[kVillager].kind = static_cast<uint8_t>(CREATURE | c.letter);
    last_greeting_voice = 13;
    backend.headless_sound().clear_started();
    // The random state is saved to show that no number is drawn; last_greeting_voice stays 13, so
    // a creature's greeting leaves it alone.
    const uint32_t state = random_state();
    ASSERT_EQ(start_conversation(kVillager), 1);
    EXPECT_EQ(heard(), std::vector<int32_t>{c.voice});
    EXPECT_EQ(last_greeting_voice, 13);
    EXPECT_EQ(random_state(), state);
  }
}

}  // namespace
}  // namespace orveld
