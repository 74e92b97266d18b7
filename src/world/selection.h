#pragma once
// The selection: the characters (up to ten) that the player's orders go to,
// the inventory strip that follows them, and the panel and character shown
// (the rules too look at what the player has open).

#include <array>
#include <cstdint>

namespace orveld {

inline constexpr int kSelectionSize = 10;

/// The panel over the game view (`open_panel`).
enum Panel : int32_t {
  PANEL_NONE = 0,
  PANEL_DIALOGUE = 1,
  PANEL_JOURNAL = 2,
  PANEL_CHARACTER = 3,
  PANEL_MAP = 5,
  PANEL_TRADE = 7,
};

extern int32_t open_panel;
/// The character whose sheet, strip or trade goods are shown (number, 0 none).
extern int32_t selected_character;

/// Selected characters as indexes into `characters`, packed: the first
/// kNoCharacter entry ends the list. Entry 0 is the character whose buttons
/// the side panel shows.
extern std::array<int32_t, kSelectionSize> selection;

/// The character whose inventory strip is shown, as a character number
/// (index + 1); 0 when no strip is shown.
extern int32_t strip_character;
/// The strip that comes back when a panel closes (a number, 0 none).
extern int32_t remembered_strip_character;
/// The first backpack slot the strip shows.
extern int32_t strip_scroll;

/// The selected characters in list order: the entries before the first
/// empty one, each a valid index (an entry outside the table also ends the
/// list, so that a bad entry never indexes `characters`).
int32_t selection_length();

/// 1 when any of the ten entries refers to the character, also one lying
/// after an empty entry; else 0.
int32_t is_character_selected(int32_t character);

/// Takes the character's strip away when it is shown, then removes the
/// character's first entry from the list, closing the gap.
void deselect_character(int32_t character);

void reset_selection();

}  // namespace orveld
