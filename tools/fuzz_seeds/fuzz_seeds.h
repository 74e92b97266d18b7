#pragma once
// Seed inputs for the fuzz targets: a few valid inputs per target, written
// from the fixture kit's files at build time, so that each target starts
// past the headers instead of from nothing.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace orveld::fuzz {

using SeedInputs = std::vector<std::vector<uint8_t>>;

/// The seeds of every target, by the target's name (its file under fuzz/).
std::map<std::string, SeedInputs> fuzz_seeds();

/// Writes them as DIR/<target>/seed-<n>; throws when a file cannot be written.
void write_fuzz_seeds(const std::filesystem::path& dir);

}  // namespace orveld::fuzz
