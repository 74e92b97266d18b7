#pragma once
// What a save file's tables name, checked before a load changes anything:
// every index the game follows from them lies within its table.

#include <cstdint>
#include <span>

#include "data/saved_games.h"

namespace orveld {

/// The tables a load of `save` (with `head`, its head) would leave, searched
/// for an index the game would follow past its table: the party led by the
/// hero and standing on the grid; the groups in use with their members within
/// the characters, each member naming its group, on a map; the members' items
/// and targets; the piles' items and stored records; the villages' groups,
/// role holders and shop items. Whatever is merely odd stays loadable (an item
/// held twice, a target past the map's objects but within their table). The
/// save is of the one size, so each of its blocks replaces its table whole; of
/// the world file `world` only the count of stored piles matters, which the
/// load keeps (both files as read).
SaveFault check_saved_indexes(std::span<const uint8_t> save, std::span<const uint8_t> world, const SaveHead& head);

}  // namespace orveld
