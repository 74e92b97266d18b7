#pragma once
// The drive-type query that finds the game disc.

#include <cstdint>
#include <string_view>

namespace platform {

inline constexpr uint32_t DRIVE_NO_ROOT_DIR = 1;
inline constexpr uint32_t DRIVE_CDROM = 5;

/// The type of the drive whose root is given as "X:\".
uint32_t get_drive_type(std::string_view root);

}  // namespace platform
