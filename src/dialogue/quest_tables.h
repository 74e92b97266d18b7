#pragma once
// The quest tables: the dialogue graph, its lists and words, and the quest
// flags, all loaded whole from the quest file.

#include <array>
#include <cstdint>

#include "dialogue/dialogue_records.h"

namespace orveld {

extern std::array<DialogueRecord, kDialogueRecordCount> dialogue_records;
/// The root node of each dialogue id.
extern std::array<uint16_t, kDialogueRootCount> dialogue_roots;
/// NUL-ended code page 866 words, each named by its byte offset.
extern std::array<uint8_t, kDialogueWordPoolSize> dialogue_word_pool;
extern std::array<uint16_t, kConditionListSize> condition_lists;
extern std::array<uint16_t, kActionListSize> action_lists;
extern std::array<uint16_t, kTextWordListSize> text_word_lists;
extern std::array<QuestFlag, kQuestFlagCount> quest_flags;

/// Puts every quest table back to the start-of-program state.
void reset_quest_tables();

}  // namespace orveld
