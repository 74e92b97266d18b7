#include "interface/item_slot_palette.h"

#include <algorithm>

#include "common/state_registry.h"
#include "economy/items.h"
#include "graphics/light_tables.h"
#include "graphics/lit_palette.h"

namespace orveld {

std::array<std::array<std::array<uint16_t, kPaletteColours>, kPaletteCount>, kPaletteTintCount>
    tinted_palette_copies;

namespace {

// The percentages that pick each tint's light rows.
struct TintPercentages {
  int32_t high, mid, low;
};

constexpr TintPercentages kTintPercentages[kPaletteTintCount] = {{24, 0, 0}, {15, 15, 0}, {0, 12, 0}};

}  // namespace

const uint16_t* tint_palette_copy(int32_t palette_offset, PaletteTint tint) {
  const TintPercentages p = kTintPercentages[tint];
  select_light_rows(p.high, p.mid, p.low);
  const uint16_t* tinted = make_tinted_palette(palette_offset);
  // The cache entry is overwritten by the next tint of the same palette, and
  // by the world's light, so the queued command gets the copy.
  auto& copy = tinted_palette_copies[tint][palette_offset / kPaletteBytes];
  std::copy_n(tinted, kPaletteColours, copy.begin());
  return copy.data();
}

const uint16_t* get_item_slot_palette(int32_t palette_offset, CharacterRecord& character,
                                      const ItemRecord& item) {
  if (!is_palette_offset(palette_offset)) return nullptr;
  if (can_use_item(character, item) == 0) return tint_palette_copy(palette_offset, TINT_RED);
  if ((item.flags & ITEM_UNIDENTIFIED) != 0) return tint_palette_copy(palette_offset, TINT_YELLOW);
  if (item.magic_property >= 0) return tint_palette_copy(palette_offset, TINT_GREEN);
  return palette_at_offset(palette_offset);
}

void reset_item_slot_palettes() {
  for (auto& tint : tinted_palette_copies)
    for (auto& palette : tint) palette.fill(0);
}

namespace {

void digest_state(StateDigest& d) { d.add_all(tinted_palette_copies); }

const StateEntry kState{"item_slot_palette", reset_item_slot_palettes, digest_state};

}  // namespace

}  // namespace orveld
