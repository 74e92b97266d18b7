#include "dialogue/conversation.h"

#include <string>

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): conversations; for now none opens.
int32_t start_conversation(int32_t character) {
  platform::log_call("start_conversation " + std::to_string(character));
  return 0;
}

// TODO(orveld): the node evaluation.
int32_t evaluate_dialogue_node() {
  platform::log_call("evaluate_dialogue_node");
  return 0;
}

// TODO(orveld): the action lists.
void run_action_list(int32_t list) { platform::log_call("run_action_list " + std::to_string(list)); }

// TODO(orveld): the answer step.
void choose_dialogue_answer(int32_t answer) {
  platform::log_call("choose_dialogue_answer " + std::to_string(answer));
}

}  // namespace orveld
