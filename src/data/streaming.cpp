/*
 * Keeps the queues of sprite sets and sounds waiting to come into memory and loads them one at a
 * time. The map load counts each set's users through count_sprite_set_user, which queues an absent
 * set whose entry was prepared; each tick, load_next_queued_sprite_set and load_next_queued_sound
 * take the front entry. sprite_set_refs holds each set's state: absent, queued, or loaded, where a
 * loaded set's value rises by one per counted user. Sets live in pool blocks that move when one is
 * freed, so every loaded set's offset and sprite span are pointed again after each free.
 */
#include "data/streaming.h"

#include <algorithm>
#include <cstring>

#include "common/state_registry.h"
#include "data/animation_set_sprites.h"
#include "data/map_loading.h"
#include "data/objects_resource.h"
#include "data/resource_files.h"
#include "economy/building_looks.h"
#include "services/game_memory.h"
#include "services/sound_clips.h"
#include "world/animation_set.h"
#include "world/party.h"
#include "world/world_tables.h"

namespace orveld {

std::array<int32_t, kSpriteSetCount> sprite_set_queue{};
int32_t sprite_set_queue_count = 0;
std::array<int32_t, kSoundQueueCapacity> sound_queue{};
int32_t sound_queue_count = 0;

namespace {

// Takes the front entry off a queue, moving the others one place forward.
template <size_t N>
int32_t take_first(std::array<int32_t, N>& queue, int32_t& count) {
  // Callers check that count is above 0. The shift leaves the last element as it was, but count
  // now ends the queue before it. Example: {7, 12, 3} with count 3 returns 7 and leaves {12, 3}
  // counted.
  const int32_t first = queue[0];
  std::copy(queue.begin() + 1, queue.end(), queue.begin());
  --count;
  return first;
}

// Points the set's header and sprite span at its block, wherever it is now.
void point_at_block(int32_t set) {
  const std::span<uint8_t> data = pool_block_bytes(sprite_set_pool_block(set));
  // The header holds the block's distance from pool_base, and 0 when the block is empty.
  const auto offset = static_cast<uint32_t>(data.empty() ? 0 : data.data() - pool_base);
  if (is_creature_set(set)) {
    creature_anim_sets[set].data = offset;
    creature_anim_sprites[set] = data;
  } else {
    object_type_of_set(set).data = offset;
  }
}

}  // namespace

int32_t count_sprite_set_user(int32_t set, CharacterRecord* creature) {
  if (!is_sprite_set(set)) return 0;
  int32_t& state = sprite_set_refs[set];
  int32_t need = 0;
  // Each user counted on a loaded set adds one to its state.
  if (state >= SPRITE_SET_LOADED_UNUSED) {
    ++state;
    // Counted now: a mark left from a visit before its set arrived must not
    // count it a second time when it is drawn.
    if (creature != nullptr) creature->flags &= static_cast<uint8_t>(~GRAPHICS_PENDING);
    return 0;
  }
  // A set already queued is not queued again and returns no bytes.
  if (state == SPRITE_SET_ABSENT && objects_res_prepared[set]) {
    state = SPRITE_SET_QUEUED;
    sprite_set_queue[sprite_set_queue_count++] = set;
    need = objects_res_directory[set].size;
  }
  // The object type gets the queued mark even when its set was never prepared, so its objects keep
  // waiting.
  if (!is_creature_set(set)) object_type_of_set(set).flags |= OBJECT_TYPE_GRAPHICS_QUEUED;
  if (creature != nullptr) creature->flags |= GRAPHICS_PENDING;
  return need;
}

bool queue_sound(int32_t id) {
  // An id whose clip is shorter than kSmallestClip is refused like one with no clip.
  if (!is_sound_id(id) || sounds_res_directory[id].size < kSmallestClip ||
      sound_queue_count >= kSoundQueueCapacity)
    return false;
  sound_queue[sound_queue_count++] = id;
  return true;
}

void load_next_queued_sprite_set() {
  if (sprite_set_queue_count <= 0) return;
  const int32_t set = take_first(sprite_set_queue, sprite_set_queue_count);
  if (!is_sprite_set(set)) return;
  // The count starts at no user: creatures counted while the set was queued still carry the
  // pending mark and are counted once it has arrived.
  sprite_set_refs[set] = SPRITE_SET_LOADED_UNUSED;
  // Only the flag bits in OBJECT_TYPE_FLAGS_KEPT_ON_LOAD survive, which drops the queued mark.
  if (!is_creature_set(set)) object_type_of_set(set).flags &= OBJECT_TYPE_FLAGS_KEPT_ON_LOAD;

  const ResourceDirEntry entry = objects_res_directory[set];
  const int32_t handle = allocate_pool_block(entry.size);
  set_sprite_set_pool_block(set, handle);
  const std::span<uint8_t> data = pool_block_bytes(handle);
  if (data.empty()) {
    // Only a map load that skipped its room check gets here: the set stays
    // out of memory and its users stay pending.
    sprite_set_refs[set] = SPRITE_SET_ABSENT;
    return;
  }
  if (!read_file_range(objects_res_handle, entry.offset, data.data(), entry.size))
    std::memset(data.data(), 0, data.size());  // the file changed under us: draw nothing
  // This runs after the read so the header and span name the block just filled.
  point_at_block(set);
  if (is_creature_set(set))
    accept_animation_set_sprites(creature_anim_sets[set], data);
  else
    accept_object_type_sprites(object_type_of_set(set), data);
}

void load_next_queued_sound() {
  if (sound_queue_count <= 0) return;
  const int32_t id = take_first(sound_queue, sound_queue_count);
  read_sound_clip(id, sound_area_fill);
}

void free_sprite_set(int32_t set) {
  // An absent or queued set has no block to free.
  if (!is_sprite_set(set) || sprite_set_refs[set] < SPRITE_SET_LOADED_UNUSED) return;
  free_pool_block(sprite_set_pool_block(set));
  sprite_set_refs[set] = SPRITE_SET_ABSENT;
  if (is_creature_set(set)) creature_anim_sprites[set] = {};
  // The pool may move any later block down, so every loaded set is pointed again, not only the
  // freed one.
  for (int32_t s = 0; s < kSpriteSetCount; ++s)
    if (sprite_set_refs[s] >= SPRITE_SET_LOADED_UNUSED) point_at_block(s);
}

bool sprite_set_has_pending_users(int32_t set) {
  if (!is_sprite_set(set)) return false;
  if (!is_creature_set(set)) {
    for (int32_t i = 0; i < map_object_count; ++i)
      if (map_objects[i].type == set - kCreatureSetEntries && (map_objects[i].flags & OBJECT_GRAPHICS_PENDING))
        return true;
    return false;
  }
  for (const GroupRecord& g : groups) {
    if (g.kind == GROUP_UNUSED || g.map != current_map || g.first_member < 0) continue;
    // The end is clamped so that a group running past the table stops at its last character.
    const int32_t end = std::min<int32_t>(g.first_member + g.member_count, kCharacterCount);
    for (int32_t i = g.first_member; i < end; ++i)
      if (characters[i].body_set == set && (characters[i].flags & GRAPHICS_PENDING)) return true;
  }
  return false;
}

bool make_room_for_sprite_sets(int32_t need) {
  // The loop stops as soon as enough bytes are free, so later sets keep their data.
  for (int32_t set = 0; set < kSpriteSetCount && pool_free_bytes < need; ++set)
    if (sprite_set_refs[set] == SPRITE_SET_LOADED_UNUSED && !sprite_set_has_pending_users(set))
      free_sprite_set(set);
  return pool_free_bytes >= need;
}

void count_building_looks() {
  // The load of the map asked for counts every set of that map afresh: the
  // old map's buildings neither queue a set nor free room for one.
  const bool map_follows = pending_map_change != 0 && pending_map_change != current_map;
  for (int32_t i = 0; i < kMapObjectCapacity; ++i) {
    int32_t& counted = building_look_requests[i];
    if (counted == kNoLookRequest || map_follows) {
      counted = kNoLookRequest;
      continue;
    }
    // The look counted earlier gives back its user, but only when the set still has users counted.
    if (counted != kNoBuildingLook && sprite_set_refs[counted + kCreatureSetEntries] > 0)
      --sprite_set_refs[counted + kCreatureSetEntries];
    counted = kNoLookRequest;
    MapObjectRecord& m = map_objects[i];
    const int32_t set = m.type + kCreatureSetEntries;
    if (!is_sprite_set(set) || is_creature_set(set)) continue;
    const int32_t need = count_sprite_set_user(set);
    // The object takes the low byte of the type's flags, including the queued mark while the set
    // is awaited.
    m.flags = static_cast<uint8_t>(object_type_of_set(set).flags & 0xFF);
    // The set was queued last.
    if (need > 0 && pool_free_bytes < need && !make_room_for_sprite_sets(need)) --sprite_set_queue_count;
  }
}

void reset_streaming() {
  reset_sprite_sets();
  sprite_set_queue = {};
  sprite_set_queue_count = 0;
  sound_queue = {};
  sound_queue_count = 0;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(sprite_set_queue, sprite_set_queue_count, sound_queue, sound_queue_count);
}

// Registers the reset and the digest of both queues under "streaming".
const StateEntry kState{"streaming", reset_streaming, digest_state};

}  // namespace

}  // namespace orveld
