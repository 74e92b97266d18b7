/*
 * Scans one host directory for track files, matching names without regard to case, and keeps for
 * each track number the file whose extension comes earliest in kExtensions. A directory error ends
 * the scan, returning the tracks found so far.
 */
#include "platform/media/disc_tracks.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <string_view>

namespace platform::media {
namespace {

// The order here is the preference: rank 0 is chosen over rank 3.
constexpr std::array<std::string_view, 4> kExtensions = {".OGG", ".FLAC", ".WAV", ".MP3"};

// The track number of a file name, with the rank of its extension; 0 for
// a name that is no track.
std::pair<int32_t, size_t> track_of(const std::string& name) {
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // At least 8 characters guarantees the two digits at 5 and 6 and a non-empty extension. For
  // example, "track07.Ogg" becomes "TRACK07.OGG", which is track 7 with rank 0.
  if (upper.size() < 8 || upper.compare(0, 5, "TRACK") != 0 ||
      !std::isdigit(static_cast<unsigned char>(upper[5])) ||
      !std::isdigit(static_cast<unsigned char>(upper[6])))
    return {0, 0};
  const std::string_view extension = std::string_view(upper).substr(7);
  for (size_t rank = 0; rank < kExtensions.size(); ++rank)
    if (extension == kExtensions[rank]) return {(upper[5] - '0') * 10 + (upper[6] - '0'), rank};
  return {0, 0};
}

}  // namespace

DiscTracks find_disc_tracks(const std::string& host_directory) {
  DiscTracks tracks;
  std::map<int32_t, size_t> ranks;
  std::error_code error;
  for (std::filesystem::directory_iterator it(host_directory, error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const auto [number, rank] = track_of(it->path().filename().string());
    if (number == 0) continue;
    const auto known = ranks.find(number);
    // A file of equal or worse rank leaves the earlier choice in place; only a better extension
    // replaces it.
    if (known != ranks.end() && known->second <= rank) continue;
    ranks[number] = rank;
    // Both maps are updated together, so ranks always describes the file kept in tracks.
    tracks[number] = it->path().string();
  }
  return tracks;
}

}  // namespace platform::media
