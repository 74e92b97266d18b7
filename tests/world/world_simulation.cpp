#include "world_simulation.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "common/random.h"
#include "economy/economy_tables.h"
#include "economy/item_record.h"
#include "fixtures/item_census.h"
#include "world/character_actions.h"
#include "world/selection.h"
#include "world/view.h"
#include "world/world_step.h"

namespace orveld::test {
namespace {

// Every living member of the map's groups: its cell names it, and it alone.
void check_cells(std::vector<std::string>& out) {
  std::map<std::pair<int32_t, int32_t>, int32_t> holders;
  for (const GroupRecord& g : groups) {
    if (g.kind == GROUP_UNUSED || g.map != current_map) continue;
    for (int32_t i = g.first_member; i < g.first_member + g.member_count; ++i) {
      const CharacterRecord& c = characters[i];
      if (is_dead(c)) continue;
      const Cell cell{c.row, c.col};
      if (!is_cell_on_grid(cell) || cell_occupant(cell) != character_number(i))
        out.push_back("character " + std::to_string(i) + " is not named by its cell");
      const auto [it, fresh] = holders.emplace(std::pair{c.row, c.col}, i);
      if (!fresh)
        out.push_back("characters " + std::to_string(it->second) + " and " + std::to_string(i) +
                      " hold one cell");
    }
  }
}

void check_selection(std::vector<std::string>& out) {
  const GroupRecord& party = groups[party_group];
  for (int32_t n = 0; n < selection_length(); ++n) {
    const int32_t s = selection[n];
    if (s < party.first_member || s >= party.first_member + party.member_count)
      out.push_back("selected character " + std::to_string(s) + " is not in the party");
  }
}

// Every item in use is held exactly once; the census gives one line a fault.
void check_item_holders(std::vector<std::string>& out) {
  std::istringstream faults(fixtures::item_census_faults());
  for (std::string line; std::getline(faults, line);) out.push_back(line);
}

}  // namespace

void WorldSimulation::SetUp() {
  CharacterTest::SetUp();
  // The 640 x 480 screen: the play area's size in tiles bounds how far a
  // roaming group looks for enemies and how far a creature flees.
  apply_screen_layout(kScreenLayouts[0]);
  for (ItemRecord& item : items) item.item_class = ITEM_FREE;  // no item in use
  current_map = kMap;
  random_seed(kSeed);
}

void WorldSimulation::make_party(const std::vector<Cell>& cells) {
  hero = 0;
  party_group = 0;
  groups[0] = fixtures::party_group_record(static_cast<uint8_t>(cells.size()),
                                           static_cast<uint16_t>(cells[0].row),
                                           static_cast<uint16_t>(cells[0].col), kMap);
  for (size_t n = 0; n < cells.size(); ++n) {
    place(static_cast<int32_t>(n), cells[n], 0);
    set_character_action(static_cast<int32_t>(n), ACTION_STAND);
  }
}

int32_t WorldSimulation::make_group(uint8_t kind, int32_t first, const std::vector<Cell>& cells,
                                    uint8_t member_kind) {
  const int32_t number = next_group++;
  fixtures::place_group(number, kind, kMap, first, cells, member_kind);
  for (size_t n = 0; n < cells.size(); ++n) set_character_action(first + static_cast<int32_t>(n), ACTION_STAND);
  return number;
}

namespace {

void set_attributes(CharacterRecord& c, int16_t agility, int16_t strength, int16_t endurance) {
  c.agility = c.agility_base = agility;
  c.strength = c.strength_base = strength;
  c.endurance = c.endurance_base = endurance;
}

}  // namespace

int32_t WorldSimulation::make_skirmish() {
  make_party({{100, 50}, {102, 50}, {104, 50}});
  // Warriors fighting with bare hands: a blow of 56 takes 105 hit points
  // from an ant (a wound that makes it recoil), four of them kill it.
  for (int32_t i = 0; i < 3; ++i) {
    CharacterRecord& c = characters[i];
    set_attributes(c, 20, 28, 21);
    c.melee_skill = 100;
    set_character_action(i, ACTION_STAND);
    c.orders = ORDER_THINK | ORDER_CHASE;
  }
  constexpr uint8_t kAnt = MONSTER_GIANT_ANT;
  const int32_t pack = make_group(CREATURE_GROUP | kAnt, 10,
                                  {{100, 60}, {102, 60}, {104, 60}, {106, 60}}, CREATURE | kAnt);
  // Small ants: a bite of 20 takes 31 hit points from a warrior, no recoil.
  for (int32_t i = 10; i < 14; ++i) {
    CharacterRecord& c = characters[i];
    set_attributes(c, 10, 20, 10);
    c.hit_points = 400;
    set_character_action(i, ACTION_STAND);
    stop_character(i);  // as placed on the map: waiting for a decision
  }
  GroupRecord& g = groups[pack];
  g.home_row_min = g.guard_row_min = 90;
  g.home_row_max = g.guard_row_max = 120;
  g.home_col_min = g.guard_col_min = 40;
  g.home_col_max = g.guard_col_max = 70;
  g.enemy_group = 0;
  return pack;
}

std::vector<std::string> WorldSimulation::broken_invariants() {
  std::vector<std::string> out;
  check_cells(out);
  check_selection(out);
  check_item_holders(out);
  return out;
}

void WorldSimulation::run(int32_t steps, const std::function<void(int32_t)>& after) {
  for (int32_t n = 1; n <= steps; ++n) {
    run_world_step();
    const std::vector<std::string> broken = broken_invariants();
    for (const std::string& b : broken) ADD_FAILURE() << "after world step " << n << ": " << b;
    if (!broken.empty()) return;
    if (after) after(n);
  }
}

int32_t WorldSimulation::run_until(const std::function<bool()>& done, int32_t limit) {
  for (int32_t n = 1; n <= limit; ++n) {
    run(1);
    if (done()) return n;
  }
  return -1;
}

}  // namespace orveld::test
