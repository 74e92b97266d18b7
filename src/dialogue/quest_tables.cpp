#include "dialogue/quest_tables.h"

#include "common/state_registry.h"

namespace orveld {

std::array<DialogueRecord, kDialogueRecordCount> dialogue_records;
std::array<uint16_t, kDialogueRootCount> dialogue_roots;
std::array<uint8_t, kDialogueWordPoolSize> dialogue_word_pool;
std::array<uint16_t, kConditionListSize> condition_lists;
std::array<uint16_t, kActionListSize> action_lists;
std::array<uint16_t, kTextWordListSize> text_word_lists;
std::array<QuestFlag, kQuestFlagCount> quest_flags;

void reset_quest_tables() {
  dialogue_records = {};
  dialogue_roots = {};
  dialogue_word_pool = {};
  condition_lists = {};
  action_lists = {};
  text_word_lists = {};
  quest_flags = {};
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(dialogue_records, dialogue_roots, dialogue_word_pool, condition_lists, action_lists);
  d.add_all(text_word_lists, quest_flags);
}

const StateEntry kState{"quest_tables", reset_quest_tables, digest_state};

}  // namespace

}  // namespace orveld
