#pragma once
// The marks of the sample maps' exits, which a player finds by eye by day
// and by night: a signpost naming where the exit leads, and a beacon, a fire
// in an iron basket on a pole. Neither has flames of the flame table, so
// neither draws on the random generator as a map loads.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fixtures/kit_art.h"

namespace orveld::sample_data {

/// A signpost, which stands right of its exit: a post (1) with a board (2)
/// edged darker (1), its left end an arrow's point towards the exit, and a
/// name in dark letters (3); the name in code page 866.
fixtures::kit_art::ObjectArt signpost_art(std::string_view name);
/// The beacon: a pole (1) carrying a basket (2) with a fire (3 to 5) in it.
fixtures::kit_art::ObjectArt beacon_art();

/// The colours of a signpost's and the beacon's indexes 1 to 5.
std::array<uint16_t, 5> signpost_colours();
std::array<uint16_t, 5> beacon_colours();

}  // namespace orveld::sample_data
