#pragma once
// The item, pile and village tables of the world.

#include <array>
#include <cstdint>

#include "economy/ground_pile_record.h"
#include "economy/item_record.h"
#include "economy/village_record.h"
#include "world/village_roles.h"

namespace orveld {

inline constexpr int kStoredPileCount = 500;  // the piles of every map
inline constexpr int kGroundPileCount = 200;  // the visible piles of the current map

/// Every item instance; number 0 is never handed out. Never cleared at run
/// time, so a freed record keeps its old bytes.
extern std::array<ItemRecord, kItemCount> items;
extern std::array<GroundPileRecord, kStoredPileCount> stored_piles;
/// Leading stored records in use (records with map 0 may lie below it).
extern int32_t stored_pile_count;
extern std::array<GroundPileRecord, kGroundPileCount> ground_piles;
extern int32_t pile_count;
extern std::array<VillageRecord, kVillageCount> villages;
inline constexpr int32_t kNoVillage = -1;
/// The village of the current map, as an index into `villages`; kNoVillage
/// outside a village map.
extern int32_t current_village;

/// The first village whose map is `map`, or kNoVillage.
int32_t find_village(int32_t map);

/// Puts the item, pile and village tables back to the start-of-program state.
void reset_economy_tables();

}  // namespace orveld
