#pragma once
// The parts of the right click, by the zone under the cursor.

#include <cstdint>

namespace orveld {

/// On the play area with no panel open: walk, talk, select or attack.
void right_click_world();

/// On a portrait: talk to the member with Ctrl, else drop it from the selection.
void right_click_portrait(int32_t position);

/// Opens a conversation with the character (an index) over a hidden strip;
/// a trade that its first lines opened is drawn before the dialogue panel.
void talk_to(int32_t character);

/// On a strip slot: put on, or use, the item lying there.
void right_click_strip_slot();

}  // namespace orveld
