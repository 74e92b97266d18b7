#include "economy/pile_pictures.h"

#include "economy/economy_tables.h"
#include "economy/items.h"
#include "world/geometry.h"

namespace orveld {

namespace {
// Installed once at start-up; not game state.
PictureMeasure pile_picture_measure = nullptr;
}  // namespace

uint16_t get_pile_image(const GroundPileRecord& pile) {
  if (pile.gold != 0 || pile.items[1] != 0) return IMAGE_PILE_HEAP;
  // An item number past the table reads as no item.
  const ItemRecord& item = items[checked_item_number(pile.items[0])];
  if (item.item_class == ITEM_ARROWS) return IMAGE_PILE_ARROWS;
  // Class 10 has no ground picture of its own; a class or a kind beyond the
  // tables has none at all.
  if (item.item_class == ITEM_CLASS_10) return IMAGE_PILE_HEAP;
  const int32_t picture = find_kind_row(item).ground_picture();
  return picture < 0 ? IMAGE_PILE_HEAP : static_cast<uint16_t>(picture);
}

PictureMeasure set_pile_picture_measure(PictureMeasure measure) {
  const PictureMeasure previous = pile_picture_measure;
  pile_picture_measure = measure;
  return previous;
}

void place_pile_picture(GroundPileRecord& pile) {
  const Pixel centre = get_cell_centre_pixel({pile.row, pile.col});
  const PictureSize size = pile_picture_measure ? pile_picture_measure(pile.picture) : PictureSize{};
  pile.draw_x = centre.x - size.width / 2;
  pile.draw_y = centre.y - size.height / 2;
}

}  // namespace orveld
