// The sample world's elder: his greeting branches on the quest's flags, he
// asks for the pack to be cleared, waits, and thanks the hero, and each step
// leaves a flag with its journal text.

#include <gtest/gtest.h>

#include "dialogue/conversation.h"
#include "dialogue/conversation_fixture.h"
#include "dialogue/quest_tables.h"
#include "fixtures/data_file.h"
#include "graphics/fonts.h"
#include "sample_data/sample_quest.h"
#include "sample_data/sample_world.h"
#include "world/selection.h"

namespace orveld {
namespace {

using namespace sample_data;

class SampleQuest : public test::ConversationTest {
 protected:
  void SetUp() override {
    ConversationTest::SetUp();
    characters[kVillager].dialogue = kElderDialogue;
    apply_quest_file(sample_quest_file());
  }

  // Opens a conversation with the elder: the number of answers offered.
  int32_t talk() {
    open_panel = PANEL_DIALOGUE;
    return start_conversation(kVillager) == 1 ? dialogue_answer_count : 0;
  }

  // The flags that are set and carry a journal text.
  static std::vector<int32_t> journal() {
    std::vector<int32_t> out;
    for (int32_t f = 0; f < kQuestFlagCount; ++f)
      if (is_quest_flag_set(f) && quest_flags[static_cast<size_t>(f)].journal_text != kNoJournalText) out.push_back(f);
    return out;
  }
};

TEST_F(SampleQuest, TheElderAsksWaitsAndThanks) {
  ASSERT_EQ(talk(), 3);
  EXPECT_EQ(dialogue_line_count, 2);
  choose_dialogue_answer(ELDER_ANSWER_VILLAGE);
  ASSERT_EQ(dialogue_answer_count, 1);
  choose_dialogue_answer(0);  // back to the greeting
  ASSERT_EQ(dialogue_answer_count, 3);
  EXPECT_TRUE(journal().empty());
  choose_dialogue_answer(ELDER_ANSWER_HELP);
  EXPECT_EQ(journal(), std::vector<int32_t>{QUEST_PACK_ASKED});
  choose_dialogue_answer(0);
  EXPECT_EQ(open_panel, PANEL_NONE);

  ASSERT_EQ(talk(), 2);  // waiting: cleared or not yet
  choose_dialogue_answer(1);
  EXPECT_EQ(open_panel, PANEL_NONE);
  ASSERT_EQ(talk(), 2);
  choose_dialogue_answer(0);
  EXPECT_EQ(dialogue_line_count, 1);  // the thanks; the silent line marks them given
  EXPECT_EQ(journal(), (std::vector<int32_t>{QUEST_PACK_ASKED, QUEST_PACK_CLEARED, QUEST_PACK_THANKED}));
  choose_dialogue_answer(0);
  EXPECT_EQ(open_panel, PANEL_NONE);

  ASSERT_EQ(talk(), 1);  // a friend now
  EXPECT_EQ(dialogue_line_count, 1);
}

// Letters without a glyph (such as "ё") leave gaps in the dialogue and the
// journal.
TEST_F(SampleQuest, EveryLetterOfTheElderHasAGlyph) {
  reset_font_state();
  int32_t letters = 0;
  for (const uint8_t code : dialogue_word_pool) {
    if (code == 0 || code == ' ') continue;
    ++letters;
    EXPECT_NE(find_glyph(font_small, code), nullptr) << "code " << int{code};
  }
  EXPECT_GT(letters, 300);
}

TEST_F(SampleQuest, EveryPeoplesFirstVillageHasTheElder) {
  test::ScratchDir dir;
  write_sample_world(dir.path());
  for (int32_t people = 0; people < 3; ++people) {
    SCOPED_TRACE(people);
    apply_world_file(dir.read(world_file_name(static_cast<uint8_t>(people))));
    int32_t elders = 0;
    for (const CharacterRecord& c : characters)
      if (c.dialogue == kElderDialogue && groups[c.group].map == first_map(people) && c.name != 0) ++elders;
    EXPECT_EQ(elders, 1);
  }
}

}  // namespace
}  // namespace orveld
