#pragma once
// The map-object type that shows a building of a village in its stage.

#include <cstdint>

namespace orveld {

inline constexpr int32_t kBuildingKindCount = 42;
inline constexpr int32_t kNoBuildingLook = -1;

/// The map-object type of stage 0 of a building kind (stage s shows that
/// type + s); kNoBuildingLook when the kind has no look.
int32_t building_picture_base(int32_t kind);

}  // namespace orveld
