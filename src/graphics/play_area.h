#pragma once
// The play area: the part of the screen where the world view is drawn.

#include <cstdint>

namespace orveld {

/// Screen position of the play area's top-left corner; a character's drawn
/// position includes it.
extern int32_t view_left;
extern int32_t view_top;

void reset_play_area_state();

}  // namespace orveld
