// What the dialogue functions test and change in the hero: the extra
// enchantments, the hare's tail, health, charisma, experience, the herbs
// and unknown items carried, and the quest's ring.

#include <gtest/gtest.h>

#include "dialogue/hero_scripts.h"
#include "economy/economy_tables.h"
#include "economy/items.h"
#include "fixtures/item_census.h"
#include "script_fixture.h"

namespace orveld::test {
namespace {

using HeroScripts = ScriptTest;

TEST_F(HeroScripts, TheExtraEnchantmentsAreSetTestedAndCleared) {
  CharacterRecord& h = characters[hero];
  EXPECT_EQ(call_script_function(303), 0);
  EXPECT_EQ(call_script_function(325), 0);
  EXPECT_EQ(call_script_function(276), 1);
  EXPECT_EQ(h.extra_property_2, 70);
  EXPECT_EQ(call_script_function(303), 1);
  EXPECT_EQ(call_script_function(344), 1);
  EXPECT_EQ(h.extra_property_1, 19);
  EXPECT_EQ(call_script_function(325), 1);
  EXPECT_EQ(call_script_function(364), 1);
  EXPECT_EQ(h.extra_property_1, -1);
}

TEST_F(HeroScripts, TheHaresTailWithholdsItsEnchantment) {
  give_hero(ITEM_SPECIAL, 34);
  EXPECT_EQ(call_script_function(344), 0);
  EXPECT_EQ(characters[hero].extra_property_1, -1);
}

TEST_F(HeroScripts, HealthCharismaAndExperience) {
  CharacterRecord& h = characters[hero];
  EXPECT_EQ(call_script_function(330), 0);
  h.hit_points = 1599;
  EXPECT_EQ(call_script_function(330), 1);
  h.charisma = 60;
  EXPECT_EQ(call_script_function(366), 0);
  h.charisma = 61;
  EXPECT_EQ(call_script_function(366), 1);
  for (const int32_t number : {299, 300, 301}) EXPECT_EQ(call_script_function(number), 1);
  EXPECT_EQ(h.experience, 10 + 20 + 50);
}

TEST_F(HeroScripts, EachHerbIsFoundByItsKindAmongTheAlchemyItems) {
  give_hero(ITEM_SPECIAL, HERB_EARTH_NUT);  // a special item of the same number is no herb
  EXPECT_EQ(call_script_function(313), 0);
  give_hero(ITEM_ALCHEMY, HERB_EARTH_NUT);
  EXPECT_EQ(call_script_function(313), 1);
  EXPECT_EQ(call_script_function(318), 0);
  EXPECT_EQ(call_script_function(329), 0);
  give_hero(ITEM_ALCHEMY, HERB_WHITE_ROOT);
  give_hero(ITEM_ALCHEMY, HERB_POISON_STING);
  EXPECT_EQ(call_script_function(318), 1);
  EXPECT_EQ(call_script_function(329), 1);
}

// Every slot the hero carries is looked at, the rings too; identifying
// them all leaves nothing unknown.
TEST_F(HeroScripts, AnUnidentifiedItemAnywhereIsFoundUntilIdentified) {
  give_hero(ITEM_ALCHEMY, 1);
  EXPECT_EQ(call_script_function(324), 0);
  const uint16_t ring = new_item(ITEM_RING, 6);
  items[ring].flags = ITEM_UNIDENTIFIED;
  items[ring].magic_property = 3;
  characters[hero].jewellery[4] = ring;
  EXPECT_EQ(call_script_function(324), 1);
  EXPECT_EQ(call_script_function(331), 1);
  EXPECT_EQ(call_script_function(324), 0);
}

// The ring is a ring of the jewel table (its best row), put into the first
// empty slot; a full backpack takes no record.
TEST_F(HeroScripts, TheQuestsRingIsARingOfTheJewelTable) {
  give_hero(ITEM_ALCHEMY, 1);
  EXPECT_EQ(call_script_function(292), 1);
  const ItemRecord& ring = items[characters[hero].backpack[1]];
  EXPECT_EQ(ring.item_class, ITEM_RING);
  EXPECT_EQ(ring.kind, kQuestRingKind);
  EXPECT_NE(find_kind_row(ring).plain, nullptr);
  EXPECT_EQ(fixtures::item_census_faults(), "");

  fill_backpack();
  const int32_t free_before = free_items();
  EXPECT_EQ(call_script_function(292), 0);
  EXPECT_EQ(free_items(), free_before);
}

TEST_F(HeroScripts, WithNoFreeItemRecordThereIsNoRing) {
  fill_item_table();
  EXPECT_EQ(call_script_function(292), 0);
  EXPECT_TRUE(backpack_kinds().empty());
}

}  // namespace
}  // namespace orveld::test
