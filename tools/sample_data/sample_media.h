#pragma once
// The sample data set's clips and music: the start-up clip, a sun rising
// over the sea; the victory's and the game over's clips; and three short
// tunes as the disc's audio tracks 2 to 4.

#include <filesystem>

namespace orveld::sample_data {

void write_sample_media(const std::filesystem::path& dir);

}  // namespace orveld::sample_data
