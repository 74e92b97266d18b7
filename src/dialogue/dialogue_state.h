#pragma once
// The state of the conversation under way: the node reached, the node that
// "stay" returns to, and the lines and answers of the last evaluation, which
// the dialogue panel shows and the hit test finds by their boxes.

#include <array>
#include <cstdint>

namespace orveld {

/// A line or an answer shown by the dialogue panel, with the box in which the
/// panel drew it (the hit test finds answers by their boxes).
struct DialogueLineEntry {
  int32_t record;       // the dialogue record number
  int32_t stay_node;    // answers only: set when the answer's next node is "stay"
  int32_t text_number;
  int32_t x0, x1, y0, y1;
};

inline constexpr int kDialogueEntryCapacity = 16;

/// The current dialogue record.
extern int32_t dialogue_node;
/// Where the last evaluation that offered answers stopped.
extern int32_t dialogue_stay_node;
/// The lines shown, the first `dialogue_line_count` of them.
extern std::array<DialogueLineEntry, kDialogueEntryCapacity> dialogue_lines;
extern int32_t dialogue_line_count;
/// The answers offered, the first `dialogue_answer_count` of them.
extern std::array<DialogueLineEntry, kDialogueEntryCapacity> dialogue_answers;
extern int32_t dialogue_answer_count;
/// The voice of the last person's greeting (a SoundId, 0 before the first).
extern int32_t last_greeting_voice;

/// Forgets the conversation under way (its node, lines and answers); the
/// voice of the last greeting stays.
void clear_conversation();

void reset_dialogue_state();

}  // namespace orveld
