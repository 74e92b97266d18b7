#pragma once
// The game's one window: class registration, creation and destruction.
//
// Destroying a shown window first delivers the notice that it is being
// hidden (WM_WINDOWPOSCHANGING), as the system does, then WM_DESTROY,
// exactly once. A destroy called again while the window is being destroyed
// does nothing, so a window procedure may destroy its own window from inside
// the destruction.

#include <cstdint>
#include <string_view>

#include "platform/messages.h"

namespace platform {

inline constexpr uint32_t CS_VREDRAW = 0x0001;
inline constexpr uint32_t CS_HREDRAW = 0x0002;
inline constexpr uint32_t WS_POPUP = 0x80000000u;
inline constexpr uint32_t WS_EX_TOPMOST = 0x00000008;
inline constexpr int32_t SM_CXSCREEN = 0;
inline constexpr int32_t SM_CYSCREEN = 1;
inline constexpr int32_t SW_SHOWNORMAL = 1;

/// A window class. The cursor is always the system arrow and the background
/// black; the icon names a resource of the program.
struct WindowClass {
  uint32_t style = 0;
  WindowProc window_proc = nullptr;
  std::string_view icon_name;
  std::string_view class_name;
};

/// Registers a class (a class of the same name is replaced).
bool register_window_class(const WindowClass& window_class);
/// Creates a window of a registered class and sends it WM_CREATE;
/// kNoWindow when the class is unknown or the system refuses the window.
WindowHandle create_window(uint32_t ex_style, std::string_view class_name,
                           std::string_view title, uint32_t style, int32_t x, int32_t y,
                           int32_t width, int32_t height);
/// Shows the window and gives it the keyboard focus.
void show_window(WindowHandle window, int32_t show_flag);
/// Destroys the window (see above); false when it does not exist or is
/// already being destroyed.
bool destroy_window(WindowHandle window);
/// True while the window exists.
bool is_window(WindowHandle window);
/// The window procedure of a window, or nullptr.
WindowProc window_proc_of(WindowHandle window);
/// SM_CXSCREEN, SM_CYSCREEN: the size of the screen.
int32_t get_system_metrics(int32_t index);

/// Forgets every class and window (tests).
void reset_windows();

}  // namespace platform
