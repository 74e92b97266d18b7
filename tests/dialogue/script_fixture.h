#pragma once
// The world the numbered dialogue functions are tried on: the village of
// the economy tests (village 0 on map 1, its group 2 from record 10) as the
// current map's village, a hero alone in the party, no item in use, and
// helpers that fill the hero's backpack and read it back.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "economy/village_fixture.h"
#include "dialogue/script_functions.h"
#include "economy/exchange.h"

namespace orveld::test {

class ScriptTest : public VillageTest {
 protected:
  void SetUp() override {
    VillageTest::SetUp();
    current_map = 1;
    current_village = kVillage;
  }

  /// A new item of the class and kind in the hero's first empty backpack
  /// slot; its number.
  static uint16_t give_hero(uint8_t item_class, uint8_t kind) {
    const uint16_t item = new_item(item_class, kind);
    for (uint16_t& slot : characters[hero].backpack)
      if (slot == 0) {
        slot = item;
        return item;
      }
    ADD_FAILURE() << "backpack full";
    return item;
  }
  /// Fills the hero's backpack with alchemy items.
  static void fill_backpack() {
    while (characters[hero].backpack[kBackpackSlots - 1] == 0) give_hero(ITEM_ALCHEMY, 5);
  }

  /// The kinds of the items in the hero's backpack, up to the first empty slot.
  static std::vector<int32_t> backpack_kinds() {
    std::vector<int32_t> kinds;
    for (const uint16_t slot : characters[hero].backpack) {
      if (slot == 0) break;
      kinds.push_back(items[slot].kind);
    }
    return kinds;
  }

  /// A villager of the village to talk to; its index.
  static int32_t talk_to_villager(const fixtures::CharacterOptions& options = {}) {
    interlocutor = add_member(options);
    return interlocutor;
  }
};

}  // namespace orveld::test
