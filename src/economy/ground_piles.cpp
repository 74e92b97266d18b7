#include "economy/ground_piles.h"

#include "economy/economy_tables.h"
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
  // TODO(orveld): classes 0-9 and 11 show the ground picture of their kind
  // table row; until the kind tables exist they show the heap.
  return kHeapPicture;
}

// TODO(orveld): store the piles.
void store_visible_piles() { platform::log_call("store_visible_piles"); }

}  // namespace orveld
