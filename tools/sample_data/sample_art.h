#pragma once
// The pictures of the sample world as the game's files hold them: the
// world's palettes, the tile table of grounds and decorations, the body and
// equipment animation sets of "GRAPH.RES", the creature set and the map
// object types of "OBJECTS.RES", the flames, and the in-game interface file
// with the markers, arrows and pile pictures besides the side panel's art.

#include <cstdint>
#include <vector>

#include "graphics/image_ref.h"

namespace orveld::sample_data {

/// Tile table rows of the sample world.
namespace tiles {
inline constexpr int32_t kGrass = 0, kSand = 1, kWater = 2, kStone = 3, kRoad = 4, kTree = 5, kRock = 6,
                         kCaveFloor = 7;
}  // namespace tiles

/// Map-object types of the sample world.
namespace object_kinds {
// The village's buildings take types 0 to 6 by stage (the map lists the
// complete hut, 3); the campfire and the torch follow them, then the marks
// of the exits: a signpost to each place and the beacon.
inline constexpr int32_t kHut = 3, kCampfire = 7, kTorch = 8;
inline constexpr int32_t kSignpostToWood = 9, kSignpostToVillage = 10, kSignpostToCave = 11, kBeacon = 12;
inline constexpr int32_t kObjectTypes = 13;
}  // namespace object_kinds

/// Palette byte offsets the world's characters are drawn with: the heroes'
/// palettes of the three peoples (by body set), villagers' and the creature's.
int32_t human_palette(int32_t body_set);
int32_t villager_palette(int32_t body_set);
inline constexpr int32_t kCreaturePalette = 64 * 512;


/// Writes the world's palettes into a bank of 256 x 256 5-5-5 colours.
void add_world_palettes(std::vector<uint16_t>& bank);

struct TileArt {
  std::vector<ImageRef> table;  // 512 entries
  std::vector<uint8_t> pack;
};
TileArt tile_art();

/// Body sets 0 to 2, then equipment sets 0 to 23, as "GRAPH.RES" entries.
std::vector<std::vector<uint8_t>> human_set_entries();
/// Creature sets 0 to 29 and the map-object types, as "OBJECTS.RES" entries.
std::vector<std::vector<uint8_t>> objects_res_entries();
/// The 74 flame pictures.
std::vector<std::vector<uint8_t>> flame_pictures();
/// The in-game interface file of a layout (0: 640 x 480, 1: 800 x 600).
std::vector<uint8_t> interface_file(int32_t layout);

}  // namespace orveld::sample_data
