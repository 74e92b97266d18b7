#pragma once
// The hero-creation screen's painter: the screen picture over its backdrop,
// the people buttons, the marks of the choices, the values, the buttons and
// the hero's figure, queued from the hero record as the screen keeps it.

#include <cstdint>

#include "interface/button_rects.h"

namespace orveld {

/// What the painter places where (x0, y0 of each entry; entry 3's size
/// centres the marks; entry 23 is the help text's rectangle). 33 entries and
/// the list's end.
extern const ButtonRect hero_creation_positions[34];

/// Entries of hero_creation_positions.
inline constexpr int32_t kHeroCreationHelpEntry = 23;

/// The interface picture slots of the hero-creation file.
enum HeroCreationImage : int32_t {
  IMAGE_NEW_HERO_SCREEN = 499,
  IMAGE_NEW_HERO_BACKDROP = 500,
  IMAGE_NEW_HERO_MARK = 501,
  IMAGE_NEW_HERO_PEOPLE = 502,  // + 2 x people button, + 1 when not chosen
  IMAGE_NEW_HERO_BACK = 508,    // + 1 pressed
  IMAGE_NEW_HERO_START = 510,   // + 1 pressed
};

/// Which button shows pressed.
enum HeroCreationPressed : int32_t {
  NEW_HERO_BACK_PRESSED = -1,
  NEW_HERO_NOTHING_PRESSED = 0,
  NEW_HERO_START_PRESSED = 1,
};

/// Queues the whole screen for the hero (`hero`) in the current layout.
void draw_hero_creation_screen(int32_t pressed);

}  // namespace orveld
