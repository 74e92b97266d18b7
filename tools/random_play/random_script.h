#pragma once
// Random input for the headless runner, drawn from a seed: the main menu's
// New game and a hero made as the sample world's run makes one, then a
// player gone wild until the run's end. The pointer goes anywhere on the
// screen, both buttons click and drag, every key of the game view's table is
// pressed (with its Shift and Ctrl forms) beside keys the game ignores, the
// screen's edges scroll the view, and the game loses and regains the focus;
// now and then the opening's clicks come again, so that a dead hero's
// player starts a new game rather than wander the menus for the rest of the run.
// The one place the pointer never goes is the main menu's Exit, which would
// only end the run early. The opening's clicks and the pointer's range are
// those of the run's display layout.

#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "random_play/play_layout.h"

namespace orveld::random_play {

/// The script of `seed` for a run of `ticks` ticks in `layout`; the same
/// seed and layout always give the same text.
std::string random_script(uint32_t seed, uint32_t ticks, Layout layout);

/// The time of day the run of `seed` starts at (which seeds the game's own
/// random generator).
platform::LocalTime start_time(uint32_t seed);

/// start_time as orveld-headless takes it: "HH:MM:SS.cc".
std::string start_time_text(uint32_t seed);

}  // namespace orveld::random_play
