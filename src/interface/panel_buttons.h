#pragma once
// Interface state kept between ticks: the open panel, pending redraws and the
// side-panel buttons.

#include <cstdint>

namespace orveld {

/// The panel over the game view (`open_panel`).
enum Panel : int32_t {
  PANEL_NONE = 0,
  PANEL_DIALOGUE = 1,
  PANEL_JOURNAL = 2,
  PANEL_CHARACTER = 3,
  PANEL_MAP = 5,
  PANEL_TRADE = 7,
};

/// Bits of `redraw_flags`.
enum RedrawFlags : uint8_t {
  REDRAW_PANEL_BUTTONS = 0x01,
  REDRAW_REGION_MAP = 0x02,
  REDRAW_STRIP = 0x04,
  REDRAW_TRADE = 0x08,
};

extern int32_t open_panel;
/// 1: an open panel hides the world view, which is then not redrawn.
extern int32_t panel_hides_world;
extern uint8_t redraw_flags;
/// The character whose sheet, strip or trade goods are shown (number, 0 none).
extern int32_t selected_character;

/// Draws the side-panel buttons released.
void reset_panel_buttons();

void reset_panel_buttons_state();

}  // namespace orveld
