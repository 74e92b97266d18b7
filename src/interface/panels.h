#pragma once
// The panels: dialogue, journal, character sheet, travel map; the side panel.

#include <cstdint>

namespace orveld {

/// First journal entry shown.
extern int32_t journal_scroll;

/// Queues a panel (n >= 0 opens panel n + 1) or, with -1, the whole side panel.
void draw_panel(int32_t panel);

void reset_panels();

}  // namespace orveld
