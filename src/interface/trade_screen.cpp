#include "interface/trade_screen.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "economy/items.h"
#include "graphics/display_device.h"
#include "graphics/draw_queues.h"
#include "graphics/fonts.h"
#include "graphics/interface_images.h"
#include "interface/button_rects.h"
#include "interface/character_texts.h"
#include "interface/item_icons.h"
#include "interface/item_slot_palette.h"
#include "interface/panel_painters.h"
#include "interface/side_panel.h"
#include "services/redraw_requests.h"
#include "world/view.h"

namespace orveld {
namespace {

int32_t layout() { return side_panel_layout(); }

bool has_partner() { return interlocutor >= 0 && interlocutor < kCharacterCount; }

// Each picture of a row is clipped from its own corner to the play area's.
void queue_picture(int32_t slot, const uint16_t* palette, Point at) {
  const InterfaceImage picture = interface_image(slot);
  queue_image_command(picture.sprite, palette != nullptr ? palette : picture.palette, at,
                      {at.x, at.y, view_right, view_bottom});
}

// The slot picture in the tint that tells the trading character whether it
// can use the item.
const uint16_t* slot_palette(uint16_t item) {
  const int32_t c = selected_character - 1;
  if (item == 0 || c < 0 || c >= kCharacterCount ||
      interface_slot_kinds[IMAGE_STRIP_SLOT] != InterfaceSlotKind::paletted)
    return nullptr;
  return get_item_slot_palette(interface_images[IMAGE_STRIP_SLOT].palette, characters[c], items[item]);
}

void draw_trade_list(int32_t list, int32_t arrow) {
  const LayoutRect& row = trade_row_rects[list].layout[layout()];
  const int32_t left_arrow = IMAGE_STRIP_LEFT_ARROW + (arrow < 0 ? 1 : 0);
  queue_picture(left_arrow, nullptr, {row.x0, row.y0});
  const int32_t x = row.x0 + picture_width(left_arrow);
  const int32_t y = row.y0 + (strip_arrow_height - picture_height(IMAGE_STRIP_SLOT)) / 2;
  const int32_t first = trade_list_scroll[static_cast<size_t>(list)];
  const int32_t shown = 5 + layout();
  // A window past slot 31 goes on from slot 0.
  const auto item_at = [&](int32_t k) {
    return checked_item_number(trade_lists[static_cast<size_t>(list)][static_cast<size_t>((first + k) & 31)]);
  };
  for (int32_t k = 0; k < shown; ++k)
    queue_picture(IMAGE_STRIP_SLOT, slot_palette(item_at(k)), {x + k * strip_slot_width, y});
  queue_picture(IMAGE_STRIP_RIGHT_ARROW + (arrow > 0 ? 1 : 0), nullptr, {x + shown * strip_slot_width, y});
  // The icons go in a second pass, above every slot.
  for (int32_t k = 0; k < shown; ++k) {
    const uint16_t item = item_at(k);
    if (item == 0) continue;
    const int32_t icon = get_item_icon(items[item]);
    if (icon < 0) continue;
    queue_picture(icon, nullptr,
                  {x + k * strip_slot_width + (strip_slot_width + 1 - picture_width(icon)) / 2,
                   y + (strip_arrow_height + 1 - picture_height(icon)) / 2});
  }
}

int32_t offer_value(const std::array<uint16_t, kBackpackSlots>& list) {
  // Wrapping at 32 bits, as the game adds, rather than overflowing.
  int64_t sum = 0;
  for (const uint16_t number : list) {
    const uint16_t item = checked_item_number(number);
    if (item != 0) sum += get_item_price(items[item]);
  }
  return static_cast<int32_t>(sum);
}

// How many units a loop "while the purse is not 0 and the gap is open, move
// one unit" moves: a purse below 0 never reaches 0, so it closes the gap.
int64_t units_moved(int32_t purse, int64_t gap) {
  if (gap <= 0 || purse == 0) return 0;
  return purse > 0 ? std::min<int64_t>(purse, gap) : gap;
}

// Moves `units` from one amount to the other.
void move_units(int32_t& from, int32_t& to, int64_t units) {
  from = static_cast<int32_t>(from - units);
  to = static_cast<int32_t>(to + units);
}

void draw_partner_name() {
  if (!has_partner()) return;
  AssembledText name;
  format_character_name(name, characters[interlocutor]);
  const int32_t x = (view_left + 800) / 2 - measure_text(font_large, name.c_str()) / 2;
  const int32_t y = screen_height * 20 / 840;
  queue_panel_text(name.c_str(), font_large, {x, y});
}

void draw_money_figures() {
  const int64_t figures[6] = {trader_purse,
                              trader_offer_money,
                              int64_t{compute_buying_price(trader_offer_value)} + trader_offer_money,
                              hero_offer_money,
                              hero_trade_purse,
                              int64_t{compute_selling_price(hero_offer_value)} + hero_offer_money};
  for (size_t i = 0; i < 6; ++i) {
    const Point at = trade_money_points[static_cast<size_t>(layout())][i];
    queue_text_command(std::to_string(static_cast<int32_t>(figures[i])).c_str(), &font_small, at,
                       {at.x, at.y, view_right, view_bottom});
  }
}

}  // namespace

void balance_trade_money() {
  if (!has_partner()) return;
  const int64_t give = int64_t{compute_selling_price(hero_offer_value)} + hero_offer_money;
  const int64_t take = int64_t{compute_buying_price(trader_offer_value)} + trader_offer_money;
  if (take < give) {
    // The hero gives more: first his own money goes back, then the partner adds.
    const int64_t back = units_moved(hero_offer_money, give - take);
    move_units(hero_offer_money, hero_trade_purse, back);
    move_units(trader_purse, trader_offer_money, units_moved(trader_purse, give - back - take));
  } else {
    const int64_t back = units_moved(trader_offer_money, take - give);
    move_units(trader_offer_money, trader_purse, back);
    move_units(hero_trade_purse, hero_offer_money, units_moved(hero_trade_purse, take - back - give));
  }
}

void draw_trade_screen(int32_t pressed_arrow) {
  // Each drawing is the whole screen as it stands: one drawn earlier in the
  // frame is let go of, so the queues never hold two (over the world the
  // frame draws it once more, and a tick may draw it twice).
  let_go_of_panel(PANEL_TRADE);
  const PanelPainting painting(PANEL_TRADE);
  open_panel = PANEL_TRADE;
  if (pressed_arrow != 0) redraw_flags |= REDRAW_TRADE;
  draw_play_area_backdrop();
  queue_panel_picture(IMAGE_TRADE_FRAME, {view_left, view_top});
  const int32_t buttons[2] = {IMAGE_TRADE_PANEL_A, IMAGE_TRADE_PANEL_B};
  for (int32_t b = 0; b < 2; ++b) {
    const LayoutRect& at = trade_button_rects[b].layout[layout()];
    queue_panel_picture(buttons[b], {at.x0, at.y0});
  }
  draw_partner_name();
  for (int32_t list = 0; list < kTradeListCount; ++list)
    draw_trade_list(list, std::abs(pressed_arrow) == list + 1 ? pressed_arrow : 0);
  hero_offer_value = offer_value(trade_lists[1]);
  trader_offer_value = offer_value(trade_lists[3]);
  balance_trade_money();
  draw_money_figures();
}

void serve_trade_screen_request() {
  if (trade_screen_request == 0) return;
  trade_screen_request = 0;
  draw_trade_screen(0);
}

}  // namespace orveld
