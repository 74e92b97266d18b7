/*
 * Holds the game's window handle, which reset sets to kNoWindow and the state digest records.
 */
#include "services/game_window.h"

#include "common/state_registry.h"

namespace orveld {

platform::WindowHandle main_window = platform::kNoWindow;

void reset_game_window() { main_window = platform::kNoWindow; }

namespace {

void digest_state(StateDigest& d) { d.add(main_window); }

const StateEntry kState{"game_window", reset_game_window, digest_state};

}  // namespace

}  // namespace orveld
