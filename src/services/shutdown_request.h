#pragma once
// The one way every part of the game asks for the program to end.
//
// The request returns to its caller, which finishes its work; the window
// procedure acts on it at the next message. The game memory and the two
// resource files kept open stay valid until the window is destroyed, so a
// caller that goes on after its request never uses freed memory or closed
// files.

#include <cstdint>

namespace orveld {

/// A shutdown was requested and the window procedure has not yet acted on it.
extern int32_t quit_requested;
/// The message of the last request (code page 866; kept, never shown).
extern char fatal_message[256];
/// The code of the last request: kFatalCode for errors, 0 for an orderly end.
extern int32_t fatal_code;
/// The code every fatal error is requested with.
inline constexpr int32_t kFatalCode = 16;

/// Records the message and code, stops and closes the disc music, and asks
/// the window to close at the next message.
void request_shutdown(const char* message, int32_t code);

void reset_shutdown_request();

}  // namespace orveld
