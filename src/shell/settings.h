#pragma once
// The settings file "ORVELD.CFG": the display mode and six options, seven
// little-endian 32-bit integers (28 bytes), no header.

#include <array>
#include <cstdint>
#include <span>

#include "services/options.h"

namespace orveld {

inline constexpr size_t kSettingsFieldCount = 7;
inline constexpr size_t kSettingsFileSize = kSettingsFieldCount * 4;

/// The seven fields in file order: display mode, additive flames, day and
/// night, night lights, music, shadows, sound effects.
using SettingsFields = std::array<int32_t, kSettingsFieldCount>;

/// The fields after reading a file's bytes over `previous`: a field the
/// file does not hold keeps its previous value, and a field cut off
/// partway takes only the bytes present (its low bytes). Bytes beyond the
/// seventh field are not read.
SettingsFields read_settings_fields(std::span<const uint8_t> bytes, SettingsFields previous);

/// Reads the file into the display mode number (`display_mode_index`) and
/// the options; a missing file gives every option on and 640 x 480, and a
/// mode other than 640 x 480 or 800 x 600 becomes 640 x 480.
void read_settings_file();
/// Writes the file with the display mode number of the layout in use and
/// the live options; a file that cannot be created is skipped silently.
void write_settings_file(int32_t display_mode);

}  // namespace orveld
