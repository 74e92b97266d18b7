#include "economy/potions.h"

#include <string>

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the potions; for now none takes effect.
int32_t use_potion(int32_t, uint16_t, uint16_t) {
  platform::log_call("use_potion");
  return 0;
}

// TODO(orveld): the recipe table; for now nothing mixes.
void apply_alchemy_recipe(CharacterRecord&, ItemRecord& target, ItemRecord& ingredient) {
  platform::log_call("apply_alchemy_recipe " + std::to_string(target.kind) + " " +
                     std::to_string(ingredient.kind));
}

}  // namespace orveld
