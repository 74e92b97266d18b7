#include "interface/panels.h"

#include <string>

#include "common/state_registry.h"
#include "interface/side_panel.h"
#include "platform/call_log.h"

namespace orveld {

std::array<DialogueLineEntry, kDialogueEntryCapacity> dialogue_answers{};
int32_t dialogue_answer_count = 0;
int32_t journal_scroll = 0;
int32_t journal_entry_count = 0;

void draw_panel(int32_t panel) {
  if (panel == kWholeSidePanel) {
    draw_side_panel();
    return;
  }
  // TODO(orveld): the panel painters.
  platform::log_call("draw_panel " + std::to_string(panel));
}

void reset_panels() {
  dialogue_answers.fill({});
  dialogue_answer_count = 0;
  journal_scroll = 0;
  journal_entry_count = 0;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(dialogue_answers, dialogue_answer_count, journal_scroll, journal_entry_count);
}

const StateEntry kState{"panels", reset_panels, digest_state};

}  // namespace

}  // namespace orveld
