// The hero's money in the dialogue functions: payments that may leave him
// in debt, gifts, the village's treasury and debt, and the tests of what he
// can afford, with the trainer's fee halved in a prince's village.

#include <gtest/gtest.h>

#include "economy/economy_tables.h"
#include "script_fixture.h"

namespace orveld::test {
namespace {

// Where the conversation takes place: OUTSIDE clears the current village, and the other two choose
// whether the village carries the independent flag.
enum class Place { OUTSIDE, PRINCES_VILLAGE, INDEPENDENT_VILLAGE };

// One row of the table: the function called, the place, the hero's money before, and the answer
// and money expected after.
struct MoneyCase {
  const char* description;
  int32_t number;
  Place place;
  int32_t money;
  int32_t result;
  int32_t money_after;
};

// Lets gtest print a failing case by its description instead of the struct's bytes.
void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.description; }

class MoneyScripts : public ScriptTest, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(MoneyScripts, PayAndTest) {
  const MoneyCase& k = GetParam();
  if (k.place == Place::OUTSIDE) current_village = kNoVillage;
  // The flags are overwritten, not or-ed, so a prince's village starts with no flags at all, the
  // debt flag included.
  village().flags = k.place == Place::INDEPENDENT_VILLAGE ? VILLAGE_INDEPENDENT : 0;
  // 77 in the treasury is what "the treasury collected" adds: 10 + 77 = 87.
  village().treasury = 77;
  characters[hero].money = k.money;
  // Called after money and place are set, so the villager is met in the village just configured.
  talk_to_villager();
  EXPECT_EQ(call_script_function(k.number), k.result);
  EXPECT_EQ(characters[hero].money, k.money_after);
}

// Short names keep each row of the table on one line.
constexpr auto kOut = Place::OUTSIDE;
constexpr auto kPrince = Place::PRINCES_VILLAGE;
constexpr auto kFree = Place::INDEPENDENT_VILLAGE;

// In a prince's village the trainer's fee of 300 is halved to 150, so 150 passes and 149 fails;
// elsewhere 299 falls short of the full 300.
INSTANTIATE_TEST_SUITE_P(
    Table, MoneyScripts,
    ::testing::Values(
        MoneyCase{"paying 5", 285, kOut, 10, 1, 5},
        MoneyCase{"paying 250 with too little leaves a debt", 290, kOut, 10, 1, -240},
        MoneyCase{"receiving 5", 293, kOut, 10, 1, 15},
        MoneyCase{"receiving 250", 298, kOut, 10, 1, 260},
        MoneyCase{"the debt paid", 282, kPrince, 150, 1, 30},
        MoneyCase{"the debt not paid with 119", 282, kPrince, 119, 0, 119},
        MoneyCase{"no debt to pay outside a village", 282, kOut, 150, 0, 150},
        MoneyCase{"the treasury collected", 283, kPrince, 10, 1, 87},
        MoneyCase{"no treasury outside a village", 283, kOut, 10, 0, 10},
        MoneyCase{"the village's gift answers 0", 284, kPrince, 10, 0, 110},
        MoneyCase{"no gift outside a village", 284, kOut, 10, 0, 10},
        MoneyCase{"30 at hand", 305, kOut, 30, 1, 30},
        MoneyCase{"not 40 at hand", 306, kOut, 39, 0, 39},
        MoneyCase{"500 at hand", 309, kOut, 500, 1, 500},
        MoneyCase{"not 500 at hand", 309, kOut, 499, 0, 499},
        MoneyCase{"a teacher's fee of 150 in a prince's village", 310, kPrince, 150, 1, 150},
        MoneyCase{"149 short of it", 310, kPrince, 149, 0, 149},
        MoneyCase{"a teacher's fee of 300 in an independent village", 310, kFree, 299, 0, 299},
        MoneyCase{"the full fee outside a village", 310, kOut, 299, 0, 299}),
    [](const auto& info) { return case_name(info.param.description); });

TEST_F(MoneyScripts, ATrainerOfLevel4AsksForMore) {
  characters[hero].money = 250;
  talk_to_villager();
  // Set after talk_to_villager, which chooses the interlocutor whose level is changed.
  characters[interlocutor].level = 4;
  EXPECT_EQ(call_script_function(310), 1);  // 500 halved
  characters[hero].money = 249;
  EXPECT_EQ(call_script_function(310), 0);
  village().flags = VILLAGE_INDEPENDENT;
  characters[hero].money = 499;
  // The independent village asks the full 500, and 499 is one short.
  EXPECT_EQ(call_script_function(310), 0);
}

// The steps depend on each other: the gift of 100 sets the debt that 333 tests, 282 pays 120 and
// clears it, and 283 moves the 77 to the hero, giving 200 + 100 - 120 + 77 = 257.
TEST_F(MoneyScripts, TheDebtIsSetByTheGiftAndClearedByThePaymentTheTreasuryEmptied) {
  characters[hero].money = 200;
  village().treasury = 77;
  call_script_function(284);
  EXPECT_TRUE(village().flags & VILLAGE_DEBT);
  EXPECT_EQ(call_script_function(333), 1);
  call_script_function(282);
  EXPECT_FALSE(village().flags & VILLAGE_DEBT);
  call_script_function(283);
  // Unary plus promotes the treasury to int so that a failure prints a number.
  EXPECT_EQ(+village().treasury, 0);
  EXPECT_EQ(characters[hero].money, 200 + 100 - 120 + 77);
}

}  // namespace
}  // namespace orveld::test
