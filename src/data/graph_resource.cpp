/*
 * Loads the graphics file in the order of its layout. The palette bank is read straight from the
 * file's start. One GraphReader then walks the rest, from just past the bank, and appends each
 * read into the resident block. Every step depends on the file position the step before it left,
 * so the calls in load_graph_resource must follow the file's order. Each picture is passed to the
 * validator before a pointer to it is kept, and any failed read ends the load with false.
 */
#include "data/graph_resource.h"

#include <algorithm>
#include <set>
#include <span>
#include <vector>

#include "common/byte_io.h"
#include "common/state_registry.h"
#include "data/animation_set_sprites.h"
#include "graphics/display_device.h"
#include "graphics/palette_bank.h"
#include "graphics/pixel_format.h"
#include "graphics/rle_sprite_validator.h"
#include "graphics/sprite_preparation.h"
#include "services/game_memory.h"
#include "services/resource_container.h"
#include "world/animation_set.h"

namespace orveld {

// Stays kNoPoolBlock when the pool has no room. It keeps the handle even if a later step of the
// load fails.
int32_t resident_graphics_block = kNoPoolBlock;

namespace {

// Stands in for a picture too short to hold even a sprite header.
constexpr uint8_t kEmptySprite[kRleHeaderBytes] = {0, 0, 0, 0};
constexpr int32_t kTileTableBytes = kGraphTileCount * static_cast<int32_t>(sizeof(ImageRef));

// Reads the file front to back into the resident graphics block. A file cut
// short reads as zero where it ends: the pictures it cut are blanked by the
// validator like any malformed one.
class GraphReader {
 public:
  GraphReader(platform::FileHandle file, std::span<uint8_t> block, int64_t position)
      : file_(file), block_(block), position_(position) {}

  /// Reads `size` bytes of the file into the block at the write position.
  std::span<uint8_t> read_into_block(int64_t size) {
    // The check is against the room still left in the block. A negative size from a damaged
    // header, or one larger than what remains, marks the reader failed instead of writing past the
    // block.
    if (size < 0 || size > static_cast<int64_t>(block_.size() - written_)) return fail();
    uint8_t* const at = block_.data() + written_;
    if (!read_file_range_zero_padded(file_, position_, at, size)) return fail();
    position_ += size;
    written_ += static_cast<size_t>(size);
    return {at, static_cast<size_t>(size)};
  }
  /// Reads bytes of the file that do not go into the block.
  bool read(uint8_t* out, int64_t size) {
    if (!read_file_range_zero_padded(file_, position_, out, size)) {
      ok_ = false;
      return false;
    }
    position_ += size;
    return true;
  }
  /// The size field of the next entry header.
  int32_t entry_size() {
    uint8_t header[kEntryHeaderSize];
    // A failed header read gives -1, which read_into_block then refuses; callers check ok() after
    // both calls.
    if (!read(header, kEntryHeaderSize)) return -1;
    ByteReader in(header, sizeof header);
    in.i32();  // ignored
    return in.i32();
  }
  size_t written() const { return written_; }
  bool ok() const { return ok_; }

