#pragma once
// Trading attribute points against experience while a hero is created, at
// the prices of the level rules: a step down refunds exactly what the same
// step up costs.

#include <cstdint>

#include "world/character_record.h"

namespace orveld {

/// The four attributes in the order of the screen's rows.
enum TradedAttribute : int32_t {
  TRADED_CHARISMA = 0,
  TRADED_STRENGTH = 1,
  TRADED_AGILITY = 2,
  TRADED_ENDURANCE = 3,
};
inline constexpr int32_t kTradedAttributeCount = 4;

/// The number of the attribute's help text (7 charisma .. 10 endurance).
int32_t traded_attribute_help(TradedAttribute attribute);

/// +1 to the base and the current value for its price in experience; false
/// (nothing changed) when the rules refuse the step.
bool raise_attribute(CharacterRecord& hero, TradedAttribute attribute);
/// -1 to the base and the current value, refunding the price of raising it
/// again; false (nothing changed) at 0 or when that step up could not be bought.
bool lower_attribute(CharacterRecord& hero, TradedAttribute attribute);

}  // namespace orveld
