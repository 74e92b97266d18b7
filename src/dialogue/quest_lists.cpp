#include "dialogue/quest_lists.h"

#include "dialogue/quest_tables.h"
#include "dialogue/script_functions.h"

namespace orveld {

namespace {

int32_t entry_index(uint16_t entry) { return entry & LIST_ENTRY_INDEX_MASK; }

int32_t condition_term(uint16_t entry) {
  bool holds;
  if (entry & LIST_ENTRY_SCRIPT) {
    holds = call_script_function(entry_index(entry)) != 0;
  } else {
    // A flag past the table is false, negated or not.
    if (entry_index(entry) >= kQuestFlagCount) return 0;
    holds = is_quest_flag_set(entry_index(entry));
  }
  return (entry & LIST_ENTRY_NEGATE) ? !holds : holds;
}

}  // namespace

int32_t evaluate_condition_list(int32_t list) {
  const auto entries = condition_list_entries(list);
  if (!entries) return 0;
  int32_t result = 1;
  for (const uint16_t entry : *entries) {
    // An AND term counts only while the result is 1 and an OR term only
    // while it is 0: either way the term becomes the result.
    const bool and_term = (entry & LIST_ENTRY_AND) != 0;
    if (and_term == (result == 1)) result = condition_term(entry);
  }
  return result;
}

void run_action_list(int32_t list) {
  const auto entries = action_list_entries(list);
  if (!entries) return;
  for (const uint16_t entry : *entries) {
    if (entry & LIST_ENTRY_SCRIPT)
      call_script_function(entry_index(entry));
    else
      set_quest_flag(entry_index(entry), (entry & LIST_ENTRY_NEGATE) != 0);
  }
}

}  // namespace orveld
