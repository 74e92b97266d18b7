#pragma once
// "GRAPH.RES", read once at start-up from the disc directory: the palette
// bank, the eleven cursor pictures, the terrain tiles, and the body and
// equipment animation sets. Everything but the palette bank is read into one
// pool block that lives for the whole run (the resident graphics block).
//
// Layout: palette bank (131,072 bytes); 11 x {entry header, 16-bit picture};
// the tile block's entry header, the 512-entry tile table, the tile pack;
// 3 body sets and 24 equipment sets, each a 19,752-byte header followed by
// its sprite data (the header's `data` field holds their total length).

#include <array>
#include <cstdint>

#include "graphics/terrain_pictures.h"
#include "graphics/cursor_shapes.h"
#include "platform/files.h"

namespace orveld {

inline constexpr uint32_t kEntryHeaderSize = 8;       // i32 ignored, i32 size
inline constexpr char kGraphFileName[] = "GRAPH.RES";

/// Pool handle of the resident graphics block.
extern int32_t resident_graphics_block;

/// The fixed palette of equipment set n (a byte offset in the bank).
int32_t equipment_set_palette(int32_t set);

/// Reads the open file; bytes it is too short for read as zero. False when
/// the file breaks its layout (too short for its palette bank, an entry
/// larger than the block or the file, a set header that does not hold) or
/// the pool is short.
bool load_graph_resource(platform::FileHandle file);

void reset_graph_resource();

}  // namespace orveld
