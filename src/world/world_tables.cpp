/*
 * Defines the world's record tables and the scalars beside them, and resolves a target number to a
 * living character. All of it is registered as one state entry, whose reset empties every table
 * and whose digest covers every table and scalar.
 */
#include "world/world_tables.h"

#include "common/state_registry.h"

namespace orveld {

std::array<CharacterRecord, kCharacterCount> characters;
std::array<GroupRecord, kGroupCount> groups;
std::array<MapObjectRecord, kMapObjectCapacity> map_objects;
int32_t map_object_count = 0;
std::array<ObjectType, kObjectTypeCount> object_types;
std::array<DecorationRecord, kDecorationCapacity> decorations;
int32_t decoration_count = 0;
std::array<ExitZoneRecord, kExitZoneCount> exit_zones;
int32_t exit_zone_count = 0;
int32_t current_map = 0;
int32_t hero = 0;
int32_t party_group = 0;
int32_t last_decided = kNoCharacter;

int32_t living_target(int32_t target) {
  // A target of 0 or below (none, or a map object) is no living character;
  // one read from a file may also lie past the table.
  if (target <= 0 || target > kCharacterCount) return kNoCharacter;
  // Only numbers from 1 to kCharacterCount reach the lookup; a target of 2001, for example,
  // returns kNoCharacter before it.
  const int32_t index = character_index(target);
  return is_alive(characters[index]) ? index : kNoCharacter;
}

void reset_world_tables() {
  characters = {};
  groups = {};
  map_objects = {};
  map_object_count = 0;
  object_types = {};
  decorations = {};
  decoration_count = 0;
  exit_zones = {};
  exit_zone_count = 0;
  current_map = 0;
  hero = 0;
  party_group = 0;
  // This is kNoCharacter rather than 0, so that the decision turn order starts afresh and not
  // after character index 0.
  last_decided = kNoCharacter;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(characters, groups, map_objects, map_object_count, object_types);
  d.add_all(decorations, decoration_count, exit_zones, exit_zone_count, hero, party_group, last_decided);
  d.add(current_map);
}

const StateEntry kState{"world_tables", reset_world_tables, digest_state};

}  // namespace

}  // namespace orveld
