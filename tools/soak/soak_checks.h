#pragma once
// What the long soak checks between world steps: each check gives one line
// per fault, or none while the world holds together.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "economy/money_flows.h"

namespace orveld::soak {

/// One character per cell, and the grid and the records agree both ways: a
/// member of a group on the current map that is not dead (a dying one too,
/// until it falls) stands on a cell that names it (a party member may stand
/// nowhere, having found no place on arrival), and a cell names only such a
/// member standing there.
void check_cell_grid(std::vector<std::string>& faults);

/// Every item in use held exactly once (the hand's item counting as held
/// while the hand holds one).
void check_items(std::vector<std::string>& faults);

/// The pool's live blocks lie back to back from its start and cover exactly
/// its used bytes, every handle below the hint is in use, and every sprite
/// set in memory names a live block of its own.
void check_pool(std::vector<std::string>& faults);

/// Every index or number a record holds lies within its table: groups'
/// members, enemies and their members' group, targets, village groups, role
/// holders and building objects, piles' stored records, missiles' shooters,
/// the hero, the party and the selection.
void check_indexes(std::vector<std::string>& faults);

/// The money held in the world: the purses of the groups' members, the gold
/// of the visible piles and of the stored piles that no visible pile stands
/// for (buried gold counting as much). money_flows.h names what changes it.
int64_t money_held();

/// The money held at a start, and the flows counted by then: afterwards the
/// money held must equal the start's plus every flow since.
class MoneyBalance {
 public:
  void start();
  void check(std::vector<std::string>& faults) const;

 private:
  int64_t held_ = 0;
  std::array<int64_t, kMoneyFlowCount> flows_{};
};

}  // namespace orveld::soak
