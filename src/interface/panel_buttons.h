#pragma once
// Interface state kept between ticks: the open panel, the held item and the
// side-panel buttons.

#include <array>
#include <cstdint>

#include "services/redraw_requests.h"
#include "world/selection.h"  // open_panel, selected_character

namespace orveld {

/// 1: an open panel hides the world view, which is then not redrawn.
extern int32_t panel_hides_world;

/// `selected_character` as an index into `characters`; kNoCharacter for none
/// or a number outside the table.
int32_t selected_character_index();

inline constexpr int kPanelButtons = 7;
/// Bit 7 of a button's state: drawn pressed.
inline constexpr uint8_t kButtonPressed = 0x80;

/// The interface picture of each side-panel button, with kButtonPressed.
extern std::array<uint8_t, kPanelButtons> panel_button_states;

/// Shows button 0..6 pressed with `picture` and draws the buttons; the
/// game tick draws them released again after the tick that pressed none.
void press_panel_button(int32_t button, uint8_t picture);

/// Draws the side-panel buttons released, the weapon and draw buttons as the
/// shown character has them: the sheet's character while the sheet is open,
/// else the first selected one, else the hero.
void reset_panel_buttons();

void reset_panel_buttons_state();

}  // namespace orveld
