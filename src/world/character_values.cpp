#include "world/character_values.h"

namespace orveld {

// TODO(orveld): rank from the class's charisma thresholds. Until then every
// character has the lowest rank.
int32_t compute_charisma_rank(const CharacterRecord&) { return 1; }

}  // namespace orveld
