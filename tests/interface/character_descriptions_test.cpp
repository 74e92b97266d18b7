// The message bar's description of a character, byte for byte.

#include "interface/character_descriptions.h"

#include <gtest/gtest.h>

#include <string>

#include "common/cp866.h"
#include "economy/economy_tables.h"
#include "fixtures/records.h"
#include "graphics/display_device.h"
#include "graphics/draw_queues.h"
#include "interface/message_line.h"
#include "test_support.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// cp866_view exposes the literal's encoded bytes, and copying them into a std::string lets
// EXPECT_EQ compare them with describe()'s result and print both on failure.
template <size_t N>
std::string cp(const std::array<char, N>& text) {
  return std::string(cp866_view(text));
}

// SetUp puts kVillageGroup on village 2's map, so its members are described as villagers; it sets
// kEnemyGroup attacking, so its members get the enemy remark.
constexpr uint8_t kVillageGroup = 4;
constexpr uint8_t kEnemyGroup = 6;
constexpr uint8_t kVillageMap = 7;

class CharacterDescriptionsTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Every village is reset first, so village 2 is the only one on kVillageMap and the only one
    // whose roles can give a title.
    for (auto& v : villages) v = fixtures::unused_village();
    villages[2].map = kVillageMap;
    groups[kVillageGroup].map = kVillageMap;
    groups[kEnemyGroup].mode = GROUP_ATTACKING;
    // Group 1 is the party: its members get the party remark and the four attributes at the end.
    party_group = 1;
  }
  // A person: personal name 1 ("Владимир") and no byname, level 3, health 50.
  CharacterRecord& person(int index, uint8_t kind, uint8_t group) {
    characters[index] = fixtures::make_character({.kind = kind, .group = group});
    characters[index].name = 1;
    characters[index].level = 3;
    // Health is kept in sixteenths, so 800 is shown as Здор:50.
    characters[index].hit_points = 800;
    return characters[index];
  }
  // The text is prefilled with "old text", and no expectation contains it, so each check also
  // shows that describe_character starts the text afresh.
  std::string describe(int32_t character) {
    AssembledText text;
    text.append("old text");
    return std::string(describe_character(text, character).view());
  }
};

TEST_F(CharacterDescriptionsTest, APartyMemberEndsWithItsFourAttributes) {
  CharacterRecord& c = person(2, CLASS_WARRIOR, 1);
  c.charisma = 10;
  c.strength = 20;
  c.agility = 5;
  c.endurance = 15;
  c.strength_base = 99;  // the effective values are shown
  EXPECT_EQ(describe(2),
            cp(u8"Владимир, Воин, Уров:3, Здор:50, воин дружины Хар:10 Сил:20 Лов:5 Вын:15"_cp866));
  // Poison adds its remark after the party remark and before the attributes. Byname 1 follows the
  // personal name after a space.
  c.poison = 2;
  c.byname = 1;
  EXPECT_EQ(describe(2),
            cp(u8"Владимир Храбрый, Воин, Уров:3, Здор:50, воин дружины, отравлен Хар:10 "
               u8"Сил:20 Лов:5 Вын:15"_cp866));
}

TEST_F(CharacterDescriptionsTest, AMemberOfAnAttackingGroupIsAnEnemy) {
  CharacterRecord& c = person(30, CLASS_BRAVE, kEnemyGroup);
  // This healing skill would give the healing remark, but in the first two checks the enemy remark
  // takes its place.
  c.healing_skill = 500;
  EXPECT_EQ(describe(30), cp(u8"Владимир, Храбрец, Уров:3, Здор:50, враг"_cp866));
  // Any mode with the attacking bit set still counts as an enemy, even with the returning bit
  // added.
  groups[kEnemyGroup].mode = GROUP_ATTACKING | GROUP_RETURNING;
  EXPECT_EQ(describe(30), cp(u8"Владимир, Храбрец, Уров:3, Здор:50, враг"_cp866));
  // Returning alone is not attacking, so the skill remark from healing_skill 500 appears instead.
  groups[kEnemyGroup].mode = GROUP_RETURNING;
  EXPECT_EQ(describe(30),
            cp(u8"Владимир, Храбрец, Уров:3, Здор:50, знаком со знахарским делом"_cp866));
}

TEST_F(CharacterDescriptionsTest, VillageRolesShowTheirTitleAndNoSkillRemarks) {
  const std::string titles[] = {cp(u8", староста"_cp866), cp(u8", знахарь"_cp866),
                                cp(u8", купец"_cp866), cp(u8", кузнец"_cp866),
                                cp(u8", воевода"_cp866)};
  // titles is indexed by role, so it holds one entry per role slot in order. Each holder gets its
  // title, and its skills, which would add remarks to an ordinary villager, add nothing.
  for (int role = 0; role < kRoleSlots; ++role) {
    CharacterRecord& c = person(40 + role, CLASS_MERCHANT, kVillageGroup);
    c.healing_skill = 101;
    c.lore_skill = 11;
    // A role's holder is a character index, the same number that is passed to describe.
    villages[2].roles[role].holder = static_cast<uint16_t>(40 + role);
    EXPECT_EQ(describe(40 + role), cp(u8"Владимир, Купец, Уров:3, Здор:50"_cp866) + titles[role])
        << role;
  }
}

