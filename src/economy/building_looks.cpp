#include "economy/building_looks.h"

#include <string>

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the building kinds table; until then no building changes
// the look its map object has in the map file.
int32_t building_picture_base(int32_t kind) {
  platform::log_call("building_picture_base " + std::to_string(kind));
  return kNoBuildingLook;
}

}  // namespace orveld
