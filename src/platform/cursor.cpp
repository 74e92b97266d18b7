/*
 * Tracks the system cursor's display count and shape flag, and sends the resulting visibility to
 * the back-end after every change.
 */
#include "platform/cursor.h"

#include "common/state_registry.h"
#include "platform/backend.h"

namespace platform {
namespace {
int32_t g_display_count = 0;
bool g_no_shape = false;

void tell_backend() { backend().set_cursor_visible(system_cursor_visible()); }
}  // namespace

int32_t show_cursor(bool show) {
  g_display_count += show ? 1 : -1;
  tell_backend();
  return g_display_count;
}

void set_no_cursor() {
  g_no_shape = true;
  tell_backend();
}

// One hide from 0 gives -1 and hides it; the next show brings 0 back, unless set_no_cursor ran.
bool system_cursor_visible() { return g_display_count >= 0 && !g_no_shape; }

void reset_cursor() {
  g_display_count = 0;
  g_no_shape = false;
}

namespace {

void digest_state(orveld::StateDigest& d) {
  d.add_all(g_display_count, g_no_shape);
}

const orveld::StateEntry kState{"system_cursor", reset_cursor, digest_state};

}  // namespace

}  // namespace platform
