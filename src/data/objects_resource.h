#pragma once
// "OBJECTS.RES" (current directory, kept open): 512 entries, 0 to 29 the
// creature sprite sets (a 12,840-byte animation-set header, then the sprite
// data), 30 to 511 the map-object types 0 to 481 (a 256-byte ObjectType,
// then the sprite data). Entry i starts at file position offset + 4104, the
// end of the directory; the directory ends at the first negative offset.
//
// Start-up reads only the headers and rewrites each prepared entry to cover
// its sprite data alone, so that streaming can read it in one go later.

#include <array>
#include <cstdint>

#include "services/resource_container.h"
#include "world/sprite_sets.h"  // kCreatureSetEntries

namespace orveld {

inline constexpr int kObjectsResEntries = 512;
inline constexpr int64_t kObjectsDataBase = 8 + 8 * kObjectsResEntries;  // 4104
inline constexpr char kObjectsFileName[] = "OBJECTS.RES";

extern std::array<ResourceDirEntry, kObjectsResEntries> objects_res_directory;
/// True for the entries whose header was read and whose sprite data lies
/// within the file; no other entry is ever streamed.
extern std::array<bool, kObjectsResEntries> objects_res_prepared;

/// Reads the directory and the headers of the open "OBJECTS.RES". An entry
/// whose header does not hold, or whose data runs past the file, is skipped:
/// its header stays zero and it is not prepared.
void load_objects_res_headers();

void reset_objects_resource();

}  // namespace orveld
