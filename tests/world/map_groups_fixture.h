#pragma once
// Groups on the current map for the tests of group upkeep and record moves:
// a party of five (characters 0 to 4, room for six), a pack of three giant
// ants (10 to 12) and a village group of six people (20 to 25, room for
// seven) with its village, every member standing armed on its cell and no
// item in use.

#include "character_fixture.h"
#include "economy/economy_tables.h"
#include "world/character_actions.h"

namespace orveld::test {

class MapGroupsTest : public CharacterTest {
 protected:
  static constexpr int32_t kMap = 3;
  static constexpr int32_t kPack = 1;
  static constexpr int32_t kVillageGroup = 2;
  static constexpr uint8_t kElderDialogue = 40;  // the role slots' dialogues: 40 to 44

  void SetUp() override {
    CharacterTest::SetUp();
    for (ItemRecord& item : items) item.item_class = ITEM_FREE;
    current_map = kMap;
    hero = 0;
    party_group = 0;
    fixtures::place_group(0, ROAMING, kMap, 0, {{40, 10}, {42, 10}, {44, 10}, {46, 10}, {48, 10}}, CLASS_WARRIOR)
        .capacity = 6;
    fixtures::place_group(kPack, CREATURE_GROUP | 'A', kMap, 10, {{40, 30}, {42, 30}, {44, 30}}, CREATURE | 'A');
    fixtures::place_group(kVillageGroup, VILLAGE_GROUP, kMap, 20,
                          {{60, 10}, {62, 10}, {64, 10}, {66, 10}, {68, 10}, {70, 10}}, CLASS_BRAVE)
        .capacity = 7;
    for (int32_t i : {0, 1, 2, 3, 4, 10, 11, 12, 20, 21, 22, 23, 24, 25}) set_character_action(i, ACTION_STAND);
    VillageRecord& v = villages[0];
    v = fixtures::village_on(kMap, kVillageGroup);
    for (int32_t role = 0; role < kRoleSlots; ++role)
      v.roles[role].dialogue = static_cast<uint8_t>(kElderDialogue + role);
  }
  using CharacterTest::cell_of;
  static Cell cell_of(int32_t index) { return cell_of(characters[index]); }
};

}  // namespace orveld::test
