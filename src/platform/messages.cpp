/*
 * Messages posted by the game, and by the back-end while it pumps events, wait in one deque; peek
 * and get take them from the front in order. Dispatch and send skip the queue and call the
 * procedure found for the window at that moment. The registry's reset empties the queue, and its
 * digest covers every queued message in order.
 */
#include "platform/messages.h"

#include <deque>

#include "common/state_registry.h"
#include "platform/backend.h"
#include "platform/window.h"

namespace platform {
namespace {

std::deque<Message> g_queue;

bool take_first(Message& out) {
  if (g_queue.empty()) return false;
  out = g_queue.front();
  g_queue.pop_front();
  return true;
}

}  // namespace

bool post_message(WindowHandle window, uint32_t message, uint32_t wparam, int32_t lparam) {
  if (!is_window(window)) return false;
  g_queue.push_back({window, message, wparam, lparam});
  return true;
}

void post_quit_message(int32_t exit_code) {
  // The cast keeps the code's bits, so an exit code of -1 travels as 0xFFFFFFFF.
  g_queue.push_back({kNoWindow, WM_QUIT, static_cast<uint32_t>(exit_code), 0});
}

bool peek_message(Message& out) {
  backend().pump_events();
  return take_first(out);
}

int32_t get_message(Message& out) {
  backend().pump_events();
  // Events already waiting are pumped before blocking, and the loop repeats because a wake-up need
  // not post anything.
  while (g_queue.empty()) {
    if (!backend().wait_for_events()) return -1;
    backend().pump_events();
  }
  take_first(out);
  // WM_QUIT is still removed from the queue and copied out; only the result differs.
  return out.message == WM_QUIT ? 0 : 1;
}

int32_t dispatch_message(const Message& message) {
  return send_message(message.window, message.message, message.wparam, message.lparam);
}

int32_t send_message(WindowHandle window, uint32_t message, uint32_t wparam, int32_t lparam) {
  const WindowProc proc = window_proc_of(window);
  // A window the registry no longer knows has no procedure, so the message is dropped and 0 comes
  // back.
  return proc ? proc(window, message, wparam, lparam) : 0;
}

int32_t default_window_proc(WindowHandle window, uint32_t message, uint32_t, int32_t) {
  if (message == WM_CLOSE) destroy_window(window);
  return 0;
}

int queued_message_count() { return static_cast<int>(g_queue.size()); }
void reset_message_queue() { g_queue.clear(); }

namespace {

void digest_state(orveld::StateDigest& d) {
  d.add(g_queue.size());
  for (const Message& m : g_queue) d.add_all(m.window, m.message, m.wparam, m.lparam);
}

const orveld::StateEntry kState{"message_queue", reset_message_queue, digest_state};

}  // namespace

}  // namespace platform
