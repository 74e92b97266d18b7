#pragma once
// The panel that lies open over the game view.

namespace orveld {

/// Values of `open_panel`.
enum Panel : int {
  PANEL_NONE = 0,  // the game view only
  PANEL_DIALOGUE = 1,
  PANEL_JOURNAL = 2,
  PANEL_CHARACTER = 3,  // the character sheet with the inventory strip
  PANEL_MAP = 5,  // the travel map
  PANEL_TRADE = 7,
};

}  // namespace orveld
