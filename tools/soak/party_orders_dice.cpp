/*
 * Gives the soak's random party orders from its own splitmix64 state. roll, called once per tick,
 * gives an order on about one tick in kTicksPerOrder. It picks a living party member and an order
 * kind weighted over a roll of 20. walk and attack turn that into a target cell or character and
 * hand it to the game's order functions. attack falls back to a walk when no stranger is within
 * reach.
 */
#include "soak/party_orders_dice.h"

#include <algorithm>
#include <vector>

#include "economy/hand.h"
#include "interface/mouse_orders.h"
#include "interface/party_orders.h"
#include "platform/messages.h"
#include "services/input_capture.h"
#include "world/geometry.h"
#include "world/party_members.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld::soak {
namespace {

constexpr uint32_t kTicksPerOrder = 40;  // on average
constexpr int32_t kWalkRows = 24, kWalkCols = 12;
constexpr int32_t kAttackReach = 20;  // cells

}  // namespace

// Each call adds a fixed increment to the state and then mixes it, so the same seed always replays
// the same orders. The result is taken modulo bound, so bound must be at least 1.
uint32_t PartyOrderDice::below(uint32_t bound) {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<uint32_t>(z % bound);
}

void PartyOrderDice::walk(int32_t member) {
  const CharacterRecord& c = characters[member];
  // The target is offset uniformly within ±kWalkRows rows and ±kWalkCols columns, then clamped to
  // the grid. For example, row 3 with a roll of 0 gives 3 − 24 = −21, which is clamped to 0. Half
  // of the walks pass true as the last argument.
  const Cell to{std::clamp<int32_t>(c.row + static_cast<int32_t>(below(2 * kWalkRows + 1)) - kWalkRows, 0, kGridRows - 1),
                std::clamp<int32_t>(c.col + static_cast<int32_t>(below(2 * kWalkCols + 1)) - kWalkCols, 0, kGridCols - 1)};
  order_walk(member, to, kWalkOrders, below(2) == 0);
}

void PartyOrderDice::attack(int32_t member) {
  const CharacterRecord& c = characters[member];
  std::vector<int32_t> near;
  // Collects the living members of every other group on the current map whose cell distance from
  // the member is at most kAttackReach.
  for (int32_t g = 0; g < kGroupCount; ++g) {
    if (g == party_group || !group_on_current_map(g)) continue;
    const CharacterRange m = group_members(g);
    for (int32_t i = m.first; i < m.end; ++i)
      if (is_alive(characters[i]) && get_cell_distance(cell_of(c), cell_of(characters[i])) <= kAttackReach)
        near.push_back(i);
  }
  if (near.empty()) return walk(member);
  const int32_t target = near[below(static_cast<uint32_t>(near.size()))];
  // A member whose weapon slot is 1 gets kShootOrders and any other gets kChaseOrders. The target
  // is passed as a character number, not as a table index.
  order_attack(member, static_cast<int16_t>(character_number(target)),
               c.weapon_slot == 1 ? kShootOrders : kChaseOrders);
}

void PartyOrderDice::roll() {
  if (below(kTicksPerOrder) != 0) return;
  // While a panel is open, about a quarter of the orders become an Escape key press instead, so
  // panels do not stay open forever.
  if (open_panel != PANEL_NONE && below(4) == 0) {
    push_key(static_cast<int32_t>(platform::VK_ESCAPE), 1);
    return;
  }
  const CharacterRange party = party_members();
  std::vector<int32_t> living;
  for (int32_t i = party.first; i < party.end; ++i)
    if (is_alive(characters[i])) living.push_back(i);
  if (living.empty()) return;
  const int32_t member = living[below(static_cast<uint32_t>(living.size()))];
  // The weights of the order kinds are: 0–9 walk (half), 10–14 attack (a quarter), 15–16 party
  // attack, 17–18 draw or sheathe weapons, and 19 choose weapon 0 to 3.
  const uint32_t kind = below(20);
  if (kind < 10) {
    walk(member);
  } else if (kind < 15) {
    attack(member);
  } else if (kind < 17) {
    order_party_attack();
  } else if (kind < 19) {
    toggle_weapons_drawn();
  } else {
    select_active_weapon(static_cast<int32_t>(below(4)));
  }
}

}  // namespace orveld::soak
