#include "economy/ground_piles.h"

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

// TODO(orveld): store the piles.
void store_visible_piles() { platform::log_call("store_visible_piles"); }

}  // namespace orveld
