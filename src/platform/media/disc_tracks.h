#pragma once
// The audio tracks of the game's disc, ripped to files in one directory:
// TRACKnn with the extension .ogg, .flac, .wav or .mp3 (nn the track
// number, two digits, 01 to 99; names and extensions in any case). A track
// with several files takes the first extension of that list.

#include <cstdint>
#include <map>
#include <string>

namespace platform::media {

/// Track numbers and the host paths of their files.
using DiscTracks = std::map<int32_t, std::string>;

/// The track files in a host directory; none when it is missing.
DiscTracks find_disc_tracks(const std::string& host_directory);

}  // namespace platform::media
