#pragma once
// Streaming of sprite sets and sounds: the graphics of creatures and map
// objects and the sounds of creatures and maps stay in the two open resource
// files until a map needs them. The map load counts the users of each sprite
// set and queues the missing sets and the map's sounds; the game tick then
// loads one set and one sound per tick.
//
// Sprite set s is entry s of "OBJECTS.RES": sets 0 to 29 are the creature
// sets, 30 to 511 the map-object types 0 to 481.

#include <array>
#include <cstdint>
#include <span>

#include "world/character_record.h"
#include "world/map_object_record.h"
#include "world/sprite_sets.h"

namespace orveld {

inline constexpr int kSoundQueueCapacity = 100;

/// Sets waiting to be loaded, first in first out. A set enters only on its
/// change from absent to queued, so it is never in the queue twice.
extern std::array<int32_t, kSpriteSetCount> sprite_set_queue;
extern int32_t sprite_set_queue_count;
extern std::array<int32_t, kSoundQueueCapacity> sound_queue;
extern int32_t sound_queue_count;

/// Counts one user of set s: a set in memory gains the user; an absent set
/// is queued (its bytes are returned, for the caller to find room for) and
/// an object type gets the queued mark; a set still waiting is left as it
/// is. A creature (`creature`) whose set is not in memory gets the pending
/// mark, and is counted once its set has arrived (count_arrived_creature).
/// A set whose entry was not prepared at start-up is never queued.
int32_t count_sprite_set_user(int32_t set, CharacterRecord* creature = nullptr);

/// Queues a map sound; refused when the id has no clip or the queue is full
/// (the sound then stays silent on this map).
bool queue_sound(int32_t id);

/// Loads the first queued sprite set.
void load_next_queued_sprite_set();
/// Loads the first queued sound behind the clips already in the sound area.
void load_next_queued_sound();


/// Frees a loaded set's data (the set becomes absent) and points the sets
/// whose data the pool moved down at their new place.
void free_sprite_set(int32_t set);
/// True while a user of the set on the current map waits with the pending
/// mark: the set arrived in this tick and the drawing has not counted it yet.
bool sprite_set_has_pending_users(int32_t set);
/// Frees sets that are in memory without a user on the current map, in
/// ascending set number (creature sets first), until `need` bytes of the
/// pool are free; a set whose users still wait to be counted stays. False
/// when even that does not free enough (the sets freed so far stay freed).
bool make_room_for_sprite_sets(int32_t need);

/// Counts the sprite sets of the map objects whose building took a new look
/// during this tick's world steps (`building_look_requests`, emptied here):
/// the set an object had counted loses that user, the new type's set is
/// counted as at the map load and the object takes the type's flags, with
/// the queued mark when the set is awaited. A newly queued set that the pool
/// has no room for frees the sets without users; when that is not enough it
/// leaves the queue again and its objects wait for it until the next map
/// load. While a change to another map is pending nothing is counted: its
/// load counts the sets of that map.
void count_building_looks();

/// Both queues empty (program start, and again at start-up).
void reset_streaming();

}  // namespace orveld
