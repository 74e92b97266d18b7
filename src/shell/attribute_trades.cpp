#include "shell/attribute_trades.h"

#include <cstdint>

#include "common/saturate.h"
#include "economy/item_kinds.h"
#include "world/character_values.h"

namespace orveld {

namespace {

// The code of each row's attribute for compute_advancement_cost and its base.
constexpr int kCodes[kTradedAttributeCount] = {ATTR_CHARISMA, ATTR_STRENGTH, ATTR_AGILITY, ATTR_ENDURANCE};

// Moves the current value with the base, by field name: a packed record's
// fields are never reached through pointers.
void move_current(CharacterRecord& hero, TradedAttribute attribute, int by) {
  switch (attribute) {
    case TRADED_CHARISMA: hero.charisma = static_cast<int16_t>(hero.charisma + by); break;
    case TRADED_STRENGTH: hero.strength = static_cast<int16_t>(hero.strength + by); break;
    case TRADED_AGILITY: hero.agility = static_cast<int16_t>(hero.agility + by); break;
    default: hero.endurance = static_cast<int16_t>(hero.endurance + by); break;
  }
}

void move_base(CharacterRecord& hero, int code, int by) {
  set_attribute_base(hero, code, static_cast<int16_t>(attribute_base(hero, code) + by));
}

constexpr int32_t kFirstAttributeHelp = 7;
// More than any step of the cost table, so that the price asked on a step
// down never depends on the experience the hero has.
constexpr int32_t kPriceProbe = 1000;

}  // namespace

int32_t traded_attribute_help(TradedAttribute attribute) { return kFirstAttributeHelp + attribute; }

bool raise_attribute(CharacterRecord& hero, TradedAttribute attribute) {
  const int code = kCodes[attribute];
  const int32_t price = compute_advancement_cost(hero, code);
  if (price == 0) return false;
  move_current(hero, attribute, 1);
  move_base(hero, code, 1);
  hero.experience -= price;
  return true;
}

bool lower_attribute(CharacterRecord& hero, TradedAttribute attribute) {
  const int code = kCodes[attribute];
  if (attribute_base(hero, code) == 0) return false;
  move_base(hero, code, -1);
  // The world file's hero may come with any experience: the probe and the
  // refund stop at the top of the range.
  const int32_t experience = hero.experience;
  hero.experience = saturate_to_int(int64_t{experience} + kPriceProbe);
  const int32_t price = compute_advancement_cost(hero, code);
  hero.experience = experience;
  if (price == 0) {
    move_base(hero, code, 1);
    return false;
  }
  hero.experience = saturate_to_int(int64_t{experience} + price);
  move_current(hero, attribute, -1);
  return true;
}

}  // namespace orveld
