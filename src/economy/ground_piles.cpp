#include "economy/ground_piles.h"

#include <string>

#include "economy/economy_tables.h"
#include "economy/items.h"
#include "platform/call_log.h"

namespace orveld {

namespace {
constexpr uint16_t kHeapPicture = 163;    // gold, several items, or no better picture
constexpr uint16_t kArrowsPicture = 153;  // a single bundle of arrows
}  // namespace

uint16_t get_pile_image(const GroundPileRecord& pile) {
  if (pile.gold != 0 || pile.items[1] != 0) return kHeapPicture;
  // An item number past the table reads as no item.
  const ItemRecord& item = items[checked_item_number(pile.items[0])];
  if (item.item_class == ITEM_ARROWS) return kArrowsPicture;
  // Class 10 has no ground picture of its own; a class or a kind beyond the
  // tables has none at all.
  if (item.item_class == ITEM_CLASS_10) return kHeapPicture;
  const int32_t picture = find_kind_row(item).ground_picture();
  return picture < 0 ? kHeapPicture : static_cast<uint16_t>(picture);
}

GroundPileRecord* find_pile_at(int32_t row, int32_t col) {
  for (int32_t i = 0; i < pile_count && i < kGroundPileCount; ++i) {
    GroundPileRecord& pile = ground_piles[i];
    if (pile.row == row && pile.col == col) return &pile;
  }
  return nullptr;
}

// TODO(orveld): dropping an item.
int32_t drop_item_at(int32_t row, int32_t col, uint16_t item) {
  platform::log_call("drop_item_at " + std::to_string(row) + "," + std::to_string(col) + "," +
                     std::to_string(item));
  return 0;
}

// TODO(orveld): the pick-up.
void pick_up_pile(int32_t) { platform::log_call("pick_up_pile"); }

// TODO(orveld): the loot; for now the dead leave nothing.
GroundPileRecord* drop_character_loot(int32_t corpse, int32_t gold_range, int32_t level) {
  platform::log_call("drop_character_loot " + std::to_string(corpse) + "," +
                     std::to_string(gold_range) + "," + std::to_string(level));
  return nullptr;
}

// TODO(orveld): store the piles.
void store_visible_piles() { platform::log_call("store_visible_piles"); }

}  // namespace orveld
