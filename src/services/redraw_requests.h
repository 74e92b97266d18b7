#pragma once
// Redraws that any part of the game may ask for and the interface carries
// out later in the same tick (`redraw_flags`).

#include <cstdint>

namespace orveld {

/// Bits of `redraw_flags`.
enum RedrawFlags : uint8_t {
  REDRAW_PANEL_BUTTONS = 0x01,
  REDRAW_REGION_MAP = 0x02,
  REDRAW_STRIP = 0x04,
  REDRAW_TRADE = 0x08,
  REDRAW_TRAVEL_MAP = 0x10,  // a map became known: the travel map, when open
  REDRAW_WEAPONS_BUTTON = 0x20,  // the hero struck back: its weapons button shows pressed
};

extern uint8_t redraw_flags;

void reset_redraw_requests();

}  // namespace orveld
