#pragma once
// The side panel's commands that open and close panels or change the
// selection: gather, journal, character sheet, selecting a character.

#include <cstdint>

namespace orveld {

/// Selects a character: it replaces the selection, or with Shift joins it.
void select_character(int32_t character);

/// All to me: every living member after the hero follows him.
void order_party_gather();

/// Opens or closes the journal (only with no panel or the journal open).
void toggle_journal_panel();

/// Opens or closes the character sheet (only with no panel or the sheet open).
void toggle_character_panel();

}  // namespace orveld
