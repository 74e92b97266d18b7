#pragma once
// The world's record tables: characters, groups, the map objects and
// decorations of the current map with the object types, and the exit zones;
// with the hero and the party's group.

#include <array>
#include <cstdint>

#include "world/character_record.h"
#include "world/decoration_record.h"
#include "world/exit_zone_record.h"
#include "world/group_record.h"
#include "world/map_object_record.h"
#include "world/object_type.h"

namespace orveld {

inline constexpr int kCharacterCount = 2000;   // numbers 1 to 2000
inline constexpr int kGroupCount = 200;        // groups 0 to 199
inline constexpr int kMapObjectCapacity = 1000;  // records read from a map file
inline constexpr int kMapObjectsInUse = 999;
inline constexpr int kDecorationCapacity = 1000;
inline constexpr int kDecorationsInUse = 999;
inline constexpr int kExitZoneCount = 250;
inline constexpr int32_t kNoCharacter = -1;
inline constexpr int32_t kMapCount = 56;  // maps 1 to 56

extern std::array<CharacterRecord, kCharacterCount> characters;
/// The index in `characters` of a record of that table.
inline int32_t character_index(const CharacterRecord& c) { return static_cast<int32_t>(&c - characters.data()); }
extern std::array<GroupRecord, kGroupCount> groups;
extern std::array<MapObjectRecord, kMapObjectCapacity> map_objects;
extern int32_t map_object_count;
extern std::array<ObjectType, kObjectTypeCount> object_types;
extern std::array<DecorationRecord, kDecorationCapacity> decorations;
extern int32_t decoration_count;
extern std::array<ExitZoneRecord, kExitZoneCount> exit_zones;
/// Leading exit zones in use; records after the first free one are not looked at.
extern int32_t exit_zone_count;

/// The map being played, 1..56 (0 before the first map).
extern int32_t current_map;
/// The hero, as an index into `characters`.
extern int32_t hero;
/// The party's group, an index into `groups`.
extern int32_t party_group;
/// The character that took the last decision (the decision turn order);
/// kNoCharacter when the order starts afresh.
extern int32_t last_decided;

/// Puts every world table and the hero back to the start-of-program state.
/// The index of the character that a `target` number names, when it is
/// alive; kNoCharacter for none, a map object, a number past the table or a
/// dead or dying character.
int32_t living_target(int32_t target);

void reset_world_tables();

}  // namespace orveld
