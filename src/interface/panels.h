#pragma once
// The panels: dialogue, journal, character sheet, travel map; the side panel.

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

/// The answers offered, the first `dialogue_answer_count` of them.
extern std::array<DialogueLineEntry, kDialogueEntryCapacity> dialogue_answers;
extern int32_t dialogue_answer_count;

/// First journal entry shown.
extern int32_t journal_scroll;
/// The journal entries the journal painter met on its last drawing.
extern int32_t journal_entry_count;

/// draw_panel's number for the panel whose `open_panel` value is given.
constexpr int32_t panel_drawing_number(int32_t open_panel_value) { return open_panel_value - 1; }
/// draw_panel's number for the whole side panel.
inline constexpr int32_t kWholeSidePanel = -1;

/// Queues a panel (n >= 0 draws the panel whose `open_panel` value is n + 1)
/// or, with kWholeSidePanel, the whole side panel.
void draw_panel(int32_t panel);

void reset_panels();

}  // namespace orveld
