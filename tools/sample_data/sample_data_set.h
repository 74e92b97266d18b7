#pragma once
// The sample data set that ./play starts the game with: the minimal data set
// of the fixture kit, dressed up with made-up content: a palette bank of
// colour ramps, arrow and hand cursors, tones for the resident sounds, soft
// glows for the light maps, the menu, options, load and save screens and
// the in-game interface pictures of both layouts.

#include <filesystem>

namespace orveld::sample_data {

void write_sample_data_set(const std::filesystem::path& dir);

}  // namespace orveld::sample_data
