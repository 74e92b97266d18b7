#include "shell/attribute_trades.h"

#include "world/character_values.h"

namespace orveld {

namespace {

struct AttributeFields {
  int code;  // of compute_advancement_cost
  int16_t CharacterRecord::*base;
  int16_t CharacterRecord::*current;
};

constexpr AttributeFields kFields[kTradedAttributeCount] = {
    {3, &CharacterRecord::charisma_base, &CharacterRecord::charisma},
    {5, &CharacterRecord::strength_base, &CharacterRecord::strength},
    {2, &CharacterRecord::agility_base, &CharacterRecord::agility},
    {6, &CharacterRecord::endurance_base, &CharacterRecord::endurance},
};

constexpr int32_t kFirstAttributeHelp = 7;
// More than any step of the cost table, so that the price asked on a step
// down never depends on the experience the hero has.
constexpr int32_t kPriceProbe = 1000;

}  // namespace

int32_t traded_attribute_help(TradedAttribute attribute) { return kFirstAttributeHelp + attribute; }

bool raise_attribute(CharacterRecord& hero, TradedAttribute attribute) {
  const AttributeFields& f = kFields[attribute];
  const int32_t price = compute_advancement_cost(hero, f.code);
  if (price == 0) return false;
  ++(hero.*f.current);
  ++(hero.*f.base);
  hero.experience -= price;
  return true;
}

bool lower_attribute(CharacterRecord& hero, TradedAttribute attribute) {
  const AttributeFields& f = kFields[attribute];
  if (hero.*f.base == 0) return false;
  --(hero.*f.base);
  hero.experience += kPriceProbe;
  const int32_t price = compute_advancement_cost(hero, f.code);
  hero.experience -= kPriceProbe;
  if (price == 0) {
    ++(hero.*f.base);
    return false;
  }
  hero.experience += price;
  --(hero.*f.current);
  return true;
}

}  // namespace orveld
