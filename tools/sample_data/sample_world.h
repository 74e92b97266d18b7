#pragma once
// The sample world: the world files of the three peoples and the maps they
// play on. The party keeps records for the hero and three followers. Each
// people's first map (3 x people + 1) holds a village of two huts round a
// campfire with its villagers (an elder, a merchant, a healer and two
// workers, all of whom talk), a pack of beasts with loot, piles
// and an exit to a wooded neighbouring map, which leads on down into a lit
// cave (map 42) that a second pack guards; at its far end lies the victory
// pile, a casket whose taking wins the game.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace orveld::sample_data {

/// The maps of a people's world: its first map and the neighbour.
constexpr int32_t first_map(int32_t people) { return 3 * people + 1; }
constexpr int32_t neighbour_map(int32_t people) { return 3 * people + 2; }
inline constexpr int32_t kCaveMap = 42;

/// The lights of the flames: terrain light map kind x kLightPlaces + place
/// lights the tile at that place beside a flame of that kind.
enum LightKind : int32_t { kCampfireLight = 0, kTorchLight = 1 };
inline constexpr int32_t kLightPlaces = 9;
/// The terrain light maps of "LIGHTS.RES" the maps' light files name.
std::vector<std::vector<uint8_t>> terrain_light_maps();

/// Writes GAME.0 to GAME.2, the map and light files of every map they name.
void write_sample_world(const std::filesystem::path& dir);

}  // namespace orveld::sample_data
