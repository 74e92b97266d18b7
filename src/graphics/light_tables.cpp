#include "graphics/light_tables.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the tables of the day-and-night light; for now nothing is built.
void build_light_tables() { platform::log_call("build_light_tables"); }

}  // namespace orveld
