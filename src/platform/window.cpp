/*
 * Keeps the registered classes in a map by name and the live windows in a map by handle, and
 * drives the backend's window through them. create_window finds the class, takes a fresh handle,
 * asks the backend and then sends WM_CREATE; destroy_window marks the window, sends its closing
 * messages, then erases it and closes the backend window.
 */
#include "platform/window.h"

#include <map>
#include <string>

#include "common/state_registry.h"
#include "platform/backend.h"

namespace platform {
namespace {

struct Window {
  WindowProc proc = nullptr;
  bool shown = false;
  bool being_destroyed = false;
};

std::map<std::string, WindowClass> g_classes;
std::map<WindowHandle, Window> g_windows;
WindowHandle g_next_handle = 1;

Window* find(WindowHandle window) {
  auto it = g_windows.find(window);
  return it == g_windows.end() ? nullptr : &it->second;
}

}  // namespace

bool register_window_class(const WindowClass& window_class) {
  if (!window_class.window_proc || window_class.class_name.empty()) return false;
  g_classes[std::string(window_class.class_name)] = window_class;
  return true;
}

WindowHandle create_window(uint32_t, std::string_view class_name, std::string_view title,
                           uint32_t, int32_t, int32_t, int32_t width, int32_t height) {
  auto cls = g_classes.find(std::string(class_name));
  if (cls == g_classes.end()) return kNoWindow;
  // The handle is taken before the backend is asked, so a refused window still uses up a number,
  // and reset_windows leaves the counter as it is.
  const WindowHandle handle = g_next_handle++;
  if (!backend().open_window(handle, title, width, height)) return kNoWindow;
  // Recorded before WM_CREATE is sent, so is_window and window_proc_of already find the window
  // while it handles that message.
  g_windows[handle] = Window{cls->second.window_proc};
  send_message(handle, WM_CREATE, 0, 0);
  return handle;
}

void show_window(WindowHandle window, int32_t show_flag) {
  Window* w = find(window);
  if (!w) return;
  w->shown = true;
  backend().show_window(show_flag);
}

bool destroy_window(WindowHandle window) {
  Window* w = find(window);
  if (!w || w->being_destroyed) return false;
  // Set before any message goes out, so a destroy_window from inside these messages returns false
  // instead of sending them a second time.
  w->being_destroyed = true;
  if (w->shown) send_message(window, WM_WINDOWPOSCHANGING, 0, 0);
  send_message(window, WM_DESTROY, 0, 0);
  g_windows.erase(window);
  backend().close_window();
  return true;
}

bool is_window(WindowHandle window) { return find(window) != nullptr; }

WindowProc window_proc_of(WindowHandle window) {
  const Window* w = find(window);
  return w ? w->proc : nullptr;
}

int32_t get_system_metrics(int32_t index) {
  switch (index) {
    case SM_CXSCREEN: return backend().screen_width();
    case SM_CYSCREEN: return backend().screen_height();
    default: return 0;
  }
}

void reset_windows() {
  g_classes.clear();
  g_windows.clear();
}

namespace {

void digest_state(orveld::StateDigest& d) {
  for (const auto& [name, window_class] : g_classes) d.add_string(name);
  d.add(g_windows.size());
  for (const auto& [handle, window] : g_windows) d.add_all(window.shown, window.being_destroyed);
}

const orveld::StateEntry kState{"windows", reset_windows, digest_state};

}  // namespace

}  // namespace platform
