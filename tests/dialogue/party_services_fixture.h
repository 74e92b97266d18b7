#pragma once
// The world of the tests that move people between the party and the
// village: the harness's map with a party of five (characters 0 to 4, room
// for six) and a village group of four (20 to 23, room for six) whose
// village has posts but nobody holding them; every member told apart by
// its money (1000 + its index) and carrying an item of its own; members 1
// to 4 selected, member 3's strip shown and member 4's remembered.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/economy_tables.h"
#include "world/selection.h"
#include "world/world_simulation.h"

namespace orveld::test {

constexpr uint8_t kRoleDialogues = 40;  // the posts' dialogues: 40 to 44

class PartyServices : public WorldSimulation {
 protected:
  void SetUp() override {
    WorldSimulation::SetUp();
    make_party({{40, 10}, {42, 10}, {44, 10}, {46, 10}, {48, 10}});
    groups[0].capacity = 6;
    village_group = make_group(VILLAGE_GROUP, 20, {{60, 10}, {62, 10}, {64, 10}, {66, 10}}, CLASS_BRAVE);
    groups[village_group].capacity = 6;
    VillageRecord& v = villages[0];
    v = fixtures::village_on(kMap, static_cast<uint8_t>(village_group));
    for (int32_t role = 0; role < kRoleSlots; ++role) {
      v.roles[role].dialogue = static_cast<uint8_t>(kRoleDialogues + role);
      v.roles[role].row = static_cast<uint16_t>(80 + 2 * role);
      v.roles[role].col = 30;
    }
    current_village = 0;
    // Each member is told apart by its money and carries an item of its own.
    for (int32_t i : {0, 1, 2, 3, 4, 20, 21, 22, 23}) {
      characters[i].money = 1000 + i;
      characters[i].backpack[0] = static_cast<uint16_t>(100 + i);
      items[100 + i] = fixtures::item_of(ITEM_AXE, 0);
    }
    selection = {1, 2, 3, 4, kNoCharacter, kNoCharacter, kNoCharacter, kNoCharacter, kNoCharacter, kNoCharacter};
    strip_character = character_number(3);
    remembered_strip_character = character_number(4);
  }

  static VillageRecord& village() { return villages[0]; }
  /// Who the selection's entries are, by their money.
  static std::vector<int32_t> selected_money() {
    std::vector<int32_t> out;
    for (int32_t n = 0; n < selection_length(); ++n) out.push_back(characters[selection[n]].money);
    return out;
  }
  static void expect_world_sound() {
    for (const std::string& broken : broken_invariants()) ADD_FAILURE() << broken;
  }

  int32_t village_group = 0;
};

}  // namespace orveld::test
