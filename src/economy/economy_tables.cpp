/*
 * Defines the item, pile and village tables, their counts and the current village, and names them
 * in one state entry whose reset and digest cover the same seven variables.
 */
#include "economy/economy_tables.h"

#include "common/state_registry.h"

namespace orveld {

std::array<ItemRecord, kItemCount> items;
std::array<GroundPileRecord, kStoredPileCount> stored_piles;
int32_t stored_pile_count = 0;
std::array<GroundPileRecord, kGroundPileCount> ground_piles;
int32_t pile_count = 0;
std::array<VillageRecord, kVillageCount> villages;
// Starts at kNoVillage because 0 is a valid village index.
int32_t current_village = kNoVillage;

void reset_economy_tables() {
  items = {};
  stored_piles = {};
  stored_pile_count = 0;
  ground_piles = {};
  pile_count = 0;
  villages = {};
  current_village = kNoVillage;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(items, stored_piles, stored_pile_count, ground_piles, pile_count, villages,
            current_village);
}

const StateEntry kState{"economy_tables", reset_economy_tables, digest_state};

}  // namespace

}  // namespace orveld
