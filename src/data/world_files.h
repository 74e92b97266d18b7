#pragma once
// The world file of the hero's people ("GAME." and the people number) and
// the quest file ("QUEST_R.RES"): raw images of the tables a game starts
// from, read whole when a new game starts or a saved game is loaded.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "world/character_record.h"

namespace orveld {

// The world file: six tables back to back.
inline constexpr size_t kWorldItemsOffset = 0;
inline constexpr size_t kWorldGroupsOffset = 131'072;
inline constexpr size_t kWorldStoredPilesOffset = 137'472;
inline constexpr size_t kWorldExitZonesOffset = 169'472;
inline constexpr size_t kWorldCharactersOffset = 173'722;
inline constexpr size_t kWorldVillagesOffset = 685'722;
inline constexpr size_t kWorldFileSize = 709'822;

// The quest file: seven tables back to back.
inline constexpr size_t kQuestRecordsOffset = 0;
inline constexpr size_t kQuestRootsOffset = 128'000;
inline constexpr size_t kQuestWordPoolOffset = 128'600;
inline constexpr size_t kQuestConditionListsOffset = 192'600;
inline constexpr size_t kQuestActionListsOffset = 204'600;
inline constexpr size_t kQuestTextWordListsOffset = 216'600;
inline constexpr size_t kQuestFlagsOffset = 336'600;
inline constexpr size_t kQuestFileSize = 337'800;

inline constexpr char kQuestFileName[] = "QUEST_R.RES";

/// The hero as the caller prepared it before the world file overwrites the
/// character table: the created hero or the one read from a saved game. Its
/// `body_set` names the people whose world file is read.
extern CharacterRecord hero_copy;

/// "GAME." followed by the people number in decimal.
std::string world_file_name(uint8_t people);

/// The bytes of a world file and of the quest file, read but not yet entered.
struct WorldFileBytes {
  std::vector<uint8_t> world;
  std::vector<uint8_t> quest;
};

/// Reads the world file of `hero_copy`'s people, then the quest file, after
/// forgetting what the old world asked for and left in the hand (a map
/// change, portraits, sheets, pick-up requests, the held item and its
/// records). Returns 1, or 0 after requesting the shutdown when a file is
/// missing.
int32_t load_world_files();

/// The reading half of load_world_files: both files for `people`, with
/// nothing of the game changed; 0 after requesting the shutdown when a file
/// is missing.
int32_t read_world_files(uint8_t people, WorldFileBytes& out);
/// The entering half: forgets the old world and fills the tables from the
/// bytes read.
void enter_world_files(const WorldFileBytes& files);

/// Fills the world tables from the bytes of a world file and derives the
/// pile and exit-zone counts, the party's size limit and the village flags.
/// A short image leaves what it does not reach as it was.
void apply_world_file(std::span<const uint8_t> bytes);
/// Fills the quest tables from the bytes of a quest file (short images as above).
void apply_quest_file(std::span<const uint8_t> bytes);

/// Clears `hero_copy`.
void reset_world_files();

}  // namespace orveld
