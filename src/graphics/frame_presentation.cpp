#include "graphics/frame_presentation.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the frame presentation.
void present_frame() { platform::log_call("present_frame"); }

}  // namespace orveld
