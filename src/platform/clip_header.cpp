#include "platform/clip_header.h"

#include <cstring>

#include "common/byte_io.h"

namespace platform {
namespace {

constexpr uint32_t kMainHeaderSize = 56;

bool tag(orveld::ByteReader& in, const char (&expected)[5]) {
  char got[4];
  return in.bytes(got, 4) && std::memcmp(got, expected, 4) == 0;
}

}  // namespace

std::optional<ClipHeader> read_clip_header(std::span<const uint8_t> bytes) {
  orveld::ByteReader in(bytes);
  if (!tag(in, "RIFF")) return std::nullopt;
  const uint32_t riff_size = in.u32();
  if (!tag(in, "AVI ") || !tag(in, "LIST")) return std::nullopt;
  const uint32_t list_size = in.u32();
  if (!tag(in, "hdrl") || !tag(in, "avih")) return std::nullopt;
  const uint32_t main_size = in.u32();
  // The list must hold its name and the whole main header, and lie in the file.
  if (main_size < kMainHeaderSize || list_size < 4 + 8 + uint64_t{main_size} ||
      uint64_t{riff_size} < 4 + 8 + uint64_t{list_size})
    return std::nullopt;
  ClipHeader header;
  header.microseconds_per_frame = in.u32();
  in.skip(12);  // the byte rate, padding and flags
  header.total_frames = in.u32();
  in.skip(8);  // initial frames, streams
  in.skip(4);  // suggested buffer size
  header.width = in.u32();
  header.height = in.u32();
  in.skip(16);  // reserved: the main header is there whole
  if (!in.ok()) return std::nullopt;
  header.declared_size = uint64_t{riff_size} + 8;
  return header;
}

}  // namespace platform