 private:
  std::span<uint8_t> fail() {
    ok_ = false;
    return {};
  }
  platform::FileHandle file_;
  std::span<uint8_t> block_;
  int64_t position_;
  size_t written_ = 0;
  bool ok_ = true;
};

bool load_palette_bank(platform::FileHandle file) {
  std::vector<uint8_t> bytes(kPaletteBankBytes);
  if (!read_file_range(file, 0, bytes.data(), kPaletteBankBytes)) return false;
  ByteReader in(bytes);
  // The split palettes are taken from the bank before the 565 conversion below, so they are always
  // built from the stored colours.
  for (uint16_t& colour : palette_bank) colour = in.u16();
  for (int i = 0; i < kTerrainSplitPaletteCount * kPaletteColours; ++i)
    terrain_split_palettes[i] = split_colour(palette_bank[kTerrainSplitFirstPalette * kPaletteColours + i]);
  if (colour_depth == 16) convert_pixels_555_to_565(palette_bank.data(), palette_bank.size());
  return true;
}

bool load_cursors(GraphReader& in) {
  for (const uint8_t*& cursor : cursor_sprites) {
    const std::span<uint8_t> picture = in.read_into_block(in.entry_size());
    if (!in.ok()) return false;
    // A picture shorter than a sprite header points at the shared empty sprite. A longer one
    // points into the block and is converted to 565 only when the validator accepts it.
    if (picture.size() < kRleHeaderBytes) {
      cursor = kEmptySprite;
      continue;
    }
    cursor = picture.data();
    if (accept_rle_sprite(picture, RLE_PAYLOAD_RLE16) && colour_depth == 16)
      convert_rle16_sprite_to_565(picture.data());
  }
  return true;
}

bool load_tiles(GraphReader& in) {
  // The entry size is used as the pack's length. The table that follows the header is read outside
  // the block, so the pack starts at the block's current write position.
  const int32_t pack_size = in.entry_size();
  std::vector<uint8_t> table(kTileTableBytes);
  if (!in.ok() || !in.read(table.data(), kTileTableBytes)) return false;
  const std::span<uint8_t> pack = in.read_into_block(pack_size);
  if (!in.ok()) return false;
  tile_pack = pack.data();
  tile_pack_size = pack_size;

  ByteReader refs(table);
  std::set<int32_t> accepted;
  for (ImageRef& tile : graph_tiles) {
    tile.offset = refs.i32();
    tile.palette = refs.i32();
    // A reference outside the pack names no picture; a palette outside the
    // bank falls back to the first.
    if (tile.offset < 0 || tile.offset >= pack_size) tile.offset = kNoImage;
    if (!is_palette_offset(tile.palette)) tile.palette = 0;
    // The accepted set holds offsets already checked, so tiles sharing one picture are validated
    // once. The subspan runs from the offset to the pack's end.
    if (tile.offset != kNoImage && accepted.insert(int32_t{tile.offset}).second)
      accept_rle_sprite(pack.subspan(static_cast<size_t>(tile.offset)), RLE_PAYLOAD_RLE8);
  }
  return true;
}

bool load_human_set(GraphReader& in, HumanAnimationSet& set, std::span<const uint8_t>& sprites) {
  std::vector<uint8_t> header(sizeof(HumanAnimationSet));
  if (!in.read(header.data(), static_cast<int64_t>(header.size())) || !load_animation_set(header, set))
    return false;
  // The data field counts the header as well, so the data's length is data minus the header size.
  // For example, a data field of 30,000 with a header of 19,752 bytes reads 10,248 bytes.
  const int64_t data_length = static_cast<int64_t>(set.data) - static_cast<int64_t>(header.size());
  // The write position is taken before the read, because that is where this set's data will start.
  const size_t at = in.written();
  const std::span<uint8_t> data = in.read_into_block(data_length);
  if (!in.ok()) return false;
  set.data = static_cast<int32_t>(at);  // where the data lies in the resident graphics block
  accept_animation_set_sprites(set, data);
  sprites = data;
  return true;
}

}  // namespace

int32_t equipment_set_palette(int32_t set) {
  // Set numbers map to palettes by range: 0 to 3 give 1024, 4 and 5 give 2048, 6 to 8 give 1536, 9
  // to 17 give 2048, 18 and 19 give 1024, and the rest give 2560. For example, set 7 gets 1536. A
  // negative number falls in the first range.
  if (set <= 3) return 1024;
  if (set <= 5) return 2048;
  if (set <= 8) return 1536;
  if (set <= 17) return 2048;
  if (set <= 19) return 1024;
  return 2560;
}

bool load_graph_resource(platform::FileHandle file) {
  const int64_t length = platform::file_size(file);
  // The file must hold the whole palette bank. Everything after the bank becomes one pool block,
  // so its length must fit an int32.
  if (length < kPaletteBankBytes || length - kPaletteBankBytes > INT32_MAX) return false;
  if (!load_palette_bank(file)) return false;

  resident_graphics_block = allocate_pool_block(static_cast<int32_t>(length - kPaletteBankBytes));
  if (resident_graphics_block == kNoPoolBlock) return false;
  const PoolBlock& block = pool_blocks[resident_graphics_block];
  GraphReader in(file, {block.address, static_cast<size_t>(block.size)}, kPaletteBankBytes);

  if (!load_cursors(in) || !load_tiles(in)) return false;
  for (int i = 0; i < kBodyAnimSets; ++i)
    if (!load_human_set(in, body_anim_sets[i], body_anim_sprites[i])) return false;
  for (int i = 0; i < kEquipmentAnimSets; ++i) {
    if (!load_human_set(in, equipment_anim_sets[i], equipment_anim_sprites[i])) return false;
    // The fixed palette is set after the set is loaded, replacing whatever its header held.
    equipment_anim_sets[i].palette = equipment_set_palette(i);
  }
  return true;
}

void reset_graph_resource() {
  // Only forgets the handle; the block is not returned to the pool here.
  resident_graphics_block = kNoPoolBlock;
}

namespace {

void digest_state(StateDigest& d) {
  d.add(resident_graphics_block);
}

const StateEntry kState{"graph_resource", reset_graph_resource, digest_state};

}  // namespace

}  // namespace orveld
