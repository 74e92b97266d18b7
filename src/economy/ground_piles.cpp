#include "economy/ground_piles.h"

#include <algorithm>
#include <cstdlib>

#include "common/saturate.h"
#include "common/state_registry.h"
#include "economy/carrying.h"
#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "economy/items.h"
#include "economy/money_flows.h"
#include "services/video_clips.h"
#include "world/cell_grid.h"
#include "world/character_items.h"
#include "world/selection.h"
#include "world/world_step.h"
#include "world/world_tables.h"

namespace orveld {

int32_t pile_requests = 0;
int32_t pile_refusal = PILE_TAKEN;

namespace {

// A stored pile of one wild herb grows again after it is taken.
constexpr uint8_t kGroundNutKind = 1;
constexpr uint8_t kWhiteRootKind = 2;

// Records of the visible table in use; a count from a damaged save never
// reaches past the table.
int32_t visible_pile_count() { return std::clamp(pile_count, 0, kGroundPileCount); }

bool is_stored_index(int32_t index) { return index >= 0 && index < kStoredPileCount; }

bool is_wild_herb(uint16_t number) {
  const uint16_t checked = checked_item_number(number);
  if (checked == 0) return false;
  const ItemRecord& item = items[checked];
  return item.item_class == ITEM_ALCHEMY &&
         (item.kind == kGroundNutKind || item.kind == kWhiteRootKind);
}

// The stored record of a taken pile: a single herb grows again (a fresh copy
// of it, hidden for a while), anything else frees the record.
void release_stored_pile(GroundPileRecord& s) {
  if (s.items[1] == 0 && is_wild_herb(s.items[0])) {
    if (ItemRecord* fresh = allocate_item()) {
      // Minus the step, taken round the counter's wrap: the bottom step has no opposite.
      s.regrow_stamp = steps_between(world_step_counter, 0);
      s.regrow_stamp_copy = s.regrow_stamp;
      *fresh = items[s.items[0]];
      s.items[0] = item_number(*fresh);
      return;
    }
  }
  s.map = 0;
  stored_pile_count = std::clamp(stored_pile_count, 0, kStoredPileCount);
  while (stored_pile_count > 0 && stored_piles[stored_pile_count - 1].map == 0) --stored_pile_count;
}

// The pile's later items move down by one over its first.
void drop_first_pile_item(GroundPileRecord& pile) {
  for (int32_t j = 0; j < kPileItemSlots - 1; ++j) pile.items[j] = pile.items[j + 1];
  pile.items[kPileItemSlots - 1] = 0;
}

// The pile's place among the visible piles in use; -1 for any other record.
int32_t pile_index(const GroundPileRecord& pile) {
  for (int32_t i = 0; i < visible_pile_count(); ++i)
    if (&ground_piles[i] == &pile) return i;
  return -1;
}

}  // namespace

GroundPileRecord* find_pile_at(int32_t row, int32_t col) {
  for (int32_t i = 0; i < visible_pile_count(); ++i) {
    GroundPileRecord& pile = ground_piles[i];
    if (pile.row == row && pile.col == col) return &pile;
  }
  return nullptr;
}

GroundPileRecord* pile_on_cell(int32_t row, int32_t col) {
  if (!is_cell_on_grid({row, col}) || !(cell_word({row, col}) & CELL_PILE)) return nullptr;
  return find_pile_at(row, col);
}

GroundPileRecord* append_pile(int32_t row, int32_t col) {
  if (!is_cell_on_grid({row, col}) || pile_count < 0 || pile_count >= kGroundPileCount) return nullptr;
  GroundPileRecord& pile = ground_piles[pile_count++];
  pile = GroundPileRecord{};
  pile.row = static_cast<uint16_t>(row);
  pile.col = static_cast<uint16_t>(col);
  pile.stored_index = kPileMadeThisVisit;
  cell_word({row, col}) |= CELL_PILE;
  return &pile;
}

std::array<uint16_t, kPileItemSlots> pile_items(const GroundPileRecord& pile) {
  std::array<uint16_t, kPileItemSlots> numbers{};
  // By index: a packed record's arrays may lie at odd addresses.
  for (int32_t i = 0; i < kPileItemSlots; ++i) numbers[i] = pile.items[i];
  return numbers;
}

int32_t first_free_pile_slot(const GroundPileRecord& pile) {
  int32_t slot = 0;
  while (slot < kPileItemSlots && pile.items[slot] != 0) ++slot;
  return slot;
}

int32_t drop_item_at(int32_t row, int32_t col, uint16_t item) {
  if (checked_item_number(item) == 0) return 0;
  GroundPileRecord* pile = pile_on_cell(row, col);
  if (pile != nullptr) {
    const int32_t slot = first_free_pile_slot(*pile);
    if (slot == kPileItemSlots) return 0;
    pile->items[slot] = item;
  } else {
    pile = append_pile(row, col);
    if (pile == nullptr) return 0;
    pile->items[0] = item;
  }
  pile->picture = get_pile_image(*pile);
  place_pile_picture(*pile);
  return 1;
}

void remove_pile(GroundPileRecord& pile) {
  const int32_t count = visible_pile_count();
  const int32_t index = pile_index(pile);
  if (index < 0) return;
  // Clearing rather than flipping the bit: a second pile on the cell (from a
  // damaged save) must not bring a phantom pile back.
  if (is_cell_on_grid({pile.row, pile.col})) cell_word({pile.row, pile.col}) &= ~CELL_PILE;
  note_money_flow(MONEY_PILE_REMOVED, -std::abs(int32_t{pile.gold}));
  if (is_stored_index(pile.stored_index)) {
    GroundPileRecord& s = stored_piles[pile.stored_index];
    release_stored_pile(s);
    if (s.map != 0) note_money_flow(MONEY_PILE_REMOVED, std::abs(int32_t{s.gold}));
  }
  for (int32_t i = index; i + 1 < count; ++i) ground_piles[i] = ground_piles[i + 1];
  pile_count = count - 1;
}

void pick_up_pile(int32_t character) {
  if (character < 0 || character >= kCharacterCount) return;
  // The character's own sheet is open: its items are being sorted by hand.
  if (open_panel == PANEL_CHARACTER && selected_character == character + 1) return;
  // A side of an open trade: its backpack is rebuilt from the trade lists at
  // the end, and whatever it took meanwhile would be lost.
  if (is_side_of_open_exchange(character)) return;
  CharacterRecord& c = characters[character];
  int64_t carried = compute_carried_weight(c);
  GroundPileRecord* pile = find_pile_at(c.row, c.col);
  if (pile == nullptr) return;
  if (pile->stored_index == kVictoryPile) {
    pile_requests |= PILE_REQUEST_VICTORY;
    play_video_clip("WIN.FLM");
    return;
  }
  // Gold always goes to the hero's purse; buried gold counts as much. A purse
  // at the top of its range keeps what fits and the rest leaves the world.
  if (hero >= 0 && hero < kCharacterCount) {
    CharacterRecord& purse = characters[hero];
    const int64_t sum = int64_t{purse.money} + std::abs(int32_t{pile->gold});
    purse.money = saturate_to_int(sum);
    note_money_flow(MONEY_PILE_REMOVED, purse.money - sum);
  }
  pile->gold = 0;
  while (checked_item_number(pile->items[0]) != 0) {
    carried += get_item_weight(items[pile->items[0]]);
    // A full last slot is a full bag: the items move up to take slot 0, and
    // the last one must not be pushed out.
    const bool bag_full = c.backpack[kBackpackSlots - 1] != 0;
    if (carry_limit(c) < carried || bag_full) {
      // Another exchange is on the screen: a second one would overwrite its
      // lists and lose the offers on the table. The rest waits on the ground.
      if (open_panel == PANEL_TRADE) return;
      selected_character = character + 1;
      open_pile_exchange(*pile);
      pile_refusal = bag_full ? PILE_REFUSED_BAG_FULL : PILE_REFUSED_TOO_HEAVY;
      return;
    }
    insert_item_into_backpack(c, pile->items[0]);
    drop_first_pile_item(*pile);
  }
  remove_pile(*pile);
  if (character + 1 == strip_character) pile_requests |= PILE_REQUEST_STRIP;
}

void store_visible_piles() {
  for (int32_t i = 0; i < visible_pile_count(); ++i) {
    const GroundPileRecord& pile = ground_piles[i];
    note_money_flow(MONEY_PILES_STORED, -std::abs(int32_t{pile.gold}));
    if (pile.stored_index < 0) {
      // Made during this visit: it goes, and what lay in it with it.
      for (int32_t j = 0; j < kPileItemSlots; ++j) {
        const uint16_t number = checked_item_number(pile.items[j]);
        if (number != 0) free_item(items[number]);
      }
      continue;
    }
    // An index past the stored table (a damaged save) names no record.
    if (!is_stored_index(pile.stored_index)) continue;
    // The stored gold stays as it was when the map was entered.
    GroundPileRecord& s = stored_piles[pile.stored_index];
    note_money_flow(MONEY_PILES_STORED, std::abs(int32_t{s.gold}));
    s.picture = pile.picture;
    for (int32_t j = 0; j < kPileItemSlots; ++j) s.items[j] = pile.items[j];
  }
}

void reset_pile_requests() {
  pile_requests = 0;
  pile_refusal = PILE_TAKEN;
}

namespace {

void digest_state(StateDigest& d) { d.add_all(pile_requests, pile_refusal); }

const StateEntry kState{"ground_piles", reset_pile_requests, digest_state};

}  // namespace

}  // namespace orveld
