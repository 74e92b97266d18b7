// The inventory strip: a window of a character's 32 backpack slots between
// two scroll arrows, wrapping from the last slot to the first.

#include "common/rle_sprite.h"
#include "economy/economy_tables.h"
#include "economy/hand.h"
#include "graphics/draw_queues.h"
#include "interface/item_icons.h"
#include "interface/item_slot_palette.h"
#include "interface/panel_buttons.h"
#include "interface/side_panel.h"
#include "interface/tiled_backdrop.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

/// The item a backpack slot shows: none for an empty slot and for the item
/// lying in the sheet's hand slot.
uint16_t shown_item(const CharacterRecord& c, int32_t slot) {
  const uint16_t number = checked_item_number(c.backpack[slot]);
  return number == hand_slot_item ? 0 : number;
}

void queue_strip_arrows(int32_t arrow, const ClipRect& clip) {
  const InterfaceImage left = interface_image(IMAGE_STRIP_LEFT_ARROW + (arrow < 0 ? 1 : 0));
  const InterfaceImage right = interface_image(IMAGE_STRIP_RIGHT_ARROW + (arrow > 0 ? 1 : 0));
  queue_sprite_command(left.sprite, left.palette, {view_left - 1, strip_top}, clip);
  queue_sprite_command(right.sprite, right.palette, {view_right - strip_arrow_width + 1, strip_top}, clip);
}

void queue_strip_slots(CharacterRecord& c, const ClipRect& clip) {
  // No slot picture yet (no pictures loaded): no width to lay slots by.
  if (strip_slot_width <= 0) return;
  const int32_t count = (view_right - view_left + 2 - 2 * strip_arrow_width) / strip_slot_width;
  const InterfaceImage slot_picture = interface_image(IMAGE_STRIP_SLOT);
  const int32_t y = strip_top + (strip_arrow_height - RleSprite(slot_picture.sprite).height()) / 2;
  const bool tintable = interface_slot_kinds[IMAGE_STRIP_SLOT] == InterfaceSlotKind::paletted;
  const auto slot_x = [](int32_t j) { return strip_first_slot_x + (j - strip_scroll) * strip_slot_width; };
  for (int32_t j = strip_scroll; j < strip_scroll + count; ++j) {
    const uint16_t item = shown_item(c, j & (kBackpackSlots - 1));
    const uint16_t* palette = slot_picture.palette;
    if (item != 0 && tintable)
      palette = get_item_slot_palette(interface_images[IMAGE_STRIP_SLOT].palette, c, items[item]);
    queue_sprite_command(slot_picture.sprite, palette, {slot_x(j), y}, clip);
  }
  // The icons go in a second pass, so that every icon lies above every slot.
  for (int32_t j = strip_scroll; j < strip_scroll + count; ++j) {
    const uint16_t item = shown_item(c, j & (kBackpackSlots - 1));
    if (item == 0) continue;
    const int32_t icon_slot = get_item_icon(items[item]);
    if (icon_slot < 0) continue;
    const InterfaceImage icon = interface_image(icon_slot);
    const RleSprite size(icon.sprite);
    queue_sprite_command(icon.sprite, icon.palette,
                         {slot_x(j) + (strip_slot_width + 1 - size.width()) / 2,
                          y + (strip_arrow_height + 1 - size.height()) / 2},
                         clip);
  }
}

// The world stops above the strip whatever T says, so the strip lays its own
// backdrop over the whole band: nothing of an earlier frame (the ground
// before a scroll, the menu, a panel that closed) stays in the gaps between
// its pictures.
void queue_inventory_strip(int32_t character, int32_t arrow) {
  queue_backdrop_tiles(view_left, strip_top, view_right, view_bottom);
  const ClipRect clip{view_left, view_top, view_right, view_bottom};
  queue_strip_arrows(arrow, clip);
  // A number that names no character shows the arrows over empty ground.
  if (character < 1 || character > kCharacterCount) return;
  queue_strip_slots(characters[character - 1], clip);
}

}  // namespace

void draw_inventory_strip(int32_t character, int32_t arrow) {
  strip_character = character;
  // The strip below the sheet is the sheet's: it goes with the sheet, and is
  // not the strip that comes back when the sheet closes.
  const bool sheets_strip = open_panel == PANEL_CHARACTER;
  const PanelPainting painting(sheets_strip ? PANEL_CHARACTER : painting_panel);
  if (!sheets_strip) remembered_strip_character = character;
  if (arrow != 0) redraw_flags |= REDRAW_STRIP;
  // The trade screen on its backdrop covers the strip's place: a strip drawn
  // now would lie over it until the screen is drawn again, so it comes back
  // when the screen closes. Over the world every frame queues the strip
  // beneath the screen, as the backpack then stands: whatever changes it
  // while the screen is open shows at once, and a frame holds one strip.
  if (open_panel == PANEL_TRADE) return;
  queue_inventory_strip(character, arrow);
}

void queue_shown_inventory_strip() {
  if (strip_character != 0) queue_inventory_strip(strip_character, 0);
}

}  // namespace orveld
