#pragma once
// The kinds of building a village can raise: what each is called, the
// building skill a builder needs, the map-object type that shows its first
// stage, and how long its stages take to build and to decay.

#include <array>
#include <cstddef>
#include <cstdint>

namespace orveld {

inline constexpr size_t kBuildingNameSize = 48;
inline constexpr int32_t kBuildingKindCount = 42;

struct BuildingKind {
  std::array<char, kBuildingNameSize> name;
  int16_t skill;         // the building skill a builder must reach
  int16_t picture_base;  // map-object type of stage 0; stage s shows type + s
  int16_t build_time;    // x 60 / workers: village steps per construction stage
  int16_t decay_time;    // village steps per stage of an idle site or an ageing building
};

extern const std::array<BuildingKind, kBuildingKindCount> building_kinds;

/// The row of a kind, or null for a kind outside the table (from a file).
const BuildingKind* find_building_kind(int32_t kind);

}  // namespace orveld
