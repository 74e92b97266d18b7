#pragma once
// A village for the tests of its specialists and shops: village 0 on map 1,
// its group 2 of people of one culture whose members start at record 10,
// a free item table and a hero of a chosen level.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "economy/economy_tables.h"
#include "economy/item_record.h"
#include "fixtures/item_census.h"
#include "fixtures/records.h"
#include "test_support.h"
#include "world/world_tables.h"

namespace orveld::test {

class VillageTest : public GameTest {
 protected:
  static constexpr int32_t kVillage = 0;
  static constexpr uint8_t kGroup = 2;
  static constexpr int16_t kFirstMember = 10;

  void SetUp() override {
    GameTest::SetUp();
    reset_village();
  }

  /// The village as a test starts with it: nobody in its group, nothing in
  /// its shops, every item free.
  static void reset_village() {
    items.fill(fixtures::item_of(ITEM_FREE, 0));
    hero = 0;
    characters[0] = fixtures::make_character();
    groups[0] = fixtures::party_group_record(1, 20, 20, 1);
    groups[kGroup] = GroupRecord{};
    groups[kGroup].kind = VILLAGE_GROUP;
    groups[kGroup].map = 1;
    groups[kGroup].first_member = kFirstMember;
    villages[kVillage] = fixtures::village_on(1, kGroup);
  }

  static VillageRecord& village() { return villages[kVillage]; }
  /// The village as prepared so far moved to record `index`, every other
  /// record unused: at an odd index its fields lie at odd addresses.
  static void move_village_to(int32_t index) {
    const VillageRecord prepared = village();
    villages.fill(fixtures::unused_village());
    villages[index] = prepared;
  }
  /// The healer's slots of village `index`, copied one by one: the record is
  /// packed, so no reference into it.
  static std::vector<uint16_t> healer_slots_of(int32_t index) {
    std::vector<uint16_t> slots;
    for (int32_t s = 0; s < kHealerSlots; ++s) slots.push_back(uint16_t{villages[index].healer_slots[s]});
    return slots;
  }
  static void set_culture(uint8_t culture) {
    groups[kGroup].kind = static_cast<uint8_t>(VILLAGE_GROUP | culture);
  }

  /// A new member of the village group, a person of the village's culture;
  /// its index.
  static int32_t add_member(const fixtures::CharacterOptions& options = {}) {
    const int32_t index = kFirstMember + groups[kGroup].member_count++;
    characters[index] = fixtures::make_character(options);
    characters[index].group = kGroup;
    characters[index].body_set = groups[kGroup].kind & GROUP_CULTURE_MASK;
    return index;
  }
  /// A new member who holds a role.
  static CharacterRecord& add_holder(VillageRole role, const fixtures::CharacterOptions& options = {}) {
    const int32_t index = add_member(options);
    village().roles[role].holder = static_cast<uint16_t>(index);
    return characters[index];
  }
  /// A new item in use; its number.
  static uint16_t new_item(uint8_t item_class, uint8_t kind) {
    for (uint16_t n = 1; n < kItemCount; ++n)
      if (is_item_free(items[n])) {
        items[n] = fixtures::item_of(item_class, kind);
        return n;
      }
    ADD_FAILURE() << "item table full";
    return 0;
  }
  /// Every free record but `left` taken by an item nobody holds (the census
  /// is not asked while the table is full).
  static void fill_item_table(int32_t left = 0) {
    for (int32_t n = kItemCount - 1; n >= 1; --n)
      if (is_item_free(items[n]) && --left < 0) items[n] = fixtures::item_of(ITEM_BLADE, 0);
  }
  static int32_t free_items() {
    int32_t free = 0;
    for (int32_t n = 1; n < kItemCount; ++n) free += is_item_free(items[n]);
    return free;
  }
};

}  // namespace orveld::test
