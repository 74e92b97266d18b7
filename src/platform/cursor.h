#pragma once
// The system mouse cursor. The game draws its own cursor and hides this one.
//
// As on the system, showing and hiding are counted: the cursor is shown
// while the count is 0 or more. Setting no cursor shape hides it over the
// window whatever the count.

#include <cstdint>

namespace platform {

/// Raises (show) or lowers (hide) the display count and returns it.
int32_t show_cursor(bool show);
/// Takes the cursor's shape away over the game window.
void set_no_cursor();
/// True when the system cursor is seen over the window.
bool system_cursor_visible();
/// Count 0, arrow shape (tests).
void reset_cursor();

}  // namespace platform
