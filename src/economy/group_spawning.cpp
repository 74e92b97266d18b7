#include "economy/group_upkeep.h"

#include "common/random.h"
#include "economy/money_flows.h"
#include "world/territory.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

struct MemberAverages {
  int32_t agility = 0, charisma = 0, strength = 0, endurance = 0, level = 0, money = 0,
          natural_armour = 0, venom = 0, speed_mask = 0;
};

// Sums over the members (the first record alone for a group of one or
// none), each divided by the member count with integer division.
MemberAverages average_members(const GroupRecord& g) {
  const int32_t n = g.member_count < 1 ? 1 : g.member_count;
  MemberAverages a;
  int64_t money = 0;  // the members' purses from a file may sum past 32 bits
  for (int32_t i = 0; i < n; ++i) {
    const CharacterRecord& m = characters[g.first_member + i];
    a.agility += m.agility;
    a.charisma += m.charisma;
    a.strength += m.strength;
    a.endurance += m.endurance;
    a.level += m.level;
    money += m.money;
    a.natural_armour += m.natural_armour;
    a.venom += m.venom;
    a.speed_mask += m.speed_mask;
  }
  return {a.agility / n, a.charisma / n, a.strength / n, a.endurance / n, a.level / n,
          static_cast<int32_t>(money / n), a.natural_armour / n, a.venom / n, a.speed_mask / n};
}


constexpr bool rises_from_the_dead(uint8_t kind) { return kind == 'L' || kind == 'F' || kind == 'U'; }

}  // namespace

int32_t spawn_group_member(int32_t group) {
  GroupRecord& g = groups[group];
  const int32_t index = g.first_member + g.member_count;
  // The members read and the new record must all lie in the table.
  if (g.first_member < 0 || index >= kCharacterCount) return -1;
  const MemberAverages a = average_members(g);
  const int32_t model =
      g.first_member + (g.member_count >= 2 ? random_next() % g.member_count : 0);
  const int32_t body_set = characters[model].body_set;
  const int32_t palette = characters[model].palette;

  CharacterRecord& c = characters[index];
  c.kind = g.kind;
  for (int32_t i = 0; i < kEquipmentSlots; ++i) c.equipment[i] = 0;
  for (int32_t i = 0; i < kBackpackSlots; ++i) c.backpack[i] = 0;
  for (int32_t i = 0; i < kJewellerySlots; ++i) c.jewellery[i] = 0;
  // The record may be the stale copy of a member that moved down, whose
  // arrows that member still holds.
  c.quiver = 0;
  c.action = rises_from_the_dead(g.kind) ? ACTION_SHOOT : ACTION_STAND;
  c.agility = c.agility_base = static_cast<int16_t>(a.agility);
  c.charisma = c.charisma_base = static_cast<int16_t>(a.charisma);
  c.strength = c.strength_base = static_cast<int16_t>(a.strength);
  c.endurance = c.endurance_base = static_cast<int16_t>(a.endurance);
  c.facing = static_cast<int8_t>(random_next() % 8);
  c.hit_points = kFullHitPoints;
  c.name = 0;
  c.byname = 0;
  c.dialogue = kNoDialogue;
  c.row = 0;
  c.col = 0;
  c.level = static_cast<uint8_t>(a.level);
  c.money = a.money;
  note_money_flow(MONEY_SPAWNED, c.money);
  c.natural_armour = static_cast<int16_t>(a.natural_armour);
  c.venom = static_cast<int16_t>(a.venom);
  c.speed_mask = static_cast<uint8_t>(a.speed_mask);
  c.body_set = static_cast<uint8_t>(body_set);
  c.palette = palette;
  c.group = static_cast<uint8_t>(group);
  c.orders = ORDER_THINK;
  c.path[0] = DIR_NONE;
  c.frame = 0;
  c.poison = 0;
  if (g.kind == 'L') c.weapon_slot = static_cast<uint8_t>(random_next() % 5 + 1);  // its risings
  c.flags = ARMED;

  if (!pick_free_cell_in_territory(index)) return -1;
  ++g.member_count;
  return index;
}

}  // namespace orveld
