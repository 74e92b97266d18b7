#pragma once
// The game's one window: the target of the tick message, and of the notices
// of the disc music and of the clip player.

#include "platform/messages.h"

namespace orveld {

extern platform::WindowHandle main_window;

void reset_game_window();

}  // namespace orveld
