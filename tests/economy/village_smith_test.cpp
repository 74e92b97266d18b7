// The village smith: the first empty stock slot he is skilled enough for
// becomes his job, its piece comes after trunc(60q / sqrt(skill)) steps, and
// a full stock is handed to the garrison, whose replaced pieces are
// destroyed.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "economy/item_kinds.h"
#include "economy/items.h"
#include "economy/village_services.h"
#include "village_fixture.h"
#include "world/selection.h"

namespace orveld {
namespace {

// Equipment rows of column 0, the own column of a culture-2 village.
constexpr uint8_t kOwnColumnCulture = 2;

class VillageSmithTest : public test::VillageTest {
 protected:
  void SetUp() override {
    VillageTest::SetUp();
    hire_smith();
  }
  void hire_smith() {
    set_culture(kOwnColumnCulture);
    smith_index = add_member();
    village().roles[ROLE_SMITH].holder = static_cast<uint16_t>(smith_index);
    // The smith could take arrows himself: his quiver is full.
    smith().quiver = new_item(ITEM_ARROWS, 30);
  }
  CharacterRecord& smith() const { return characters[smith_index]; }
  // Stock slot k, read by value: the record is packed.
  static uint16_t stock(int32_t k) { return village().smith_stock[k]; }
  // A piece of the row that stock slot k of column 0 holds.
  static uint16_t stock_piece(int32_t k) {
    if (k < 3) return new_item(ITEM_ARROWS, static_cast<uint8_t>(30 + k));
    const uint8_t classes[] = {ITEM_BLADE, ITEM_BLADE, ITEM_BLADE, ITEM_AXE, ITEM_AXE, ITEM_AXE, ITEM_BOW,
                               ITEM_BOW,   ITEM_BOW,   3,        3,        3,        5,        5,
                               5,          5,        4,        4,        4,        4};
    const int32_t row = k < 12 ? k - 3 : 34 + k - 12;
    return new_item(classes[k - 3], static_cast<uint8_t>(row));
  }
  static void steps(int32_t n) {
    for (int32_t i = 0; i < n; ++i) update_village_smith(kVillage);
  }
  int32_t smith_index = 0;
};

TEST_F(VillageSmithTest, TheJobIsTheFirstEmptySlotWithinTenTimesTheSkill) {
  struct Case {
    const char* name;
    int16_t skill;
    uint8_t culture;
    std::vector<int32_t> full;
    int8_t job;
    int32_t timer;
  };
  const Case cases[] = {
      {"arrows first", 9, 2, {}, 0, 20},
      {"then the own column's first blade", 9, 2, {0, 1, 2}, 3, 600},
      {"a blade of quality 85 at skill 9", 9, 2, {0, 1, 2, 3, 4}, 5, 1700},
      // Column 2 at skill 2: the knife (16) and the cudgel (5), not the
      // swords of 40 and 70.
      {"skill 2 passes over what is too hard", 2, 0, {0, 1, 2, 3}, 6, 212},
      {"nothing can be made without skill", 0, 2, {}, kNoSmithJob, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set_culture(c.culture);
    smith().smithing_skill = c.skill;
    village().smith_job = kNoSmithJob;
    village().smith_timer = 0;
    for (int32_t s = 0; s < kSmithStock; ++s) village().smith_stock[s] = 0;  // by index: a packed record
    for (const int32_t k : c.full) village().smith_stock[k] = new_item(ITEM_BLADE, 0);
    steps(1);
    EXPECT_EQ(village().smith_job, c.job);
    EXPECT_EQ(+village().smith_timer, c.timer);
  }
}

// Skill 16 and the spatha of quality 60: trunc(3600 / 4) = 900 steps, and
// the skill stays trunc(sqrt(256 + 16 / 24)) = 16.
TEST_F(VillageSmithTest, ASwordOfQualitySixtyTakesNineHundredStepsAtSkillSixteen) {
  smith().smithing_skill = 16;
  for (const int32_t k : {0, 1, 2, 3}) village().smith_stock[k] = stock_piece(k);
  steps(1);
  ASSERT_EQ(village().smith_job, 4);
  EXPECT_EQ(+village().smith_timer, 900);
  steps(899);
  EXPECT_EQ(village().smith_job, 4);
  EXPECT_EQ(stock(4), 0);
  steps(1);
  EXPECT_EQ(village().smith_job, kNoSmithJob);
  ASSERT_NE(stock(4), 0);
  const ItemRecord& sword = items[stock(4)];
  EXPECT_EQ(sword.item_class, ITEM_BLADE);
  EXPECT_EQ(sword.kind, 1);
  EXPECT_EQ(sword.wear, 60.0f);
  EXPECT_EQ(sword.wear_max, 60.0f);
  EXPECT_EQ(sword.magic_property, -1);
  EXPECT_EQ(smith().smithing_skill, 16);
  EXPECT_EQ(fixtures::item_census_faults(), "");

  steps(1);
  EXPECT_EQ(village().smith_job, 5) << "the next slot is the next job";
}

// A new smith without skill may take over a running job: the piece is
// made, and he learns nothing instead of dividing by zero.
TEST_F(VillageSmithTest, ASmithWithoutSkillFinishesTheJobAndLearnsNothing) {
  for (const int16_t skill : {0, -3}) {
    SCOPED_TRACE(skill);
    village().smith_stock[1] = 0;
    smith().smithing_skill = skill;
    village().smith_job = 1;
    village().smith_timer = 1;
    steps(1);
    ASSERT_NE(stock(1), 0);
    const ItemRecord& arrows = items[stock(1)];
    EXPECT_EQ(arrows.item_class, ITEM_ARROWS);
    EXPECT_EQ(arrows.kind, 31);
    EXPECT_EQ(arrows.count, 30);
    EXPECT_EQ(smith().smithing_skill, skill);
    EXPECT_EQ(village().smith_job, kNoSmithJob);
  }
}

// With every slot he can make full, the stock goes to the garrison in slot
// order: arrows to an empty quiver, a piece to an empty slot or over a
// lower row, the dead served too. The slot given away is the next job.
// Skill 2 in column 0 makes slots 0-2, 6-9, 12, 15, 19 and 20.
TEST_F(VillageSmithTest, AFullStockGoesToTheFirstMemberWhoCanUseItAndBecomesTheNextJob) {
  struct Case {
    const char* name;
    std::function<void(CharacterRecord&)> member;
    int32_t slot;  // handed over, -1 none
    uint8_t equipment_slot;
    int32_t timer;
  };
  const auto quiver_full = [](CharacterRecord& m) { m.quiver = new_item(ITEM_ARROWS, 30); };
  const Case cases[] = {
      {"an empty quiver takes the first arrows", [](CharacterRecord&) {}, 0, 0, 42},
      {"the dead are served too", [](CharacterRecord& m) { m.kind |= DEAD; }, 0, 0, 42},
      {"a row-3 axe gives way to the row-4 axe",
       [&](CharacterRecord& m) {
         quiver_full(m);
         m.endurance = m.endurance_base = 50;
         m.equipment[ITEM_AXE] = new_item(ITEM_AXE, 3);
       },
       7, ITEM_AXE, 466},
      {"an equal axe stays; the empty armour slot is filled",
       [&](CharacterRecord& m) {
         quiver_full(m);
         m.endurance = m.endurance_base = 80;
         m.equipment[ITEM_AXE] = new_item(ITEM_AXE, 5);
       },
       12, ITEM_BODY_ARMOUR, 509},
      {"nobody can use the rest", quiver_full, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_village();
    hire_smith();
    smith().smithing_skill = 2;
    for (const int32_t k : {0, 1, 2, 6, 7, 8, 9, 12, 15, 19, 20}) village().smith_stock[k] = stock_piece(k);
    const int32_t member = add_member();
    c.member(characters[member]);
    const uint16_t worn = characters[member].equipment[ITEM_AXE];
    const uint16_t offered = c.slot >= 0 ? stock(c.slot) : 0;
    steps(1);
    if (c.slot < 0) {
      EXPECT_EQ(village().smith_job, kNoSmithJob);
      EXPECT_EQ(+village().smith_timer, 0);
    } else {
      EXPECT_EQ(stock(c.slot), 0);
      EXPECT_EQ(village().smith_job, c.slot);
      EXPECT_EQ(+village().smith_timer, c.timer);
      const uint16_t got = c.slot < 3 ? characters[member].quiver : characters[member].equipment[c.equipment_slot];
      EXPECT_EQ(got, offered);
    }
    if (worn != 0) {
      EXPECT_EQ(is_item_free(items[worn]), c.slot >= 3 && c.equipment_slot == ITEM_AXE)
          << "only a replaced piece is destroyed";
    }
    EXPECT_EQ(fixtures::item_census_faults(), "");
  }
}

// A job number past the stock (from a file) is no job; a job whose slot
// already holds a piece ends without a second one; a job that finds no free
// item record waits for one, its timer never wrapping round.
TEST_F(VillageSmithTest, ABrokenJobIsBoundedAndAFullItemTableMakesTheJobWait) {
  smith().smithing_skill = 9;
  village().smith_job = 40;
  steps(1);
  EXPECT_EQ(village().smith_job, 0);
  EXPECT_EQ(+village().smith_timer, 20);

  const uint16_t piece = stock_piece(0);
  village().smith_stock[0] = piece;
  village().smith_timer = 1;
  const int32_t free_before = free_items();
  steps(1);
  EXPECT_EQ(village().smith_job, kNoSmithJob);
  EXPECT_EQ(stock(0), piece);
  EXPECT_EQ(free_items(), free_before);
  EXPECT_EQ(fixtures::item_census_faults(), "");

  village().smith_stock[0] = 0;
  free_item(items[piece]);
  village().smith_job = 0;
  village().smith_timer = std::numeric_limits<int32_t>::min();
  fill_item_table();
  steps(3);
  EXPECT_EQ(village().smith_job, 0) << "still waiting";
  EXPECT_EQ(stock(0), 0);
  free_item(items[kItemCount - 1]);
  steps(1);
  EXPECT_EQ(village().smith_job, kNoSmithJob);
  EXPECT_EQ(stock(0), kItemCount - 1);
}

TEST_F(VillageSmithTest, NothingRunsWhileTheTradeScreenIsOpenOrThePostIsVacant) {
  smith().smithing_skill = 9;
  village().smith_job = 3;
  village().smith_timer = 5;
  open_panel = PANEL_TRADE;
  steps(2);
  EXPECT_EQ(+village().smith_timer, 5);
  open_panel = PANEL_NONE;
  village().roles[ROLE_SMITH].holder = 0;
  steps(2);
  EXPECT_EQ(+village().smith_timer, 5);
}

}  // namespace
}  // namespace orveld
