#include "data/screen_pictures.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the picture and palette of the slot once the pictures load.
InterfaceImage interface_image(int32_t) { return {}; }

// TODO(orveld): read the interface picture file.
int32_t load_interface_images() {
  platform::log_call("load_interface_images");
  return 1;
}

}  // namespace orveld
