#pragma once
// The panels: dialogue, journal, character sheet, travel map; the side panel.

#include <cstdint>

#include "dialogue/dialogue_state.h"

namespace orveld {

/// First journal entry shown.
extern int32_t journal_scroll;
/// The journal entries the journal painter met on its last drawing.
extern int32_t journal_entry_count;

/// draw_panel's number for the panel whose `open_panel` value is given.
constexpr int32_t panel_drawing_number(int32_t open_panel_value) { return open_panel_value - 1; }
/// draw_panel's number for the whole side panel.
inline constexpr int32_t kWholeSidePanel = -1;

/// Opens and queues a panel (n >= 0 draws the panel whose `open_panel` value
/// is n + 1: the dialogue, the journal, the character sheet or the travel
/// map; any other number does nothing) or, with kWholeSidePanel, the whole
/// side panel.
void draw_panel(int32_t panel);

void reset_panels();

}  // namespace orveld
