#include "data/saved_world_indexes.h"

#include <algorithm>
#include <array>
#include <memory>

#include "common/record_tables.h"
#include "data/world_files.h"
#include "economy/economy_tables.h"
#include "economy/items.h"
#include "world/geometry.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// The tables as the load would leave them: the save's, each whole, and the
// count of stored piles that the load keeps from the world file.
struct SavedTables {
  std::array<GroupRecord, kGroupCount> groups;
  std::array<CharacterRecord, kCharacterCount> characters;
  std::array<GroundPileRecord, kGroundPileCount> ground_piles;
  std::array<GroundPileRecord, kStoredPileCount> stored_piles;
  std::array<VillageRecord, kVillageCount> villages;
  int32_t stored_pile_count = 0;
};

std::unique_ptr<SavedTables> saved_tables(std::span<const uint8_t> save, std::span<const uint8_t> world) {
  auto t = std::make_unique<SavedTables>();
  // The load counts the stored piles as the world file leaves them, over
  // the game's where a short world file ends, and does not count again
  // after the save's replace them.
  t->stored_piles = stored_piles;
  read_table_prefix(bytes_from(world, kWorldStoredPilesOffset), t->stored_piles);
  while (t->stored_pile_count < kStoredPileCount && t->stored_piles[t->stored_pile_count].map != 0)
    ++t->stored_pile_count;
  read_table_prefix(bytes_from(save, kSaveGroundPilesOffset), t->ground_piles);
  read_table_prefix(bytes_from(save, kSaveGroupsOffset), t->groups);
  read_table_prefix(bytes_from(save, kSaveStoredPilesOffset), t->stored_piles);
  read_table_prefix(bytes_from(save, kSaveCharactersOffset), t->characters);
  read_table_prefix(bytes_from(save, kSaveVillagesOffset), t->villages);
  return t;
}

bool is_item_number(uint16_t number) { return number < kItemCount; }

// A pile's items are packed from its first slot: the first 0 ends them.
// (Read one by one: the records are packed.)
bool pile_items_in_table(const GroundPileRecord& pile) {
  for (int32_t i = 0; i < kPileItemSlots && pile.items[i] != 0; ++i)
    if (!is_item_number(pile.items[i])) return false;
  return true;
}

// A character number (index + 1), a map object -(index + 1), or 0: none.
bool is_target(int16_t target) {
  return target_is_map_object(target) ? target_map_object_index(target) < kMapObjectsInUse
                                      : target <= kCharacterCount;
}

bool member_in_table(const CharacterRecord& c, int32_t group) {
  const auto carried = carried_items(c);
  return c.group == group && std::all_of(carried.begin(), carried.end(), is_item_number) && is_target(c.target);
}

bool groups_in_table(const SavedTables& t) {
  for (int32_t g = 0; g < kGroupCount; ++g) {
    const GroupRecord group = t.groups[g];
    if (group.kind == GROUP_UNUSED) continue;
    const int32_t first = group.first_member;
    if (first < 0 || first + group.member_count > kCharacterCount) return false;
    if (group.map < 1 || group.map > kMapCount) return false;
    for (int32_t i = first; i < first + group.member_count; ++i)
      if (!member_in_table(t.characters[i], g)) return false;
  }
  return true;
}

bool piles_in_table(const SavedTables& t, int32_t shown_piles) {
  for (int32_t p = 0; p < shown_piles; ++p) {
    const GroundPileRecord pile = t.ground_piles[p];
    // -1 marks a pile made on this visit, 0 the victory pile (stored or not).
    if ((pile.stored_index > kVictoryPile && pile.stored_index >= t.stored_pile_count) ||
        !pile_items_in_table(pile))
      return false;
  }
  return std::all_of(t.stored_piles.begin(), t.stored_piles.end(),
                     [](const GroundPileRecord& s) { return s.map == 0 || pile_items_in_table(s); });
}

bool village_in_table(const VillageRecord& v) {
  if (v.group >= kGroupCount) return false;
  for (int32_t r = 0; r < kRoleSlots; ++r)
    if (v.roles[r].holder >= kCharacterCount) return false;
  // Healer slots 0 to 2 count the brews still owed, the rest hold jars.
  for (int32_t s = 3; s < kHealerSlots; ++s)
    if (!is_item_number(v.healer_slots[s])) return false;
  for (int32_t s = 0; s < kMerchantStock; ++s)
    if (!is_item_number(v.merchant_stock[s])) return false;
  for (int32_t s = 0; s < kSmithStock; ++s)
    if (!is_item_number(v.smith_stock[s])) return false;
  return true;
}

// The hero leads the party, and each member stands on the grid.
bool party_in_place(const SavedTables& t, int32_t hero_index) {
  const int32_t group = t.characters[hero_index].group;
  if (group >= kGroupCount) return false;
  const GroupRecord party = t.groups[group];
  if (party.first_member != hero_index || hero_index + party.member_count > kCharacterCount) return false;
  for (int32_t i = hero_index; i < hero_index + party.member_count; ++i)
    if (!is_cell_on_grid(cell_of(t.characters[i]))) return false;
  return true;
}

}  // namespace

SaveFault check_saved_indexes(std::span<const uint8_t> save, std::span<const uint8_t> world, const SaveHead& head) {
  if (head.hero < 0 || head.hero >= kCharacterCount) return SAVE_BAD_HERO;
  // The arrows in flight are not looked at: entering the map ends their flight.
  const int32_t shown_piles = std::clamp(head.pile_count, 0, kGroundPileCount);
  const std::unique_ptr<SavedTables> t = saved_tables(save, world);
  if (!party_in_place(*t, head.hero)) return SAVE_BAD_PARTY;
  if (!groups_in_table(*t) || !piles_in_table(*t, shown_piles)) return SAVE_BAD_INDEX;
  for (const VillageRecord& v : t->villages)
    if (v.map != 0 && !village_in_table(v)) return SAVE_BAD_INDEX;
  return SAVE_USABLE;
}

}  // namespace orveld
