#include "interface/item_icons.h"

#include "economy/item_kinds.h"

namespace orveld {
namespace {

template <typename Row>
int32_t icon_of(const Row* row) {
  return row == nullptr ? -1 : row->icon;
}

}  // namespace

int32_t get_item_icon(const ItemRecord& item) {
  const int item_class = static_cast<int8_t>(item.item_class);
  if (item_class < ITEM_NECKLACE || item_class == ITEM_ARROWS)
    return icon_of(find_equipment_kind(item.kind));
  if (item_class <= ITEM_RING) return icon_of(find_jewel_kind(item.kind));
  if (item_class == ITEM_ALCHEMY) return icon_of(find_potion_kind(item.kind));
  return icon_of(find_special_item_kind(item.kind));
}

}  // namespace orveld
