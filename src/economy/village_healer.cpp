// The healer's brewing: a clock grants so many brews a day, and every empty
// shop slot of the schedule is brewed from an ingredient and a jar or mixed
// from two other slots.

#include <cstdint>
#include <iterator>

#include "common/saturate.h"
#include "economy/economy_tables.h"
#include "economy/item_kinds.h"
#include "economy/items.h"
#include "economy/potions.h"
#include "economy/village_people.h"
#include "economy/village_services.h"
#include "economy/village_upkeep.h"
#include "world/selection.h"

namespace orveld {

namespace {

// The clock counts village steps down through a day.
constexpr int32_t kHalfDay = 720;
constexpr int32_t kFirstQuarter = 1080;
constexpr int32_t kLastQuarter = 360;

// Slots 0 to 2 hold how many brews of each kind are still granted.
enum Quota : uint8_t { QUOTA_POISON = 0, QUOTA_OIL = 1, QUOTA_BALM = 2 };

// The schedule runs over slots 5 to 13 and again over 19 to 27, the same
// place in each half doing the same work; slots 14 to 18 are never filled.
constexpr int32_t kFirstScheduled = 5;
constexpr int32_t kSecondHalf = 19;
constexpr int32_t kScheduleLength = 9;

// Places 0 to 2 brew an ingredient with a jar: a root gives balm, a sting
// poison, a nut oil.
struct Brew {
  Quota quota;
  uint8_t ingredient;
};
constexpr Brew kBrews[] = {{QUOTA_BALM, POTION_ROOT}, {QUOTA_POISON, POTION_STING}, {QUOTA_OIL, POTION_NUT}};

// Places 3 to 8 mix two slots of the second half: balm with poison, with oil
// and with brew; poison with oil and with brew; oil with antidote.
struct Mix {
  int32_t target, ingredient;
};
constexpr Mix kMixes[] = {{19, 20}, {19, 21}, {19, 23}, {20, 21}, {20, 23}, {21, 22}};

void wind_clock(VillageRecord& v) {
  v.healer_clock = count_down(v.healer_clock);
  if (v.healer_clock <= 0) {
    v.healer_clock = kVillageDaySteps;
    v.healer_slots[QUOTA_POISON] = v.healer_slots[QUOTA_OIL] = v.healer_slots[QUOTA_BALM] = 1;
  } else if (v.healer_clock == kHalfDay) {
    v.healer_slots[QUOTA_OIL] = v.healer_slots[QUOTA_BALM] = 1;
  } else if (v.healer_clock == kFirstQuarter || v.healer_clock == kLastQuarter) {
    v.healer_slots[QUOTA_BALM] = 1;
  }
}

enum class Brewed { DONE, NOTHING, NO_ROOM };

// A granted brew: a new ingredient mixed with a jar that exists only for the
// moment of the mixing.
Brewed brew(VillageRecord& v, CharacterRecord& healer, int32_t s, const Brew& b) {
  if (v.healer_slots[b.quota] == 0) return Brewed::NOTHING;
  ItemRecord* item = allocate_item();
  if (item == nullptr) return Brewed::NO_ROOM;
  item->item_class = ITEM_ALCHEMY;
  item->kind = b.ingredient;
  ItemRecord jar{};
  jar.item_class = ITEM_ALCHEMY;
  jar.magic_property = -1;
  jar.bane = -1;
  jar.kind = POTION_EMPTY_JAR;
  apply_alchemy_recipe(healer, *item, jar);
  --v.healer_slots[b.quota];
  v.healer_slots[s] = item_number(*item);
  return Brewed::DONE;
}

}  // namespace

int32_t mix_shop_slots(VillageRecord& v, CharacterRecord& healer, int32_t s, int32_t a, int32_t b) {
  const uint16_t target = checked_item_number(v.healer_slots[a]);
  const uint16_t ingredient = checked_item_number(v.healer_slots[b]);
  if (target == 0 || ingredient == 0) return 0;
  apply_alchemy_recipe(healer, items[target], items[ingredient]);
  free_item(items[ingredient]);
  v.healer_slots[s] = target;
  v.healer_slots[a] = 0;
  v.healer_slots[b] = 0;
  return 1;
}

void update_village_healer(int32_t village) {
  VillageRecord* v = find_village_record(village);
  if (v == nullptr || open_panel == PANEL_TRADE) return;
  CharacterRecord* healer = find_role_holder(*v, ROLE_HEALER);
  if (healer == nullptr) return;
  wind_clock(*v);
  for (int32_t s = kFirstScheduled; s < kHealerSlots; ++s) {
    const int32_t place = s < kSecondHalf ? s - kFirstScheduled : s - kSecondHalf;
    if (place >= kScheduleLength || checked_item_number(v->healer_slots[s]) != 0) continue;
    if (place < std::ssize(kBrews)) {
      if (brew(*v, *healer, s, kBrews[place]) == Brewed::NO_ROOM) return;
    } else {
      const Mix& m = kMixes[place - std::ssize(kBrews)];
      mix_shop_slots(*v, *healer, s, m.target, m.ingredient);
    }
  }
}

}  // namespace orveld
