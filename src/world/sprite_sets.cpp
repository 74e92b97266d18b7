/*
 * Keeps a state per sprite set in sprite_set_refs and finds each set's data through the pool
 * handle in its header: creature sets in creature_anim_sets, object-type sets in object_types
 * offset by kCreatureSetEntries. The count_arrived functions clear a user's pending mark and add
 * one to its set's count only once the set's state is zero or more. sprite_set_data hands out
 * bytes only in that case too.
 */
#include "world/sprite_sets.h"

#include "common/state_registry.h"
#include "services/game_memory.h"
#include "world/animation_set.h"
#include "world/character_animation.h"
#include "world/world_tables.h"

namespace orveld {

std::array<int32_t, kSpriteSetCount> sprite_set_refs{};

// The caller keeps set within 30 to 511; set 30 is object type 0.
ObjectType& object_type_of_set(int32_t set) { return object_types[set - kCreatureSetEntries]; }

int32_t sprite_set_pool_block(int32_t set) {
  return is_creature_set(set) ? creature_anim_sets[set].pool_block : object_type_of_set(set).pool_block;
}

void set_sprite_set_pool_block(int32_t set, int32_t handle) {
  // Not through a reference: an object type's header is a packed record.
  if (is_creature_set(set))
    creature_anim_sets[set].pool_block = handle;
  else
    object_type_of_set(set).pool_block = handle;
}

std::span<uint8_t> pool_block_bytes(int32_t handle) {
  // A null pool base, an out-of-range handle or an empty block all give an empty span, which
  // sprite_set_data passes on.
  if (pool_base == nullptr || handle < 0 || handle >= kPoolHandleCount || pool_blocks[handle].size == 0)
    return {};
  return {pool_blocks[handle].address, static_cast<size_t>(pool_blocks[handle].size)};
}

void count_arrived_creature(int32_t character) {
  if (character < 0 || character >= kCharacterCount) return;
  CharacterRecord& c = characters[character];
  const int32_t set = c.body_set;
  // Clearing the pending mark below means a creature is counted once, however often this is
  // called.
  if (!(c.flags & GRAPHICS_PENDING) || !is_creature_set(set) || sprite_set_refs[set] < 0) return;
  ++sprite_set_refs[set];
  c.flags &= static_cast<uint8_t>(~GRAPHICS_PENDING);
  update_character_sprite(character);
}

void count_arrived_map_object(MapObjectRecord& object) {
  const int32_t type = object.type;
  if (!(object.flags & OBJECT_GRAPHICS_PENDING) || type < 0 || type >= kObjectTypeCount) return;
  const int32_t set = type + kCreatureSetEntries;
  // The object also waits while its type still carries the queued flag.
  if ((object_types[type].flags & OBJECT_TYPE_GRAPHICS_QUEUED) || sprite_set_refs[set] < 0) return;
  object.flags &= static_cast<uint8_t>(~OBJECT_GRAPHICS_PENDING);
  ++sprite_set_refs[set];
}

std::span<const uint8_t> sprite_set_data(int32_t set) {
  if (!is_sprite_set(set) || sprite_set_refs[set] < SPRITE_SET_LOADED_UNUSED) return {};
  return pool_block_bytes(sprite_set_pool_block(set));
}

void reset_sprite_sets() { sprite_set_refs.fill(SPRITE_SET_ABSENT); }

namespace {

void digest_state(StateDigest& d) { d.add_all(sprite_set_refs); }

const StateEntry kState{"sprite_sets", reset_sprite_sets, digest_state};

}  // namespace

}  // namespace orveld
