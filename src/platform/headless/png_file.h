#pragma once
// Writes a 16-bit surface to a PNG file, for looking at frames of headless runs.

#include <cstdint>
#include <string>

namespace platform {

/// Writes width x height pixels (rows width pixels apart) in 5-6-5 (or 5-5-5
/// when green_bits is 5) as an 8-bit RGB PNG; false when the file cannot be
/// written or the build has no PNG library.
bool write_png_file(const std::string& path, const uint16_t* pixels, int32_t width,
                    int32_t height, int green_bits = 6);

}  // namespace platform
