#include "interface/item_icons.h"

#include "economy/items.h"

namespace orveld {

int32_t get_item_icon(const ItemRecord& item) {
  // A class beyond the tables is read as a signed byte: below 0 it falls to
  // the equipment table, above 12 to the special items.
  KindTable table = kind_table_of(item.item_class);
  if (table == KindTable::NONE) {
    const bool below_zero = static_cast<int8_t>(item.item_class) < 0;
    table = below_zero ? KindTable::EQUIPMENT : KindTable::SPECIAL_ITEMS;
  }
  return find_kind_row(table, item.kind).icon();
}

}  // namespace orveld
