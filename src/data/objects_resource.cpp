/*
 * Reads the directory of the open objects resource and then, for each listed entry, its fixed-size
 * header. The first kCreatureSetEntries entries become creature animation sets and the rest become
 * object types. Each entry whose checks pass is rewritten so that its offset and size cover only
 * the data after the header, and it is flagged as prepared. The directory and the flags are
 * cleared and digested through the state registry.
 */
#include "data/objects_resource.h"

#include <vector>

#include "common/state_registry.h"
#include "data/resource_files.h"
#include "world/animation_set.h"
#include "world/world_tables.h"

namespace orveld {

std::array<ResourceDirEntry, kObjectsResEntries> objects_res_directory{};
std::array<bool, kObjectsResEntries> objects_res_prepared{};

namespace {

// Reads the header of entry i from `header`; false when it does not hold.
bool read_entry_header(int i, std::span<const uint8_t> header) {
  // Entries below kCreatureSetEntries index creature_anim_sets directly; entry kCreatureSetEntries
  // is object type 0.
  if (i < kCreatureSetEntries) {
    CreatureAnimationSet& set = creature_anim_sets[i];
    if (!load_animation_set(header, set)) return false;
    // These run-time fields are cleared whatever the header bytes held.
    set.pool_block = -1;  // run-time fields: nothing is loaded yet
    set.data = 0;
    return true;
  }
  ObjectType& type = object_types[i - kCreatureSetEntries];
  ByteReader in(header);
  read_record(in, type);
  type.data = 0;
  type.pool_block = -1;
  return in.ok();
}

}  // namespace

void load_objects_res_headers() {
  read_resource_directory(objects_res_handle, objects_res_directory);
  std::vector<uint8_t> header;
  // The first negative offset ends the directory, and every later entry stays unprepared.
  for (int i = 0; i < kObjectsResEntries && objects_res_directory[i].offset >= 0; ++i) {
    ResourceDirEntry& entry = objects_res_directory[i];
    const int32_t header_size = static_cast<int32_t>(
        i < kCreatureSetEntries ? sizeof(CreatureAnimationSet) : sizeof(ObjectType));
    // Directory offsets count from the end of the directory.
    const int64_t position = kObjectsDataBase + entry.offset;
    header.resize(static_cast<size_t>(header_size));
    // The one-byte read at the entry's last byte checks that its data lies within the file before
    // the header is read. On any failure the directory entry keeps its original offset and size
    // and stays unprepared.
    if (entry.size < header_size ||
        !read_file_range(objects_res_handle, position + entry.size - 1, header.data(), 1) ||
        !read_file_range(objects_res_handle, position, header.data(), header_size) ||
        !read_entry_header(i, header)) {
      continue;
    }
    // After the rewrite the offset is absolute. For example, a creature set at offset 0 with size
    // 20000 gets offset 4104 + 12840 = 16944 and size 7160.
    entry.offset = static_cast<int32_t>(position + header_size);
    entry.size -= header_size;
    objects_res_prepared[i] = true;
  }
}

void reset_objects_resource() {
  objects_res_directory = {};
  objects_res_prepared = {};
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(objects_res_directory, objects_res_prepared);
}

const StateEntry kState{"objects_resource", reset_objects_resource, digest_state};

}  // namespace

}  // namespace orveld
