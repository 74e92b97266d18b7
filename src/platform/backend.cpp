/*
 * Holds the single installed back-end pointer; backend() prints a message on standard error and
 * aborts until set_backend has installed one.
 */
#include "platform/backend.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {
Backend* g_backend = nullptr;
}

void set_backend(Backend* backend) { g_backend = backend; }

Backend& backend() {
  if (!g_backend) {
    std::fputs("orveld: no platform back-end installed\n", stderr);
    std::abort();
  }
  return *g_backend;
}

}  // namespace platform