TEST_F(CharacterDescriptionsTest, AnOrdinaryVillagerShowsTheSkillsItStandsOutIn) {
  CharacterRecord& c = person(50, CLASS_HUNTER, kVillageGroup);
  const std::string lead = cp(u8"Владимир, Охотник, Уров:3, Здор:50"_cp866);
  c.healing_skill = 101;
  c.lore_skill = 11;
  EXPECT_EQ(describe(50),
            lead + cp(u8", знаком со знахарским делом, разбирается в диковинных вещах"_cp866));
  // Each skill exactly at its threshold (healing 100, smithing 4, trade 30, building 4, lore 10)
  // gives no remark.
  c.healing_skill = 100;
  c.smithing_skill = 4;
  c.trade_skill = 30;
  c.building_skill = 4;
  c.lore_skill = 10;
  EXPECT_EQ(describe(50), lead) << "each remark wants more than its threshold";
  // One above every threshold gives all five remarks, always in the order healing, smithing,
  // trade, building, lore.
  c.healing_skill = 101;
  c.smithing_skill = 5;
  c.trade_skill = 31;
  c.building_skill = 5;
  c.lore_skill = 11;
  EXPECT_EQ(describe(50),
            lead + cp(u8", знаком со знахарским делом, знает кузнечное дело, опытен в "
                      u8"торговле, искусный строитель, разбирается в диковинных вещах"_cp866));
}

TEST_F(CharacterDescriptionsTest, CreaturesAndChildren) {
  // A creature shows its kind's name instead of a personal name and has no class: 160 sixteenths
  // give Здор:10.
  characters[60] = fixtures::make_character({.kind = CREATURE | 'A'});
  characters[60].level = 4;
  characters[60].hit_points = 160;
  EXPECT_EQ(describe(60), cp(u8"Гигантский Муравей, Уров:4, Здор:10"_cp866));
  // Being dead and in group 1 adds nothing, and the level of 1 comes from make_character.
  characters[61] = fixtures::make_character({.kind = DEAD | CREATURE | 'P', .group = 1});
  characters[61].hit_points = 0;
  EXPECT_EQ(describe(61), cp(u8"Ядовитый червь, Уров:1, Здор:0"_cp866))
      << "a creature is never a party member";
  // 'Q' is described by its personal name alone, with no level, health or enemy remark, even
  // though it is in kEnemyGroup.
  characters[62] = fixtures::make_character({.kind = CREATURE | 'Q', .group = kEnemyGroup});
  characters[62].name = 3;
  EXPECT_EQ(describe(62), cp(u8"Ольга"_cp866)) << "a child: its name alone";
  characters[63] = fixtures::make_character({.kind = CREATURE | 'W'});
  characters[63].name = 1;
  characters[63].byname = 2;
  EXPECT_EQ(describe(63), cp(u8"Владимир Мудрый"_cp866));
}

TEST_F(CharacterDescriptionsTest, OddRecordsGiveSafeTexts) {
  person(70, 0, kVillageGroup);
  // Kind 0 leaves an empty class name between the two commas.
  EXPECT_EQ(describe(70), cp(u8"Владимир, , Уров:3, Здор:50"_cp866)) << "no class: no class name";
  // Group 250 lies past the group table; the character is still described, without any group
  // remark.
  person(71, CLASS_CHIEF, 250);
  EXPECT_EQ(describe(71), cp(u8"Владимир, Вождь, Уров:3, Здор:50"_cp866))
      << "a group past the table";
  // Indices outside 0 to kCharacterCount - 1 give an empty text, and the prefilled "old text" is
  // gone as well.
  EXPECT_EQ(describe(-1), "");
  EXPECT_EQ(describe(kCharacterCount), "");
}

TEST_F(CharacterDescriptionsTest, DrawingQueuesTheDescriptionInTheBar) {
  ASSERT_EQ(set_display_mode(DISPLAY_MODE_800X600), 1);
  clear_draw_queues();
  characters[60] = fixtures::make_character({.kind = CREATURE | 'B'});
  draw_character_description(60);
  // Drawing sets the bar's clear countdown to 12 ticks.
  EXPECT_EQ(message_clear_ticks, 12);
  ASSERT_EQ(draw_queue_a_count, 1);
  // In 800x600 the bar is the bottom 40 rows from x 150 to the right edge, and queue a holds one
  // command clipped to that rectangle.
  EXPECT_EQ((std::array<int32_t, 4>{draw_queue_a[0].clip_left, draw_queue_a[0].clip_top,
                                    draw_queue_a[0].clip_right, draw_queue_a[0].clip_bottom}),
            (std::array<int32_t, 4>{150, 560, 799, 599}));
  ASSERT_EQ(draw_queue_c_count, 1);
  EXPECT_EQ(std::string(draw_texts[0].data()), cp(u8"Аспид, Уров:1, Здор:100"_cp866));
  // The text's corner is the bar's top-left corner.
  EXPECT_EQ((std::array<int32_t, 2>{draw_queue_c[0].x, draw_queue_c[0].y}),
            (std::array<int32_t, 2>{150, 560}));

  clear_draw_queues();
  message_clear_ticks = 3;
  // For -1 the countdown is still reset and the bar still gets its command in queue a, but no text
  // is queued.
  draw_character_description(-1);
  EXPECT_EQ(message_clear_ticks, 12) << "an index past the table still clears the bar";
  EXPECT_EQ(draw_queue_a_count, 1);
  EXPECT_EQ(draw_queue_c_count, 0);
}

}  // namespace
}  // namespace orveld
