// The end of an exchange: the refusals, then gold, items, skills, the
// partner's backpack, the shop's stock or the pile.

#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

#include "common/saturate.h"
#include "economy/carrying.h"
#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "economy/ground_piles.h"
#include "economy/items.h"
#include "economy/money_flows.h"
#include "economy/trade_shops.h"
#include "world/selection.h"

namespace orveld {
namespace {

constexpr int32_t kMaxTradeSkill = 100;
constexpr int32_t kSkillGainPer = 1024;  // value given per point of trade skill gained

using TradeList = std::array<uint16_t, kBackpackSlots>;

bool is_character(int32_t index) { return index >= 0 && index < kCharacterCount; }

bool is_shop() {
  const int32_t shop = std::abs(exchange_partner);
  return shop >= kHealerShop && shop <= kSmithShop;
}

// For j = 0 to 31: slot j of the first list, then of the second, the
// nonzero ones in that order.
std::vector<uint16_t> interleaved(const TradeList& first, const TradeList& second) {
  std::vector<uint16_t> out;
  for (int32_t j = 0; j < kBackpackSlots; ++j)
    for (const uint16_t item : {first[j], second[j]})
      if (checked_item_number(item) != 0) out.push_back(item);
  return out;
}

// The items of the first list in slot order, then those of the second.
std::vector<uint16_t> one_after_other(const TradeList& first, const TradeList& second) {
  std::vector<uint16_t> out;
  for (const TradeList* list : {&first, &second})
    for (const uint16_t item : *list)
      if (checked_item_number(item) != 0) out.push_back(item);
  return out;
}

void fill_backpack(CharacterRecord& c, const std::vector<uint16_t>& goods) {
  for (int32_t j = 0; j < kBackpackSlots; ++j)
    c.backpack[j] = j < static_cast<int32_t>(goods.size()) ? goods[static_cast<size_t>(j)] : 0;
}

// The item numbers of some slots, sorted; a pile's end at its first empty slot.
std::vector<uint16_t> sorted_goods(std::span<const uint16_t> slots, bool up_to_gap) {
  std::vector<uint16_t> out;
  for (const uint16_t number : slots) {
    if (checked_item_number(number) != 0)
      out.push_back(number);
    else if (up_to_gap)
      break;
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The partner still holds just what the screen shows of it (lists 2 and 3):
// nobody took from it or gave to it while the screen was open (the world
// steps on meanwhile). A shop may hold more than it shows.
bool partner_unchanged(const GroundPileRecord* pile) {
  std::vector<uint16_t> listed = one_after_other(trade_lists[2], trade_lists[3]);
  std::sort(listed.begin(), listed.end());
  if (!is_character(interlocutor)) return pile != nullptr && sorted_goods(pile_items(*pile), true) == listed;
  if (!is_shop()) return sorted_goods(backpack_items(characters[interlocutor]), false) == listed;
  VillageRecord* village = village_of(interlocutor);
  if (village == nullptr) return false;
  const std::vector<uint16_t> stock = sorted_goods(shop_goods(*village, std::abs(exchange_partner)), false);
  return std::includes(stock.begin(), stock.end(), listed.begin(), listed.end());
}

// The weight of what the character wears, with the backpack left out.
int64_t weight_outside_backpack(const CharacterRecord& c) {
  CharacterRecord without = c;
  for (int32_t j = 0; j < kBackpackSlots; ++j) without.backpack[j] = 0;
  return compute_carried_weight(without);
}

// The character's future backpack must fit: 32 items and the carry limit.
int32_t backpack_refusal(const CharacterRecord& c, const std::vector<uint16_t>& goods) {
  if (goods.size() > static_cast<size_t>(kBackpackSlots)) return EXCHANGE_REFUSED_NO_ROOM;
  int64_t weight = weight_outside_backpack(c);
  for (const uint16_t item : goods) weight += get_item_weight(items[item]);
  return carry_limit(c) < weight ? EXCHANGE_REFUSED_TOO_HEAVY : EXCHANGE_NOT_REFUSED;
}

int64_t value_given() { return int64_t{compute_selling_price(hero_offer_value)} + hero_offer_money; }
int64_t value_taken() { return int64_t{compute_buying_price(trader_offer_value)} + trader_offer_money; }

void raise_trade_skill(CharacterRecord& c, int64_t gain) {
  c.trade_skill = static_cast<int16_t>(std::min<int64_t>(c.trade_skill + gain, kMaxTradeSkill));
}

// What the hero bought leaves the shop's slots (the first slot holding it);
// what he sold is gone.
void settle_shop() {
  if (VillageRecord* village = village_of(interlocutor)) {
    for (const uint16_t item : trade_lists[3])
      if (item != 0) take_from_shop(*village, std::abs(exchange_partner), item);
  }
  for (const uint16_t item : trade_lists[1])
    if (checked_item_number(item) != 0) free_item(items[item]);
}

}  // namespace

int32_t finish_exchange(int32_t accept) {
  exchange_refusal = EXCHANGE_NOT_REFUSED;
  const int32_t ci = selected_character - 1;
  if (!is_character(ci)) return 1;
  CharacterRecord& c = characters[ci];
  const bool with_person = is_character(interlocutor);
  GroundPileRecord* pile = with_person ? nullptr : exchange_pile();
  // A partner that changed under the screen cannot make the exchange: it is
  // cancelled, and the partner keeps what it now holds. A pile that went or
  // changed is not opened again.
  const bool unchanged = partner_unchanged(pile);
  if (!unchanged) {
    accept = 0;
    if (!with_person) exchange_partner = 0;
    pile = nullptr;
  }
  const std::vector<uint16_t> goods = one_after_other(trade_lists[accept ? 3 : 1], trade_lists[0]);
  exchange_refusal = backpack_refusal(c, goods);
  // What the partner ends up with must fit too: a pile holds 22 items, a
  // person's backpack 32; nothing is pushed out and lost.
  const bool person = with_person && !is_shop() && unchanged;
  std::vector<uint16_t> partner_goods;
  if (accept && (pile != nullptr || person))
    partner_goods = interleaved(trade_lists[1], trade_lists[2]);
  else if (person)
    partner_goods = interleaved(trade_lists[3], trade_lists[2]);
  const size_t partner_room = pile != nullptr ? kPileItemSlots : kBackpackSlots;
  if (exchange_refusal == EXCHANGE_NOT_REFUSED && partner_goods.size() > partner_room)
    exchange_refusal = EXCHANGE_REFUSED_NO_ROOM;
  if (exchange_refusal == EXCHANGE_NOT_REFUSED && accept && with_person && value_given() < value_taken())
    exchange_refusal = EXCHANGE_REFUSED_OFFER_TOO_LOW;
  if (exchange_refusal != EXCHANGE_NOT_REFUSED) return 0;

  CharacterRecord* the_hero = is_character(hero) ? &characters[hero] : nullptr;
  if (accept && the_hero != nullptr) {
    const int32_t before = the_hero->money;
    the_hero->money =
        saturate_to_int(std::max<int64_t>(0, int64_t{the_hero->money} + trader_offer_money - hero_offer_money));
    note_money_flow(MONEY_EXCHANGE, int64_t{the_hero->money} - before);
  }
  fill_backpack(c, goods);
  if (pile != nullptr && accept) {
    for (int32_t j = 0; j < kPileItemSlots; ++j)
      pile->items[j] = j < std::ssize(partner_goods) ? partner_goods[static_cast<size_t>(j)] : 0;
    if (partner_goods.empty()) {
      remove_pile(*pile);
      exchange_partner = 0;
    } else {
      pile->picture = get_pile_image(*pile);
      place_pile_picture(*pile);
    }
  }
  if (!with_person) return 1;
  CharacterRecord& partner = characters[interlocutor];
  if (accept) {
    const int64_t gain = value_given() / kSkillGainPer;
    if (the_hero != nullptr) raise_trade_skill(*the_hero, gain);
    raise_trade_skill(partner, gain);
  }
  if (person) {
    if (accept) {
      const int32_t before = partner.money;
      partner.money = saturate_to_int(int64_t{partner.money} + hero_offer_money - trader_offer_money);
      note_money_flow(MONEY_EXCHANGE, int64_t{partner.money} - before);
    }
    fill_backpack(partner, partner_goods);
  } else if (accept) {
    settle_shop();
  }
  return 1;
}

void cancel_open_exchange() {
  if (open_panel != PANEL_TRADE) return;
  open_panel = PANEL_NONE;
  trade_screen_request = 0;  // an exchange opened in the same step is not drawn
  const int32_t ci = selected_character - 1;
  if (!is_character(ci)) return;
  CharacterRecord& c = characters[ci];
  std::vector<uint16_t> goods = one_after_other(trade_lists[1], trade_lists[0]);
  // More than a backpack holds only after the trade passed to another member
  // with the offer: what does not fit goes onto the ground at its feet.
  for (size_t k = kBackpackSlots; k < goods.size(); ++k)
    if (drop_item_at(c.row, c.col, goods[k]) == 0) free_item(items[goods[k]]);
  if (goods.size() > static_cast<size_t>(kBackpackSlots)) goods.resize(kBackpackSlots);
  fill_backpack(c, goods);
}

}  // namespace orveld
