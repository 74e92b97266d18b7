#pragma once
// The game window's procedure.

#include <cstdint>

#include "platform/messages.h"

namespace orveld {

/// Handles one message of the game window. A pending shutdown request is
/// acted on first, whatever the message: the request is cleared, the loop
/// told to stop and the window destroyed, and the message itself is dropped.
int32_t handle_window_message(platform::WindowHandle window, uint32_t message, uint32_t wparam,
                              int32_t lparam);

}  // namespace orveld
