#pragma once
// The quest tables: the dialogue graph, its lists and words, and the quest
// flags, all loaded whole from the quest file.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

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

// Numbers in these tables come from the quest file: every read goes through
// the accessors below, which answer "none" for a number outside its table.

/// The record numbered `node`; null when the number lies outside the table.
const DialogueRecord* find_dialogue_record(int32_t node);
/// The entries of the list that starts at index `first` of `table`, up to
/// its end mark (or the table's end when it has none); nothing when `first`
/// lies outside the table.
std::optional<std::span<const uint16_t>> list_entries(std::span<const uint16_t> table, int32_t first);
/// How far the condition and action lists reach: one past the last end mark
/// of each table. A list that starts there or later has no end mark and is
/// taken as no list at all, so a broken file cannot make every evaluation
/// run through the rest of the table. Whoever fills the list tables
/// measures them again (`measure_quest_lists`).
extern int32_t condition_lists_extent;
extern int32_t action_lists_extent;
void measure_quest_lists();
/// The condition list, or the action list, that starts at index `first`, up
/// to its end mark; nothing when `first` lies outside the table or the list
/// has no end mark.
std::optional<std::span<const uint16_t>> condition_list_entries(int32_t first);
std::optional<std::span<const uint16_t>> action_list_entries(int32_t first);
/// Whether quest flag `index` is set; false for an index past the flags.
bool is_quest_flag_set(int32_t index);
/// Sets or clears the QUEST_FLAG_SET bit of quest flag `index`, leaving its
/// other bits; an index past the flags changes nothing.
void set_quest_flag(int32_t index, bool set);

/// Puts every quest table back to the start-of-program state.
void reset_quest_tables();

}  // namespace orveld
