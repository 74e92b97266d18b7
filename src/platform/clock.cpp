/*
 * Forwards the clock and local-time queries to the installed back-end.
 */
#include "platform/clock.h"

#include "platform/backend.h"

namespace platform {

uint32_t time_get_time() { return backend().time_ms(); }
LocalTime get_local_time() { return backend().local_time(); }

}  // namespace platform
