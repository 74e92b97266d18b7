#pragma once
// The load and save screens (screen states 4 and 5) and the name a new save
// gets.

#include <array>
#include <cstdint>

namespace orveld {

inline constexpr int32_t kSaveNameEditBytes = 52;

/// The name composed for a new save: the place name of the current map, a
/// space and the month, day and time of day ("May  3 14:05").
extern std::array<char, kSaveNameEditBytes> save_name_edit;

/// Composes save_name_edit from the current map and the local time.
void compose_save_name();
/// Puts save_name_edit into the name of a save slot (0 to 9), cut to fit.
void copy_save_name_to_slot(int32_t slot);

/// The menu's Save and Load: their screen with its pictures.
void open_save_screen();
void open_load_screen();
/// State 4, every tick: the load screen.
void serve_load_screen();
/// State 5, every tick: the save screen.
void serve_save_screen();

void reset_save_load_screens();

}  // namespace orveld
