#include "interface/panels.h"

#include <string>

#include "platform/call_log.h"

namespace orveld {

std::array<DialogueLineEntry, kDialogueEntryCapacity> dialogue_answers{};
int32_t dialogue_answer_count = 0;
int32_t journal_scroll = 0;

// TODO(orveld): the panel painters.
void draw_panel(int32_t panel) { platform::log_call("draw_panel " + std::to_string(panel)); }

void reset_panels() {
  dialogue_answers.fill({});
  dialogue_answer_count = 0;
  journal_scroll = 0;
}

}  // namespace orveld
