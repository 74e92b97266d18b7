#include "dialogue/conversation.h"

#include "common/random.h"
#include "dialogue/dialogue_requests.h"
#include "dialogue/dialogue_state.h"
#include "dialogue/quest_lists.h"
#include "dialogue/quest_tables.h"
#include "economy/exchange.h"
#include "services/sound_effects.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

constexpr int32_t kNoNode = -1;
static_assert(kNoDialogue < kDialogueRootCount, "every dialogue id names a root");

bool holds(uint16_t condition_list) {
  return condition_list == kNoList || evaluate_condition_list(condition_list) == 1;
}

// The first candidate of the switch head whose condition holds; kNoNode
// when none does. Candidates past the table's end are none.
int32_t chosen_candidate(int32_t head) {
  const int32_t count = dialogue_records[static_cast<size_t>(head)].entry_count;
  for (int32_t i = 0; i < count; ++i) {
    const DialogueRecord* candidate = find_dialogue_record(head + i);
    if (candidate == nullptr) break;
    if (holds(candidate->condition_list)) return head + i;
  }
  return kNoNode;
}

// The text node that `node` leads to through its switch heads; kNoNode when
// a switch finds no way on or the chain runs too long.
int32_t resolve_switches(int32_t node) {
  for (int32_t hops = 0;; ++hops) {
    const DialogueRecord* record = find_dialogue_record(node);
    if (record == nullptr) return kNoNode;
    if (record->action_list != kSwitchHead) return node;
    if (hops == kMaxSwitchHops) return kNoNode;
    const int32_t chosen = chosen_candidate(node);
    if (chosen == kNoNode) return kNoNode;
    const uint16_t next = dialogue_records[static_cast<size_t>(chosen)].next_node;
    if (next == kDialogueStay || next == kDialogueEnd) return kNoNode;
    node = next;
  }
}

DialogueLineEntry entry_of(int32_t record, int32_t stay_node) {
  return {.record = record,
          .stay_node = stay_node,
          .text_number = dialogue_records[static_cast<size_t>(record)].text_number,
          .x0 = 0, .x1 = 0, .y0 = 0, .y1 = 0};
}

// The lines of the text node from record `first` on: the actions of those
// whose condition holds run, the first kDialogueEntryCapacity that speak
// are shown. The record after the lines.
int32_t collect_lines(int32_t first, int32_t count) {
  int32_t record = first;
  for (int32_t i = 0; i < count; ++i, ++record) {
    const DialogueRecord* line = find_dialogue_record(record);
    if (line == nullptr) break;
    if (!holds(line->condition_list)) continue;
    if (line->action_list != kNoList) run_action_list(line->action_list);
    if (line->text_number != kNoText && dialogue_line_count < kDialogueEntryCapacity)
      dialogue_lines[static_cast<size_t>(dialogue_line_count++)] = entry_of(record, 0);
  }
  return record;
}

// An unconditional answer is offered when it has a text; a conditional one
// when its condition holds, with a text or without. Once the panel's room
// is full, no more conditions are looked at.
void collect_answers(int32_t first, int32_t count) {
  for (int32_t i = 0; i < count && dialogue_answer_count < kDialogueEntryCapacity; ++i) {
    const DialogueRecord* answer = find_dialogue_record(first + i);
    if (answer == nullptr) break;
    const bool offered = answer->condition_list == kNoList ? answer->text_number != kNoText
                                                           : evaluate_condition_list(answer->condition_list) == 1;
    if (!offered) continue;
    const int32_t stay = answer->next_node == kDialogueStay ? dialogue_stay_node : 0;
    dialogue_answers[static_cast<size_t>(dialogue_answer_count++)] = entry_of(first + i, stay);
  }
}

// A person greets in one of four voices, never the last one's again; a
// creature in the voice of its kind.
int32_t greeting_voice(const CharacterRecord& c) {
  if (is_creature(c)) {
    switch (creature_letter(c)) {
      case KIND_CHILD: return SOUND_GREETING_CHILD;
      case KIND_WOMAN: return SOUND_GREETING_WOMAN;
      case KIND_WIZARD: return SOUND_GREETING_WIZARD;
      default: return SOUND_GREETING_CREATURE;
    }
  }
  int32_t voice = SOUND_GREETING + random_next() % 4;
  if (voice == last_greeting_voice) voice = voice == SOUND_GREETING_CREATURE - 1 ? SOUND_GREETING : voice + 1;
  last_greeting_voice = voice;
  return voice;
}

// Only a conversation whose panel is still open closes it: an action may
// have opened the trade screen instead. The interlocutor stays.
void end_conversation() {
  if (open_panel != PANEL_DIALOGUE) return;
  open_panel = PANEL_NONE;
  dialogue_requests |= DIALOGUE_REQUEST_STRIP;
}

}  // namespace

int32_t start_conversation(int32_t character) {
  if (character < 0 || character >= kCharacterCount) return 0;
  const CharacterRecord& c = characters[static_cast<size_t>(character)];
  selected_character = character_number(hero);
  dialogue_node = dialogue_stay_node = dialogue_roots[c.dialogue];
  interlocutor = character;
  const int32_t voice = greeting_voice(c);
  const int32_t offered = evaluate_dialogue_node();
  if (offered == 1) play_sound_effect(voice, 0, 0, 0);
  return offered;
}

int32_t evaluate_dialogue_node() {
  dialogue_line_count = dialogue_answer_count = 0;
  const int32_t node = resolve_switches(dialogue_node);
  if (node == kNoNode) return 0;
  dialogue_node = node;
  const DialogueRecord& text = dialogue_records[static_cast<size_t>(node)];
  const int32_t answers = collect_lines(node + 1, text.entry_count);
  collect_answers(answers, text.answer_count);
  if (dialogue_answer_count == 0) return 0;
  dialogue_stay_node = dialogue_node;
  return 1;
}

void choose_dialogue_answer(int32_t answer) {
  if (answer < 0 || answer >= dialogue_answer_count) return;
  const DialogueLineEntry chosen = dialogue_answers[static_cast<size_t>(answer)];
  const DialogueRecord* record = find_dialogue_record(chosen.record);
  if (record == nullptr) return;
  dialogue_node = chosen.record;
  if (record->action_list != kNoList) run_action_list(record->action_list);
  switch (record->next_node) {
    case kDialogueStay:
      dialogue_node = chosen.stay_node;
      break;
    case kDialogueEnd:
      end_conversation();
      return;
    default:
      dialogue_node = record->next_node;
      break;
  }
  if (evaluate_dialogue_node() == 1)
    dialogue_requests |= DIALOGUE_REQUEST_REDRAW;
  else
    end_conversation();
}

}  // namespace orveld
