#pragma once
// How a chase mends its path when the target steps to a neighbour of the
// destination: by the direction from the old destination to the target's
// new cell (row) and the last step of the path (column), the new last step.

#include <array>
#include <cstdint>

#include "world/character_record.h"
#include "world/geometry.h"

namespace orveld {

inline constexpr uint8_t kChaseDropStep = 128;  // the last step is dropped
inline constexpr uint8_t kChaseNoMend = 255;    // the path cannot be mended

inline constexpr std::array<std::array<uint8_t, 8>, 8> chase_step_table = {{
    {255, 255, 255, 1, 128, 7, 255, 255},
    {255, 255, 255, 2, 3, 128, 7, 0},
    {255, 255, 255, 255, 255, 3, 128, 1},
    {1, 2, 255, 255, 255, 4, 5, 128},
    {128, 3, 255, 255, 255, 255, 255, 5},
    {7, 128, 3, 4, 255, 255, 255, 6},
    {255, 7, 128, 5, 255, 255, 255, 255},
    {255, 0, 1, 128, 5, 6, 255, 255},
}};

/// A walking chaser's target left the destination for `there`: the
/// destination follows it and the path's last step is turned, dropped or
/// kept. False, changing nothing, when the path cannot be mended: the target
/// is more than one cell from the destination, the path is empty or its last
/// step is no direction, or the table has no step.
bool mend_chase_path(CharacterRecord& chaser, Cell there);

}  // namespace orveld
