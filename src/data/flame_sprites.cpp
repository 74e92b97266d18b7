#include "data/flame_sprites.h"

#include <cstring>
#include <vector>

#include "common/cp866.h"
#include "data/picture_entries.h"
#include "graphics/display_device.h"
#include "graphics/rle_sprite_validator.h"
#include "graphics/sprite_preparation.h"
#include "platform/files.h"
#include "services/game_memory.h"
#include "services/options.h"
#include "services/shutdown_request.h"

namespace orveld {

namespace {

constexpr auto kNoFlamesFile = u8"No file FLAMES.RES"_cp866;

// Brings a picture just read into the form it is drawn in: additive flames
// are premultiplied, plain ones converted to the screen's format. A malformed
// picture is blanked by the validator and never drawn.
void prepare_flame_picture(uint8_t* picture, uint32_t size) {
  if (!accept_rle_sprite({picture, size}, RLE_PAYLOAD_RLE16)) return;
  if (option_additive_flames)
    prepare_additive_sprite(picture, pixel_format_of_colour_depth(colour_depth));
  else if (colour_depth == 16)
    convert_rle16_sprite_to_565(picture);
}

}  // namespace

bool apply_flame_file(std::span<const uint8_t> bytes) {
  if (flame_sprites[0] == nullptr) return false;
  const std::vector<PictureEntry> entries =
      parse_picture_entries(bytes, kFlameSpriteCount, kFlameBlockSize);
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

}  // namespace orveld
