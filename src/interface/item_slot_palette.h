#pragma once
// The tint of an item slot: red for an item the character cannot use, yellow
// for an unidentified one, green for a magic one. Tinted palettes are kept in
// a ring, because a queued picture keeps only its palette's address until the
// frame is drawn.

#include <array>
#include <cstdint>

#include "economy/item_record.h"
#include "graphics/palette_bank.h"
#include "world/character_record.h"

namespace orveld {

inline constexpr int32_t kTintedPaletteCount = 36;

/// The tinted palettes of the slots queued since the last frames; at most 36
/// tinted slots may wait in the queues at once.
extern std::array<std::array<uint16_t, kPaletteColours>, kTintedPaletteCount> tinted_palette_ring;
/// The ring entry the next tint is written to, 0 to 35.
extern int32_t tinted_palette_next;

/// The palette with which an item slot's picture (palette at
/// `palette_offset`) is drawn for this character and item; the first rule
/// that holds decides: an item the character cannot use is reddish, an
/// unidentified item yellowish, an item with a magic property greenish;
/// any other item keeps the bank palette. A tint takes the next ring entry.
/// An offset that names no bank palette gives nullptr.
const uint16_t* get_item_slot_palette(int32_t palette_offset, CharacterRecord& character,
                                      const ItemRecord& item);

/// The bank palette at `palette_offset` (which must satisfy
/// is_palette_offset) tinted with the given light rows, copied into the next
/// ring entry so that it outlives later tints of the same palette.
const uint16_t* tint_palette_copy(int32_t palette_offset, int32_t high, int32_t mid, int32_t low);

void reset_item_slot_palettes();

}  // namespace orveld
