#pragma once
// The sprite sets that stream in while a map is played: sets 0 to 29 are the
// creature sets, 30 to 511 the map-object types 0 to 481. Each set's state
// tells whether it is in memory and, when it is, how many users it has on the
// current map. The loaders bring sets in; the drawing counts the users that
// waited for them.

#include <array>
#include <cstdint>
#include <span>

#include "world/map_object_record.h"
#include "world/object_type.h"

namespace orveld {

inline constexpr int kSpriteSetCount = 512;
inline constexpr int kCreatureSetEntries = 30;  // sets 0 to 29; object type t is set t + 30

/// The state of a sprite set (`sprite_set_refs`); a positive state counts
/// the set's users on the current map.
enum SpriteSetState : int32_t {
  SPRITE_SET_QUEUED = -2,  // waiting in the queue; its users are not counted
  SPRITE_SET_ABSENT = -1,  // not in memory
  SPRITE_SET_LOADED_UNUSED = 0,
};

extern std::array<int32_t, kSpriteSetCount> sprite_set_refs;

constexpr bool is_sprite_set(int32_t set) { return set >= 0 && set < kSpriteSetCount; }
constexpr bool is_creature_set(int32_t set) { return set >= 0 && set < kCreatureSetEntries; }

/// The header of an object type's set (30 to 511).
ObjectType& object_type_of_set(int32_t set);
/// The pool handle that holds the set's data.
int32_t sprite_set_pool_block(int32_t set);
void set_sprite_set_pool_block(int32_t set, int32_t handle);
/// The live bytes of a pool block; empty for a handle that holds none.
std::span<uint8_t> pool_block_bytes(int32_t handle);

/// The drawing passes count the users that waited for their set: a creature
/// with the pending mark whose set is in memory (its sprite is then
/// recomputed), and a map object with the mark whose type has lost its own.
void count_arrived_creature(int32_t character);
void count_arrived_map_object(MapObjectRecord& object);

/// The sprite data of a set in memory; empty otherwise.
std::span<const uint8_t> sprite_set_data(int32_t set);

/// Every set absent.
void reset_sprite_sets();

}  // namespace orveld
