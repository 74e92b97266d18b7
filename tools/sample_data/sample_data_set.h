#pragma once
// The sample data set that ./play starts the game with, made up from
// scratch: every resource and picture file the game reads (a palette bank of
// colour ramps and the world's palettes, cursors, terrain tiles and
// decorations, the human figure with its equipment, a beast, a campfire,
// torches and huts, flames, tones for the sounds, glows for the lights, the
// menu, options, load, save, hero-creation and in-game interface pictures of
// both layouts) and the sample world (sample_world.h). The same bytes on
// every writing.

#include <filesystem>

namespace orveld::sample_data {

void write_sample_data_set(const std::filesystem::path& dir);

}  // namespace orveld::sample_data
