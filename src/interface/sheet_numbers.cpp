// The numbers of the character sheet as the sheet shows them.

#include "economy/carrying.h"
#include "economy/item_record.h"
#include "interface/character_sheet.h"
#include "interface/number_format.h"
#include "world/character_values.h"

namespace orveld {
namespace {

/// Grams shown as kilograms, "%4.1f".
std::string kilograms(int32_t grams) { return format_decimal(grams * 0.001, 4, 1); }

/// Arrows count only with the bow in hand and the bow and arrows in place.
int32_t shown_damage(CharacterRecord& c) {
  const bool shooting = c.quiver != 0 && c.weapon_slot == ITEM_BOW && c.equipment[ITEM_BOW] != 0;
  return shooting ? compute_ranged_damage(c) : compute_melee_damage(c, 0);
}

}  // namespace

std::array<std::string, kSheetNumberCount> sheet_number_texts(CharacterRecord& c) {
  const auto n = [](int64_t value) { return std::to_string(value); };
  return {n(c.experience_spent),
          n(c.level),
          n(c.charisma),
          n(c.strength),
          n(c.agility),
          n(c.endurance),
          n((c.hit_points + 15) / 16),
          n(c.charisma_base),
          n(c.strength_base),
          n(c.agility_base),
          n(c.endurance_base),
          n(c.bow_skill / 100),
          n(c.melee_skill / 100),
          n(c.lore_skill),
          n(c.trade_skill),
          n(c.healing_skill),
          n(c.smithing_skill),
          n(c.building_skill),
          kilograms(compute_carried_weight(c)),
          kilograms(carry_limit(c)),
          n(c.poison),
          n(compute_armour(c)),
          n(shown_damage(c)),
          n(c.money),
          n(c.experience)};
}

}  // namespace orveld
