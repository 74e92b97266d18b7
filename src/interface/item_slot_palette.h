#pragma once
// The tint of an item slot: red for an item the character cannot use, yellow
// for an unidentified one, green for a magic one; and the tinted copies of
// the bank palettes that the queued pictures are drawn with.

#include <array>
#include <cstdint>

#include "economy/item_record.h"
#include "graphics/palette_bank.h"
#include "world/character_record.h"

namespace orveld {

/// The interface's tints; a recoiling portrait takes the red one.
enum PaletteTint : int32_t { TINT_RED, TINT_YELLOW, TINT_GREEN, kPaletteTintCount };

/// One tinted copy of every bank palette per tint. A queued picture keeps
/// only its palette's address until the frame is drawn, and a frame may queue
/// any number of tints; since a tint depends only on its palette and its
/// light rows, each copy holds the same colours for every picture that uses it.
extern std::array<std::array<std::array<uint16_t, kPaletteColours>, kPaletteCount>, kPaletteTintCount>
    tinted_palette_copies;

/// The palette with which an item slot's picture (palette at
/// `palette_offset`) is drawn for this character and item; the first rule
/// that holds decides: an item the character cannot use is reddish, an
/// unidentified item yellowish, an item with a magic property greenish;
/// any other item keeps the bank palette. An offset that names no bank
/// palette gives nullptr.
const uint16_t* get_item_slot_palette(int32_t palette_offset, CharacterRecord& character,
                                      const ItemRecord& item);

/// The bank palette at `palette_offset` (which must satisfy
/// is_palette_offset) with the tint, in its tinted copy.
const uint16_t* tint_palette_copy(int32_t palette_offset, PaletteTint tint);

void reset_item_slot_palettes();

}  // namespace orveld
