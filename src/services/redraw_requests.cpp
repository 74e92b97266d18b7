#include "services/redraw_requests.h"

namespace orveld {

uint8_t redraw_flags = 0;

void reset_redraw_requests() { redraw_flags = 0; }

}  // namespace orveld
