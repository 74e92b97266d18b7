#include "graphics/ambient_light.h"

namespace orveld {

// TODO(orveld): the day phases, the clear sky and the cave light.
int32_t compute_ambient_light() { return 0; }

}  // namespace orveld
