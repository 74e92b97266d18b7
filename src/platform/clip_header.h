#pragma once
// The main header of a clip file: a RIFF file of form "AVI " whose first
// chunk is the "hdrl" list, opened by the "avih" main header. The clip's
// length is its frame count times the time of one frame.

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

struct ClipHeader {
  uint32_t microseconds_per_frame = 0;
  uint32_t total_frames = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  /// The size the file claims for itself (the RIFF size plus its 8 bytes).
  uint64_t declared_size = 0;

  /// Playing time in milliseconds.
  uint64_t length_ms() const {
    return uint64_t{microseconds_per_frame} * total_frames / 1000;
  }
};

/// The header of the file's first bytes; nothing when they are not a clip.
std::optional<ClipHeader> read_clip_header(std::span<const uint8_t> bytes);

}  // namespace platform
