#pragma once
// The interface hit test: which zone of the interface lies under the cursor.

#include <cstdint>
#include <span>

#include "interface/hotspot_codes.h"
#include "interface/panel_buttons.h"
#include "interface/panels.h"

namespace orveld {

/// The state the hit test reads, gathered by its caller: the cursor, the
/// display layout, the open panel, the play area and the inventory strip, the
/// party's size, the dialogue's answer boxes and the visited maps.
struct HitTestInputs {
  int32_t mouse_x = 0, mouse_y = 0;
  int layout = 0;  // display_mode_index: 0 = 640 x 480, 1 = 800 x 600
  Panel open_panel = PANEL_NONE;
  int32_t view_left = 0, view_top = 0, view_bottom = 0;
  bool strip_shown = false;  // strip_character is nonzero
  int32_t strip_first_slot_x = 0, strip_top = 0, strip_slot_width = 0, strip_arrow_width = 0;
  int party_member_count = 0;
  std::span<const DialogueLineEntry> answers;  // their boxes exclude the edges
  std::span<const uint8_t> visited_maps;  // byte m - 1 nonzero when map m is known
};

/// The hit test's inputs as the game holds them now.
HitTestInputs current_hit_test_inputs();

/// The hotspot code under the cursor (see hotspot_codes.h); changes nothing.
int32_t hit_test_interface(const HitTestInputs& inputs);

/// The hotspot code under the game's cursor, in the game's present state.
int32_t hit_test_interface();

}  // namespace orveld
