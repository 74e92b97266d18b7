// The long soak at a small size: the sample world holds together under
// random party orders, and each of its checks finds the world broken in
// its own way.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "economy/economy_tables.h"
#include "economy/hand.h"
#include "economy/item_record.h"
#include "interface/hand_taking.h"
#include "interface/held_item.h"
#include "interface/item_clicks.h"
#include "services/game_memory.h"
#include "soak/soak_run.h"
#include "test_support.h"
#include "world/cell_grid.h"
#include "world/party_members.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

using Soak = test::GameTest;

// Joins every fault into one "step N: what" line each; an empty string means the run found no
// fault, so the tests compare against "" and a failure prints every fault at once.
std::string listed(const soak::SoakResult& result) {
  std::string out;
  for (const soak::SoakFault& f : result.faults) out += "step " + std::to_string(f.step) + ": " + f.what + "\n";
  return out;
}

TEST_F(Soak, TheSampleWorldHoldsTogetherUnderRandomOrders) {
  const soak::SoakResult result =
      soak::run_soak({.steps = 30'000, .seed = 7, .check_every = 1000, .draw_frames = false}, dir.path());
  EXPECT_EQ(listed(result), "");
  // The step count is only bounded below: the run must reach the 30'000 steps asked for.
  EXPECT_GE(result.steps, 30'000);
  // 30'000 steps with a check every 1000 steps give 30'000 / 1000 = 30 checks.
  EXPECT_EQ(result.checks, 30);
}

// The first living member of a group on the map other than the party.
int32_t some_stranger() {
  // Groups are scanned in index order, skipping the party and any group not on the current map, so
  // the result is the lowest-numbered living member of the first such group that has one.
  for (int32_t g = 0; g < kGroupCount; ++g) {
    if (g == party_group || !group_on_current_map(g)) continue;
    const CharacterRange m = group_members(g);
    for (int32_t i = m.first; i < m.end; ++i)
      if (is_alive(characters[i])) return i;
  }
  return kNoCharacter;
}

// A dying character keeps its cell until it falls: the checks accept it.
TEST_F(Soak, ADyingCharacterStillHoldsItsCell) {
  // Stays kNoCharacter unless the hook runs and finds a stranger; the ASSERT below turns a world
  // without strangers into a failure instead of a pass that tested nothing.
  int32_t dying = kNoCharacter;
  const soak::SoakResult result = soak::run_soak(
      {.steps = 1000, .seed = 3, .check_every = 1000, .draw_frames = false}, dir.path(), [&] {
        dying = some_stranger();
        if (dying != kNoCharacter) characters[dying].action = ACTION_DIE;
      });
  ASSERT_NE(dying, kNoCharacter);
  EXPECT_EQ(listed(result), "");
}

// name becomes the test's name, break_world damages the world from inside the run's hook, and
// found must appear somewhere in the listed faults.
struct Breakage {
  const char* name;
  std::function<void()> break_world;
  const char* found;  // a part of the fault's line
};

class SoakChecks : public Soak, public ::testing::WithParamInterface<Breakage> {};

TEST_P(SoakChecks, FindTheWorldBroken) {
  // Set only after break_world returns, so the ASSERT below fails if run_soak never called the
  // hook.
  bool broken = false;
  const soak::SoakResult result = soak::run_soak(
      {.steps = 1000, .seed = 3, .check_every = 1000, .draw_frames = false}, dir.path(), [&] {
        GetParam().break_world();
        broken = true;
      });
  ASSERT_TRUE(broken);
  // The expected text is searched for as a substring of the whole listing, and the listing is
  // printed when it is missing.
  EXPECT_NE(listed(result).find(GetParam().found), std::string::npos) << listed(result);
}

const Breakage kBreakages[] = {
    {"a second cell naming the hero",
     [] {
       const CharacterRecord& h = characters[hero];
       // Starting two rows below the hero and stepping two rows at a time, the first cell in the
       // hero's column with no occupant gets the hero's number ORed into its word, so two cells
       // name the hero.
       for (int32_t r = h.row + 2; r < kGridRows; r += 2)
         if (cell_occupant({r, h.col}) == 0) {
           cell_word({r, h.col}) |= static_cast<uint16_t>(character_number(hero));
           return;
         }
     },
     "named by 2 cells"},
    {"a cell cleared under a stranger",
     [] {
       const int32_t i = some_stranger();
       // A failed ASSERT leaves only this lambda; the test then still fails at the check for the
       // fault's text.
       ASSERT_NE(i, kNoCharacter);
       // The mask keeps the cell's other bits and drops only its occupant, so the stranger's
       // record names a cell that no longer names it.
       cell_word(cell_of(characters[i])) &= CELL_NON_OCCUPANT_MASK;
     },
     "stands on no cell"},
    {"a cell naming a dead stranger",
     [] {
       const int32_t i = some_stranger();
       ASSERT_NE(i, kNoCharacter);
       // The stranger is marked dead while its cell still names it.
       characters[i].kind |= DEAD;
     },
     "who is dead"},
    {"a cell naming a stranger who stands elsewhere",
     [] {
       const int32_t i = some_stranger();
       ASSERT_NE(i, kNoCharacter);
       // The record moves one column while the cells stay as they were, so the old cell names
       // someone whose record stands elsewhere.
       characters[i].col = static_cast<uint16_t>(characters[i].col + 1);
     },
     "standing at"},
    {"an item in use that nobody holds",
     [] {
       // The first free item other than items[0] is given a class, which puts it in use with no
       // holder.
       for (ItemRecord& item : items)
         if (is_item_free(item) && &item != &items[0]) {
           item.item_class = ITEM_ALCHEMY;
           return;
         }
     },
     "held by nobody"},
    {"gold that came from nowhere", [] { characters[hero].money += 5; }, "money held"},
    {"a pool block cut short",
     [] {
       // Only a block larger than one is cut, so no block shrinks to size zero.
       for (PoolBlock& b : pool_blocks)
         if (b.size > 1) {
           b.size -= 1;
           return;
         }
     },
     "the pool's blocks end at"},
    {"an enemy group past the table", [] { groups[party_group].enemy_group = 250; }, "enemy group 250"},
    {"a role holder past the table",
     [] {
       // Every village with a nonzero map gets the out-of-table healer, the number the fault's
       // text names.
       for (VillageRecord& v : villages)
         if (v.map != 0) v.roles[ROLE_HEALER].holder = 4000;
     },
     "role holder 4000"},
};

INSTANTIATE_TEST_SUITE_P(Breakages, SoakChecks, ::testing::ValuesIn(kBreakages),
                         [](const auto& info) { return test::case_name(info.param.name); });

// The hand between two checks. It keeps the number of the last item it held
// after it let go, and only a hand that holds an item (neither empty nor in
// the shovel's mode) holds that item: the census counts it then and only then.
struct HandMove {
  const char* name;
  std::function<void()> move;
};

class SoakHand : public Soak, public ::testing::WithParamInterface<HandMove> {};

// The census runs after the move with no fault expected, so the hand's item must be counted
// exactly when the hand holds it.
TEST_P(SoakHand, CountsTheHandsItemOnlyWhileItHoldsOne) {
  bool moved = false;
  const soak::SoakResult result = soak::run_soak(
      {.steps = 1000, .seed = 3, .check_every = 1000, .draw_frames = false}, dir.path(), [&] {
        // The hero is selected first; click_equipment_slot and undo_last_item_move take no
        // character.
        selected_character = character_number(hero);
        // Every move except the equipment click takes the item in the first backpack slot, which
        // must not be empty (zero).
        ASSERT_NE(characters[hero].backpack[0], 0);
        GetParam().move();
        moved = true;
      });
  ASSERT_TRUE(moved);
  EXPECT_EQ(listed(result), "");
}

void take_first_backpack_item() { take_backpack_item_into_hand(hero, characters[hero].backpack[0]); }

const HandMove kHandMoves[] = {
    {"taken from the backpack and kept on the cursor",
     [] {
       take_first_backpack_item();
       // The item is left on the cursor until the check that follows, so the census finds it in
       // the hand.
       ASSERT_TRUE(hand_holds_item());
     }},
    {"taken from the backpack and put back", [] {
       take_first_backpack_item();
       ASSERT_EQ(put_held_item_into_backpack(hero), 1);
     }},
    {"taken off an equipment slot and clicked back onto it",
     [] {
       int32_t slot = 0;
       while (slot < kEquipmentSlots && characters[hero].equipment[slot] == 0) ++slot;
       // Fails when the hero wears nothing: the scan found no nonzero slot.
       ASSERT_LT(slot, kEquipmentSlots);
       click_equipment_slot(slot);
       ASSERT_TRUE(hand_holds_item());
       click_equipment_slot(slot);  // worn again, or back in its slot when unusable
       // The hand is empty again yet keeps the last item's number, which the census must not
       // count.
       ASSERT_FALSE(hand_holds_item());
     }},
    {"laid into the hand slot of the sheet", [] {
       take_first_backpack_item();
       // The undo returns 1 here and lays the held item into the sheet's hand slot.
       ASSERT_EQ(undo_last_item_move(), 1);
       ASSERT_NE(hand_slot_item, 0);
     }},
};

INSTANTIATE_TEST_SUITE_P(Moves, SoakHand, ::testing::ValuesIn(kHandMoves),
                         [](const auto& info) { return test::case_name(info.param.name); });

}  // namespace
}  // namespace orveld
