/*
 * Carries out the soak's world checks, each of which appends one line of text per fault to the
 * caller's vector. The grid, pool and index checks read the global world tables directly. They
 * compare records against each other and against the bounds of their tables. check_items passes
 * the work to the fixtures' item census. money_held totals the purses and the pile gold, and
 * MoneyBalance compares that total with a snapshot plus the flows counted since.
 */
#include "soak/soak_checks.h"

#include <cstdlib>
#include <sstream>

#include "economy/economy_tables.h"
#include "economy/hand.h"
#include "fixtures/item_census.h"
#include "services/game_memory.h"
#include "world/cell_grid.h"
#include "world/missiles.h"
#include "world/selection.h"
#include "world/sprite_sets.h"
#include "world/world_tables.h"

namespace orveld::soak {
namespace {

// Joins a label and a value with a space: text("pool block", 3) gives "pool block 3".
std::string text(const std::string& what, int64_t value) { return what + " " + std::to_string(value); }

// The member span is half open. For example, first_member 10 with member_count 4 covers characters
// 10 to 13.
bool is_member_of(int32_t index, const GroupRecord& g) {
  return index >= g.first_member && index < g.first_member + g.member_count;
}

/// The group that lists the character among its members, or -1.
int32_t listing_group(int32_t index) {
  const int32_t g = characters[index].group;
  // g is tested against kGroupCount before groups is indexed. The character counts as listed only
  // when it lies in the span of the group it names.
  return g < kGroupCount && groups[g].kind != GROUP_UNUSED && is_member_of(index, groups[g]) ? g : -1;
}

bool in_table(int64_t value, int64_t count) { return value >= 0 && value < count; }

}  // namespace

void check_cell_grid(std::vector<std::string>& faults) {
  // The first pass counts how many cells name each character. The second pass uses these counts to
  // find characters named twice or not at all.
  std::vector<int32_t> named_at(kCharacterCount, 0);  // cells naming each character
  for (int32_t r = 0; r < kGridRows; ++r)
    for (int32_t k = 0; k < kGridCols; ++k) {
      const int32_t n = cell_occupant({r, k});
      // A value of 0 or CELL_BLOCKED names no character.
      if (n == 0 || n == CELL_BLOCKED) continue;
      const std::string cell = "cell (" + std::to_string(r) + ", " + std::to_string(k) + ")";
      // Cell values are character numbers, turned into table indexes by character_index. A number
      // above kCharacterCount is reported and skipped, so it never indexes the tables.
      if (n > kCharacterCount) {
        faults.push_back(cell + text(" names character number", n) + " past the table");
        continue;
      }
      const int32_t i = character_index(n);
      ++named_at[i];
      const CharacterRecord& c = characters[i];
      const int32_t g = listing_group(i);
      // The tests are chained, so each cell gives at most one fault. A character not listed by a
      // group on this map is reported only for that, and not also for being dead or standing
      // elsewhere.
      if (g < 0 || groups[g].map != current_map)
        faults.push_back(cell + text(" names character", i) + ", no member of a group on the map");
      else if (is_dead(c))
        faults.push_back(cell + text(" names character", i) + ", who is dead");
      else if (c.row != r || c.col != k)
        faults.push_back(cell + text(" names character", i) + " standing at (" + std::to_string(c.row) + ", " +
                         std::to_string(c.col) + ")");
    }
  // The second pass goes from the records to the grid. Each living member of a group on this map
  // must be named by exactly one cell. Party members may be named by none, though never by more
  // than one.
  for (int32_t g = 0; g < kGroupCount; ++g) {
    const GroupRecord& group = groups[g];
    if (group.kind == GROUP_UNUSED || group.map != current_map) continue;
    for (int32_t i = group.first_member; i < group.first_member + group.member_count; ++i) {
      // The in_table test skips members of a span that runs past the table. check_indexes reports
      // such spans.
      if (!in_table(i, kCharacterCount) || is_dead(characters[i])) continue;
      if (named_at[i] > 1) faults.push_back(text("character", i) + text(" named by", named_at[i]) + " cells");
      if (named_at[i] == 0 && g != party_group)
        faults.push_back(text("character", i) + " is not dead and stands on no cell");
    }
  }
}

void check_items(std::vector<std::string>& faults) {
  // The hand keeps the number of its last item after it let go of it (the
  // item is back in a list then): only a hand that holds one holds it.
  std::istringstream lines(hand_holds_item() ? fixtures::item_census_faults({held_item})
                                             : fixtures::item_census_faults());
  // The census returns its faults as one block of text, and each line of that text becomes one
  // fault.
  for (std::string line; std::getline(lines, line);) faults.push_back(line);
}

void check_pool(std::vector<std::string>& faults) {
  // Without a pool there are no blocks, and no sprite set can own one, so nothing is checked.
  if (pool_base == nullptr) return;
  std::vector<int32_t> live;
  for (int32_t h = 0; h < kPoolHandleCount; ++h) {
    const PoolBlock& b = pool_blocks[h];
    if (b.size < 0) faults.push_back(text("pool block", h) + text(" has size", b.size));
    if (b.size > 0) live.push_back(h);
    // pool_next_handle is a hint. Every handle below it must be in use, and the hint itself must
    // name a free handle whenever it lies within the table.
    if (h < pool_next_handle && b.size == 0)
      faults.push_back(text("pool handle", h) + text(" is empty below the hint", pool_next_handle));
  }
  if (in_table(pool_next_handle, kPoolHandleCount) && pool_blocks[pool_next_handle].size != 0)
    faults.push_back(text("the pool's hint", pool_next_handle) + " names a block in use");
  // Back to back from the start: the block that starts where the last ended.
  const uint8_t* end = pool_base;
  // Rebuilds the chain of blocks from the pool's start. Each link searches all live blocks for the
  // one whose address is the current end. For example, blocks at offset 0 of size 100 and at
  // offset 100 of size 50 end at 150. A gap or an overlap leaves no block at the end, and the walk
  // stops with a fault.
  for (size_t n = 0; n < live.size(); ++n) {
    int32_t next = -1;
    for (const int32_t h : live)
      if (pool_blocks[h].address == end) next = h;
    if (next < 0) {
      faults.push_back(text("no pool block starts at offset", end - pool_base));
      break;
    }
    end += pool_blocks[next].size;
  }
  // The chain must end exactly where the used bytes end. With pool_size 1000 and pool_free_bytes
  // 850, the blocks must end at offset 150.
  if (end - pool_base != pool_size - pool_free_bytes)
    faults.push_back(text("the pool's blocks end at", end - pool_base) +
                     text(", its used bytes are", pool_size - pool_free_bytes));
  // owner maps each handle to the first sprite set that named it, so a second set naming the same
  // block is reported.
  std::vector<int32_t> owner(kPoolHandleCount, -1);
  for (int32_t set = 0; set < kSpriteSetCount; ++set) {
    // Sets whose reference value is below SPRITE_SET_LOADED_UNUSED are not in memory and own no
    // block.
    if (sprite_set_refs[set] < SPRITE_SET_LOADED_UNUSED) continue;
    const int32_t h = sprite_set_pool_block(set);
    if (!in_table(h, kPoolHandleCount) || pool_blocks[h].size == 0) {
      faults.push_back(text("sprite set", set) + text(" in memory names no live pool block:", h));
      continue;
    }
    if (owner[h] >= 0) faults.push_back(text("sprite sets", owner[h]) + text(" and", set) + text(" share pool block", h));
    owner[h] = set;
  }
}

void check_indexes(std::vector<std::string>& faults) {
  for (int32_t g = 0; g < kGroupCount; ++g) {
    const GroupRecord& group = groups[g];
    if (group.kind == GROUP_UNUSED) continue;
    const std::string name = text("group", g);
    // A span that runs out of the table is reported once, and its members are skipped so
    // characters is never indexed out of range.
    if (group.first_member < 0 || group.first_member + group.member_count > kCharacterCount) {
      faults.push_back(name + text(" has members from", group.first_member) + text(" to", group.first_member + group.member_count));
      continue;
    }
    if (group.enemy_group >= kGroupCount) faults.push_back(name + text(" has enemy group", group.enemy_group));
    for (int32_t i = group.first_member; i < group.first_member + group.member_count; ++i) {
      const CharacterRecord& c = characters[i];
      if (c.group != g) faults.push_back(text("character", i) + text(" of group", g) + text(" names group", c.group));
      // Targets are checked only for groups on the current map. A target of 0 means no target.
      if (group.map != current_map || c.target == 0) continue;
      // A target names either a map object, checked against map_object_count, or a character
      // number, which may not exceed kCharacterCount.
      if (target_is_map_object(c.target) ? !in_table(target_map_object_index(c.target), map_object_count)
                                         : c.target > kCharacterCount)
        faults.push_back(text("character", i) + text(" has target", c.target));
    }
  }
  for (int32_t v = 0; v < kVillageCount; ++v) {
    const VillageRecord& village = villages[v];
    // A village whose map is 0 is skipped, so none of its fields are checked.
    if (village.map == 0) continue;
    const std::string name = text("village", v);
    if (village.group >= kGroupCount) faults.push_back(name + text(" has group", village.group));
    for (const RoleSlot& role : village.roles)
      if (role.holder >= kCharacterCount) faults.push_back(name + text(" has role holder", role.holder));
    if (village.map != current_map) continue;
    // Building slots are checked only on the current map, and only up to the slots in use. Slots
    // with a negative kind are passed over.
    for (int32_t b = 0; b < used_building_slots(village); ++b) {
      const BuildingSlot& slot = village.buildings[b];
      if (slot.kind >= 0 && !in_table(slot.map_object, map_object_count))
        faults.push_back(name + text(" building", b) + text(" shows map object", slot.map_object));
    }
  }
  // pile_count may equal the capacity, so the bound is kGroundPileCount + 1. The loops also stop
  // at the capacity, so a bad count never reads past the table.
  if (!in_table(pile_count, kGroundPileCount + 1)) faults.push_back(text("pile count", pile_count));
  for (int32_t p = 0; p < pile_count && p < kGroundPileCount; ++p)
    if (ground_piles[p].stored_index >= stored_pile_count)
      faults.push_back(text("pile", p) + text(" stands for stored pile", ground_piles[p].stored_index));
  if (!in_table(missile_count, kMissileCapacity + 1)) faults.push_back(text("missile count", missile_count));
  for (int32_t m = 0; m < missile_count && m < kMissileCapacity; ++m)
    if (missiles[m].shooter >= kCharacterCount) faults.push_back(text("missile", m) + text(" has shooter", missiles[m].shooter));
  if (!in_table(hero, kCharacterCount)) faults.push_back(text("hero", hero));
  if (!in_table(party_group, kGroupCount)) {
    faults.push_back(text("party group", party_group));
    return;
  }
  // Selection slots that hold kNoCharacter are empty. Any other slot must lie in the party group's
  // span. The return above keeps groups from being indexed with a bad party_group.
  for (const int32_t s : selection)
    if (s != kNoCharacter && !is_member_of(s, groups[party_group]))
      faults.push_back(text("selected character", s) + " is not in the party");
}

// A visible pile marks the stored record it stands for, so that gold is counted once. For example,
// a ground pile with stored_index 2 keeps stored pile 2 out of the sum. Pile gold is counted by
// its absolute value.
int64_t money_held() {
  int64_t held = 0;
  for (const GroupRecord& g : groups) {
    if (g.kind == GROUP_UNUSED) continue;
    for (int32_t i = g.first_member; i < g.first_member + g.member_count; ++i)
      if (in_table(i, kCharacterCount)) held += characters[i].money;
  }
  std::vector<bool> shown(kStoredPileCount, false);
  for (int32_t p = 0; p < pile_count && p < kGroundPileCount; ++p) {
    held += std::abs(int32_t{ground_piles[p].gold});
    if (in_table(ground_piles[p].stored_index, kStoredPileCount)) shown[ground_piles[p].stored_index] = true;
  }
  for (int32_t s = 0; s < stored_pile_count && s < kStoredPileCount; ++s)
    if (stored_piles[s].map != 0 && !shown[s]) held += std::abs(int32_t{stored_piles[s].gold});
  return held;
}

// Takes a snapshot of the money held and of every flow counter, as the base for the checks that
// follow.
void MoneyBalance::start() {
  held_ = money_held();
  flows_ = money_flows;
}

void MoneyBalance::check(std::vector<std::string>& faults) const {
  int64_t expected = held_;
  // The expected total is the start's money plus each flow's change since the snapshot. For
  // example, a start of 500 and one flow that rose from 30 to 80 give 550.
  for (int32_t f = 0; f < kMoneyFlowCount; ++f) expected += money_flows[f] - flows_[f];
  const int64_t held = money_held();
  if (held != expected) faults.push_back(text("money held", held) + text(", expected", expected));
}

}  // namespace orveld::soak
