#pragma once
// Saved games: ten slots, each a save file "ORVELD.SA0" to "ORVELD.SA9" with
// its name in "ORVELD.SAV" (data/save_slot_names.h). The slot read or written
// is save_slot.

#include <cstdint>

namespace orveld {

/// Writes the slot names and the save file of save_slot (0 to 9); errors
/// while writing are not reported.
void save_game();
/// Loads the save file of save_slot (0 to 9) over fresh world and quest
/// files and loads its map; 1, or 0 when the file cannot be read or the
/// map cannot be loaded.
int32_t load_game();

}  // namespace orveld
