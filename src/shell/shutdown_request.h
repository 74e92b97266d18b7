#pragma once
// The one way every part of the game asks for the program to end.

#include <cstdint>

namespace orveld {

/// Records the message and code and asks the window to close at the next
/// message; returns to its caller, which finishes its work.
void request_shutdown(const char* message, int32_t code);

}  // namespace orveld
