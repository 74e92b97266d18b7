#include "data/flame_sprites.h"

#include <cstring>
#include <vector>

#include "common/byte_io.h"
#include "common/cp866.h"
#include "platform/files.h"
#include "shell/shutdown_request.h"

namespace orveld {

std::array<uint8_t*, kFlameSpriteCount> flame_sprites{};

namespace {

constexpr auto kNoFlamesFile = u8"No file FLAMES.RES"_cp866;
constexpr int32_t kFatalCode = 16;

struct FlameEntry {
  size_t file_offset;  // of the picture bytes
  uint32_t size;
};

/// The entries of a flame file, or an empty list when one of them runs past
/// the file or the pictures together overflow the flame block.
std::vector<FlameEntry> parse_flame_entries(std::span<const uint8_t> bytes) {
  std::vector<FlameEntry> entries;
  ByteReader in(bytes);
  size_t block_used = 0;
  for (int i = 0; i < kFlameSpriteCount; ++i) {
    in.i32();  // ignored
    const int32_t size = in.i32();
    if (!in.ok() || size < 0 || static_cast<size_t>(size) > in.remaining()) return {};
    block_used += static_cast<size_t>(size);
    if (block_used > static_cast<size_t>(kFlameBlockSize)) return {};
    entries.push_back({in.position(), static_cast<uint32_t>(size)});
    in.skip(static_cast<size_t>(size));
  }
  return entries;
}

// TODO(orveld): turn the picture into its additive form when the additive
// flames option is set, else convert it to 5-6-5 with 16-bit colour. Until
// the pixel formats are merged the picture stays as read (right for 15-bit
// colour without additive flames).
void prepare_flame_picture(uint8_t*, uint32_t) {}

}  // namespace

bool apply_flame_file(std::span<const uint8_t> bytes) {
  if (flame_sprites[0] == nullptr) return false;
  const std::vector<FlameEntry> entries = parse_flame_entries(bytes);
  if (entries.empty()) return false;

  // A second call overwrites the block from its start again.
  uint8_t* write = flame_sprites[0];
  for (int i = 0; i < kFlameSpriteCount; ++i) {
    flame_sprites[i] = write;
    std::memcpy(write, bytes.data() + entries[i].file_offset, entries[i].size);
    prepare_flame_picture(write, entries[i].size);
    write += entries[i].size;
  }
  return true;
}

int32_t load_flame_sprites() {
  std::vector<uint8_t> bytes;
  // A file that cannot be used is refused like a missing one, leaving the
  // flame pictures as they were.
  if (!platform::file_read_all(kFlamesFileName, bytes) || !apply_flame_file(bytes)) {
    request_shutdown(kNoFlamesFile.data(), kFatalCode);
    return 0;
  }
  return 1;
}

void reset_flame_sprites() { flame_sprites = {}; }

}  // namespace orveld
