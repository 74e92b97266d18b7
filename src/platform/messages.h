#pragma once
// Window messages, shaped after the system's message queue.
//
// Messages and virtual-key codes keep their Windows numbers, so the game's
// window procedure reads like the one it was written as. One thread posts,
// peeks, waits for and dispatches messages; sending calls the window
// procedure at once.

#include <cstdint>

namespace platform {

using WindowHandle = uint32_t;  // 0 = no window
inline constexpr WindowHandle kNoWindow = 0;

/// A window procedure: (window, message, wparam, lparam) -> result.
using WindowProc = int32_t (*)(WindowHandle, uint32_t, uint32_t, int32_t);

struct Message {
  WindowHandle window = kNoWindow;
  uint32_t message = 0;
  uint32_t wparam = 0;
  int32_t lparam = 0;
};

// Message numbers.
inline constexpr uint32_t WM_CREATE = 0x0001;
inline constexpr uint32_t WM_DESTROY = 0x0002;
inline constexpr uint32_t WM_PAINT = 0x000F;
inline constexpr uint32_t WM_CLOSE = 0x0010;
inline constexpr uint32_t WM_QUIT = 0x0012;
inline constexpr uint32_t WM_ACTIVATEAPP = 0x001C;
inline constexpr uint32_t WM_SETCURSOR = 0x0020;
inline constexpr uint32_t WM_WINDOWPOSCHANGING = 0x0046;
inline constexpr uint32_t WM_KEYDOWN = 0x0100;
inline constexpr uint32_t WM_KEYUP = 0x0101;
inline constexpr uint32_t WM_MOUSEMOVE = 0x0200;
inline constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
inline constexpr uint32_t WM_LBUTTONUP = 0x0202;
inline constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
inline constexpr uint32_t WM_RBUTTONUP = 0x0205;
inline constexpr uint32_t MM_MCINOTIFY = 0x03B9;
inline constexpr uint32_t WM_USER = 0x0400;

// wparam of MM_MCINOTIFY.
inline constexpr uint32_t MCI_NOTIFY_SUCCESSFUL = 1;
inline constexpr uint32_t MCI_NOTIFY_SUPERSEDED = 2;
inline constexpr uint32_t MCI_NOTIFY_ABORTED = 4;
inline constexpr uint32_t MCI_NOTIFY_FAILURE = 8;

// Virtual-key codes (letters and digits are their capital ASCII codes).
inline constexpr uint32_t VK_BACK = 0x08;
inline constexpr uint32_t VK_TAB = 0x09;
inline constexpr uint32_t VK_RETURN = 0x0D;
inline constexpr uint32_t VK_SHIFT = 0x10;
inline constexpr uint32_t VK_CONTROL = 0x11;
inline constexpr uint32_t VK_MENU = 0x12;
inline constexpr uint32_t VK_ESCAPE = 0x1B;
inline constexpr uint32_t VK_SPACE = 0x20;
inline constexpr uint32_t VK_PRIOR = 0x21;
inline constexpr uint32_t VK_NEXT = 0x22;
inline constexpr uint32_t VK_END = 0x23;
inline constexpr uint32_t VK_HOME = 0x24;
inline constexpr uint32_t VK_LEFT = 0x25;
inline constexpr uint32_t VK_UP = 0x26;
inline constexpr uint32_t VK_RIGHT = 0x27;
inline constexpr uint32_t VK_DOWN = 0x28;
inline constexpr uint32_t VK_ADD = 0x6B;
inline constexpr uint32_t VK_SUBTRACT = 0x6D;
inline constexpr uint32_t VK_F1 = 0x70;
inline constexpr uint32_t VK_OEM_3 = 0xC0;  // the backquote key

/// lparam of the mouse messages: x in the low 16 bits, y in the high 16 bits.
constexpr int32_t make_point_lparam(int32_t x, int32_t y) {
  return static_cast<int32_t>((static_cast<uint32_t>(x) & 0xFFFF) |
                              ((static_cast<uint32_t>(y) & 0xFFFF) << 16));
}

/// Appends a message to the queue; false when the window does not exist.
bool post_message(WindowHandle window, uint32_t message, uint32_t wparam, int32_t lparam);
/// Queues WM_QUIT with the exit code as its wparam.
void post_quit_message(int32_t exit_code);
/// Takes the first queued message, after letting the back-end post what
/// has arrived; false when the queue is empty.
bool peek_message(Message& out);
/// Waits for a message: 1 for a message, 0 for WM_QUIT, -1 when the
/// back-end reports that no message can ever arrive (headless runs only).
int32_t get_message(Message& out);
/// Hands a message to its window's procedure; 0 when the window is gone.
int32_t dispatch_message(const Message& message);
/// Calls the window's procedure at once; 0 when the window is gone.
int32_t send_message(WindowHandle window, uint32_t message, uint32_t wparam, int32_t lparam);
/// The system's default handling: a close request destroys the window.
int32_t default_window_proc(WindowHandle window, uint32_t message, uint32_t wparam,
                            int32_t lparam);

/// Number of queued messages (tests).
int queued_message_count();
/// Empties the queue (tests).
void reset_message_queue();

}  // namespace platform
