/*
 * Money moves for the quest scripts, all through add_hero_money, which saturates. Paying adds the
 * amount negated in 64 bits, so even the lowest int32 negates without overflow. The village
 * functions first need current_village_record and answer 0 outside a village.
 */
#include "dialogue/money_scripts.h"

#include "dialogue/script_context.h"

namespace orveld {
namespace {

constexpr int32_t kDebtPayment = 120;
constexpr int32_t kVillageGift = 100;
constexpr int32_t kTrainerLevel = 4;
constexpr int32_t kTrainerFee = 500;
constexpr int32_t kTeacherFee = 300;

}  // namespace

int32_t pay_hero_money(int32_t amount) { return add_hero_money(-int64_t{amount}); }

int32_t receive_hero_money(int32_t amount) { return add_hero_money(amount); }

int32_t has_hero_money(int32_t amount) {
  const CharacterRecord* h = hero_record();
  return h != nullptr && h->money >= amount;
}

int32_t script_pay_money_120() {
  VillageRecord* v = current_village_record();
  if (v == nullptr || !has_hero_money(kDebtPayment)) return 0;
  // The debt bit is cleared only after the balance check, so a hero short of 120 leaves the
  // village in debt.
  v->flags &= static_cast<uint8_t>(~VILLAGE_DEBT);
  return pay_hero_money(kDebtPayment);
}

int32_t script_collect_village_income() {
  VillageRecord* v = current_village_record();
  if (v == nullptr || add_hero_money(v->treasury) == 0) return 0;
  // The treasury is emptied only after the hero was credited; without a hero it stays.
  v->treasury = 0;
  return 1;
}

int32_t script_receive_village_gift() {
  VillageRecord* v = current_village_record();
  if (v == nullptr) return 0;
  v->flags |= VILLAGE_DEBT;
  receive_hero_money(kVillageGift);
  return 0;
}

int32_t script_can_pay_fee() {
  const CharacterRecord* trainer = interlocutor_record();
  int32_t fee = trainer != nullptr && trainer->level >= kTrainerLevel ? kTrainerFee : kTeacherFee;
  // Outside a village there is no prince's village to grant the discount.
  const VillageRecord* v = current_village_record();
  // Example: a level-4 trainer in a prince's village costs 500 / 2 = 250, a lower-level one 300 /
  // 2 = 150.
  if (v != nullptr && !(v->flags & VILLAGE_INDEPENDENT)) fee /= 2;
  return has_hero_money(fee);
}

}  // namespace orveld
