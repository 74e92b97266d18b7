#pragma once
// Saved games: ten slots, each a save file "ORVELD.SA0" to "ORVELD.SA9" with
// its name in "ORVELD.SAV" (data/save_slot_names.h). The slot read or written
// is save_slot.
//
// A save file is a raw image of every world table that changes in play,
// after six counters; loading reads it back over freshly read world and
// quest files, then enters the party's map as it was saved.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "world/character_record.h"

namespace orveld {

// The save file, block by block.
inline constexpr size_t kSaveDayNightOffset = 0;
inline constexpr size_t kSaveNightLightsOffset = 4;
inline constexpr size_t kSaveStepCounterOffset = 8;
inline constexpr size_t kSaveHeroOffset = 12;
inline constexpr size_t kSaveMissileCountOffset = 16;
inline constexpr size_t kSavePileCountOffset = 20;
inline constexpr size_t kSaveQuestFlagsOffset = 24;
inline constexpr size_t kSaveMissilesOffset = 1'224;
inline constexpr size_t kSaveItemsOffset = 4'424;
inline constexpr size_t kSaveGroundPilesOffset = 135'496;
inline constexpr size_t kSaveGroupsOffset = 148'296;
inline constexpr size_t kSaveStoredPilesOffset = 154'696;
inline constexpr size_t kSaveCharactersOffset = 186'696;
inline constexpr size_t kSaveVillagesOffset = 698'696;
inline constexpr size_t kSaveVisitedMapsOffset = 722'796;
inline constexpr size_t kSaveFileSize = 722'852;

/// "ORVELD.SA0" with its last character raised by the slot number.
std::string save_file_name(int32_t slot);

/// The save file's bytes for the game as it stands.
std::vector<uint8_t> write_save_image();

/// The six counters at the head of a save file.
struct SaveHead {
  int32_t day_night = 0;
  int32_t night_lights = 0;
  int32_t world_step_counter = 0;
  int32_t hero = 0;
  int32_t missile_count = 0;
  int32_t pile_count = 0;
};

/// Why a save file is refused, or SAVE_USABLE.
enum SaveFault : int32_t {
  SAVE_USABLE = 0,
  SAVE_BAD_SIZE,          // not kSaveFileSize bytes long: cut short, or with bytes past the last table
  SAVE_BAD_HERO,          // the hero index names no character, or the hero no people
  SAVE_BAD_COUNT,         // missile_count or pile_count past its table
  SAVE_BAD_PARTY,         // the hero's group unused or past the table, its members past the characters, not
                          // led by the hero, or a member off the grid
  SAVE_BAD_MAP,           // the party's map is no map number
  SAVE_BAD_PILE,          // a pile of the map lies off the grid
  SAVE_BAD_INDEX,         // a record names what lies past its table (data/saved_world_indexes.h)
};

/// Checks what of a save file needs no world file: its size, its head and
/// the saved hero, whose people names the world file.
SaveFault check_save_head(std::span<const uint8_t> save);
/// Checks a save file laid over the world file `world` (both as read): the
/// head, the saved hero and every number the load itself goes by, before
/// anything of the game is changed.
SaveFault check_save_file(std::span<const uint8_t> save, std::span<const uint8_t> world);

/// What save_game managed to write.
enum SaveWritten : int32_t {
  SAVE_NOT_WRITTEN = 0,        // no slot, or the save file failed: the slot's old save stays
  SAVE_WRITTEN = 1,            // the save file and the slot names
  SAVE_NAMES_NOT_WRITTEN = 2,  // the save file is in place, the names file kept its old names
};

/// Writes the save file of save_slot, then the slot names. Each goes to a
/// temporary file first that then takes the old file's place, so a failed
/// write leaves the file it was to replace as it was; the names are written
/// only once the save they name is in place; the temporary files a save
/// killed part-way left behind, of any slot, are removed first. The caller
/// tells the player of a failure.
SaveWritten save_game();

/// Loads the save file of save_slot (0 to 9) over fresh world and quest
/// files and loads its map; 1, or 0 when the file cannot be read, is
/// refused (`save_refused` then names the fault; a file of any size but a
/// save's is refused, so that no part of a new world passes for the saved
/// one) or the map cannot be loaded. Whatever refuses the load leaves the
/// game as it was, but for the interface state reset first (the selected and
/// shown characters, the open panel, Shift and Ctrl, pending mouse motion,
/// the decision turn).
int32_t load_game();

/// The fault of the last save file that load_game refused; SAVE_USABLE
/// when it loaded or there was no file.
extern SaveFault save_refused;

}  // namespace orveld
