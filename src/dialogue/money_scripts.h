#pragma once
// The hero's money in the quests: paying and receiving, the village's debt,
// gift and treasury, and the tests of what the hero can afford.

#include <cstdint>

namespace orveld {

/// The hero pays, whatever he has: money may go below 0. 1.
int32_t pay_hero_money(int32_t amount);
/// The hero receives money. 1.
int32_t receive_hero_money(int32_t amount);
/// 1 when the hero has at least `amount`.
int32_t has_hero_money(int32_t amount);

template <int32_t Amount>
int32_t script_pay_money() { return pay_hero_money(Amount); }
template <int32_t Amount>
int32_t script_receive_money() { return receive_hero_money(Amount); }
template <int32_t Amount>
int32_t script_has_money() { return has_hero_money(Amount); }

/// In a village and with 120 to pay: the debt is settled, 1; else 0.
int32_t script_pay_money_120();
/// In a village: the treasury goes to the hero, 1; else 0.
int32_t script_collect_village_income();
/// In a village: the village falls into debt and the hero gets 100. Always
/// 0, so as a condition it never holds.
int32_t script_receive_village_gift();
/// The trainer's fee: 500 from level 4, else 300, halved in a prince's
/// village (one not independent); outside a village the full fee.
int32_t script_can_pay_fee();

}  // namespace orveld
