#include "interface/item_slot_palette.h"

#include <algorithm>

#include "common/state_registry.h"
#include "economy/items.h"
#include "graphics/light_tables.h"
#include "graphics/lit_palette.h"

namespace orveld {

std::array<std::array<uint16_t, kPaletteColours>, kTintedPaletteCount> tinted_palette_ring;
int32_t tinted_palette_next = 0;

const uint16_t* tint_palette_copy(int32_t palette_offset, int32_t high, int32_t mid, int32_t low) {
  select_light_rows(high, mid, low);
  const uint16_t* tinted = make_tinted_palette(palette_offset);
  // The cache entry is overwritten by the next tint of the same picture, so
  // the queued command gets a copy that lives until the ring comes round.
  auto& entry = tinted_palette_ring[tinted_palette_next];
  std::copy_n(tinted, kPaletteColours, entry.begin());
  tinted_palette_next = (tinted_palette_next + 1) % kTintedPaletteCount;
  return entry.data();
}

const uint16_t* get_item_slot_palette(int32_t palette_offset, CharacterRecord& character,
                                      const ItemRecord& item) {
  if (!is_palette_offset(palette_offset)) return nullptr;
  if (can_use_item(character, item) == 0) return tint_palette_copy(palette_offset, 24, 0, 0);
  if ((item.flags & ITEM_UNIDENTIFIED) != 0) return tint_palette_copy(palette_offset, 15, 15, 0);
  if (item.magic_property >= 0) return tint_palette_copy(palette_offset, 0, 12, 0);
  return palette_at_offset(palette_offset);
}

void reset_item_slot_palettes() {
  for (auto& palette : tinted_palette_ring) palette.fill(0);
  tinted_palette_next = 0;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(tinted_palette_ring, tinted_palette_next);
}

const StateEntry kState{"item_slot_palette", reset_item_slot_palettes, digest_state};

}  // namespace

}  // namespace orveld
