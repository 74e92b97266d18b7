/*
 * Defines the state of the conversation under way and registers it as "dialogue_state". A registry
 * reset then calls reset_dialogue_state, and a digest covers every variable, last_greeting_voice
 * included.
 */
#include "dialogue/dialogue_state.h"

#include "common/state_registry.h"

namespace orveld {

int32_t dialogue_node = 0;
int32_t dialogue_stay_node = 0;
std::array<DialogueLineEntry, kDialogueEntryCapacity> dialogue_lines{};
int32_t dialogue_line_count = 0;
std::array<DialogueLineEntry, kDialogueEntryCapacity> dialogue_answers{};
int32_t dialogue_answer_count = 0;
int32_t last_greeting_voice = 0;

void clear_conversation() {
  dialogue_node = 0;
  dialogue_stay_node = 0;
  dialogue_lines.fill({});
  dialogue_line_count = 0;
  dialogue_answers.fill({});
  dialogue_answer_count = 0;
}

void reset_dialogue_state() {
  clear_conversation();
  // Only the full reset forgets the last voice; clear_conversation keeps it, so greeting_voice can
  // avoid repeating a voice from one conversation to the next.
  last_greeting_voice = 0;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(dialogue_node, dialogue_stay_node, dialogue_lines, dialogue_line_count, dialogue_answers,
            dialogue_answer_count, last_greeting_voice);
}

const StateEntry kState{"dialogue_state", reset_dialogue_state, digest_state};

}  // namespace

}  // namespace orveld
