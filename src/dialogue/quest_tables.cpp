/*
 * Holds the quest tables as fixed arrays and gives bounded reads of them. Lists are runs of
 * entries ended by kListEnd. measure_quest_lists records how far the last end mark reaches in each
 * list table, and the list accessors cut the table there before list_entries slices from a start
 * index. Of each flag's state byte only QUEST_FLAG_SET is read or written here. kState registers
 * the reset and the digest; the reset measures again so the extents match the emptied tables.
 */
#include "dialogue/quest_tables.h"

#include <algorithm>

#include "common/state_registry.h"

namespace orveld {

std::array<DialogueRecord, kDialogueRecordCount> dialogue_records;
std::array<uint16_t, kDialogueRootCount> dialogue_roots;
std::array<uint8_t, kDialogueWordPoolSize> dialogue_word_pool;
std::array<uint16_t, kConditionListSize> condition_lists;
std::array<uint16_t, kActionListSize> action_lists;
std::array<uint16_t, kTextWordListSize> text_word_lists;
std::array<QuestFlag, kQuestFlagCount> quest_flags;
int32_t condition_lists_extent = 0;
int32_t action_lists_extent = 0;

const DialogueRecord* find_dialogue_record(int32_t node) {
  if (node < 0 || node >= kDialogueRecordCount) return nullptr;
  return &dialogue_records[static_cast<size_t>(node)];
}

std::optional<std::span<const uint16_t>> list_entries(std::span<const uint16_t> table, int32_t first) {
  if (first < 0 || static_cast<size_t>(first) >= table.size()) return std::nullopt;
  const std::span<const uint16_t> rest = table.subspan(static_cast<size_t>(first));
  // std::find stops at the first end mark or at the slice's end, and the span leaves the mark out.
  // Example: entries 5, 9 and kListEnd from index 3 give a two-entry span.
  return rest.first(static_cast<size_t>(std::find(rest.begin(), rest.end(), kListEnd) - rest.begin()));
}

namespace {

int32_t marked_extent(std::span<const uint16_t> table) {
  const auto last_mark = std::find(table.rbegin(), table.rend(), kListEnd);
  // Counted from the front: a last mark at index 7 gives extent 8; with no mark the extent is 0
  // and every list read answers nothing.
  return static_cast<int32_t>(table.rend() - last_mark);
}

}  // namespace

void measure_quest_lists() {
  condition_lists_extent = marked_extent(condition_lists);
  action_lists_extent = marked_extent(action_lists);
}

std::optional<std::span<const uint16_t>> condition_list_entries(int32_t first) {
  // A start at or past the extent falls outside the cut span, which is how a list with no end mark
  // reads as none.
  return list_entries(std::span(condition_lists).first(static_cast<size_t>(condition_lists_extent)), first);
}

std::optional<std::span<const uint16_t>> action_list_entries(int32_t first) {
  return list_entries(std::span(action_lists).first(static_cast<size_t>(action_lists_extent)), first);
}

bool is_quest_flag_set(int32_t index) {
  if (index < 0 || index >= kQuestFlagCount) return false;
  return (quest_flags[static_cast<size_t>(index)].state & QUEST_FLAG_SET) != 0;
}

void set_quest_flag(int32_t index, bool set) {
  if (index < 0 || index >= kQuestFlagCount) return;
  uint8_t& state = quest_flags[static_cast<size_t>(index)].state;
  state = static_cast<uint8_t>(set ? state | QUEST_FLAG_SET : state & ~QUEST_FLAG_SET);
}

void reset_quest_tables() {
  dialogue_records = {};
  dialogue_roots = {};
  dialogue_word_pool = {};
  condition_lists = {};
  action_lists = {};
  text_word_lists = {};
  quest_flags = {};
  measure_quest_lists();
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(dialogue_records, dialogue_roots, dialogue_word_pool, condition_lists, action_lists);
  // The extents are digested along with the tables, since the list reads depend on them.
  d.add_all(text_word_lists, quest_flags, condition_lists_extent, action_lists_extent);
}

const StateEntry kState{"quest_tables", reset_quest_tables, digest_state};

}  // namespace

}  // namespace orveld
