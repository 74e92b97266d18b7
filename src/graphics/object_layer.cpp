#include "graphics/object_layer.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): shadows, depth order, characters with equipment, flames and the hover test.
void draw_object_layer(uint16_t*) { platform::log_call("draw_object_layer"); }

}  // namespace orveld
