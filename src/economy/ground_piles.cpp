#include "economy/ground_piles.h"

namespace orveld {

// TODO(orveld): the picture of a single item from its kind table. Until then
// every pile shows the heap picture (slot 163).
uint16_t get_pile_image(const GroundPileRecord&) { return 163; }

}  // namespace orveld
