#pragma once
// The names of the ten save slots, kept in "ORVELD.SAV" (current directory):
// ten fields of 50 bytes, code page 866, each ending with a 0 within its field.

#include <array>
#include <cstdint>

namespace orveld {

inline constexpr int kSaveSlotCount = 10;
inline constexpr int kSaveSlotNameBytes = 50;
inline constexpr char kSaveSlotNamesFileName[] = "ORVELD.SAV";

extern std::array<std::array<char, kSaveSlotNameBytes>, kSaveSlotCount> save_slot_names;
/// The slot the load and save screens start on; -1 when there was no file.
extern int32_t save_slot;

/// Reads the names; without the file every slot reads "Пустая строка" and
/// save_slot is -1.
void load_save_slot_names();

void reset_save_slot_names();

}  // namespace orveld
