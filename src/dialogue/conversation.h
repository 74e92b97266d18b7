#pragma once
// Conversations: opening one, stepping it by the answer chosen.

#include <cstdint>

namespace orveld {

/// Opens a conversation with a character (an index): 1 when answers are
/// offered. The caller hides the strip first and opens the dialogue panel.
int32_t start_conversation(int32_t character);
/// Evaluates the current node: 1 when answers are offered.
int32_t evaluate_dialogue_node();
/// Runs an action list.
void run_action_list(int32_t list);
/// The player chose answer `answer` (0..15) of the dialogue panel.
void choose_dialogue_answer(int32_t answer);

}  // namespace orveld
