#pragma once
// Conversations: opening one, evaluating its nodes, stepping it by the
// answer chosen, and its end.

#include <cstdint>

namespace orveld {

/// Switch heads followed in one evaluation at most: a chain of switches that
/// goes on longer (one that loops) ends the conversation.
inline constexpr int32_t kMaxSwitchHops = 64;

/// Opens a conversation with a character (an index) at the root of its
/// dialogue id: 1 when answers are offered, and the greeting then plays.
/// The caller makes sure the character has a dialogue id, hides the strip
/// first and opens the dialogue panel on 1.
int32_t start_conversation(int32_t character);
/// Evaluates the current node: follows switch heads to a text node, runs the
/// actions of its lines that hold, and collects the lines shown and the
/// answers offered (at most kDialogueEntryCapacity of each). 1 when answers
/// are offered.
int32_t evaluate_dialogue_node();
/// The player chose answer `answer` of those offered: its actions run and
/// the conversation goes on where the answer leads, or ends. Raises
/// `dialogue_requests` for the interface.
void choose_dialogue_answer(int32_t answer);

}  // namespace orveld
