#include "data/game_memory.h"

namespace orveld {

// TODO(orveld): the game memory block and its pool.
int32_t allocate_game_memory(int32_t, int32_t) { return 0; }

// TODO(orveld): the game memory block and its pool.
void free_game_memory() {}

}  // namespace orveld
