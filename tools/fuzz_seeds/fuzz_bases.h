#pragma once
// The well-formed files that the fuzz targets patch, written by the fixture
// kit; the seed writer starts from the same files, so that its seeds are
// the whole files the targets know.

#include <cstdint>
#include <vector>

namespace orveld::fuzz {

/// One animation set entry: a header and its sprites.
std::vector<uint8_t> animation_set_entry_base(bool creature);
std::vector<uint8_t> flames_file_base();
std::vector<uint8_t> graph_res_base();
std::vector<uint8_t> lights_res_base();
/// Two creature sets, empty entries up to the object types, three object types.
std::vector<uint8_t> objects_res_base();
/// A few conversations: a switch, lines silent and conditional, answers that
/// stay, lead on and end, terms on flags and script functions; dialogue
/// ids 0, 1 and 254 start there.
std::vector<uint8_t> quest_file_base();
/// A tone for a few resident, streamed and effect ids.
std::vector<uint8_t> sounds_res_base();
std::vector<uint8_t> world_file_base();
/// Map 4 of that world: ground, walls and flagged cells, a few decorations
/// and map objects of the three object types.
std::vector<uint8_t> map_file_base();
/// The world the map fuzz target enters map 4 of: the party, two monster
/// groups owing members, a village with its group and buildings, piles and
/// an exit zone on that map.
std::vector<uint8_t> map_world_file_base();
/// A save of the new-game data set's world of people 1 after some play: the
/// party of two on map 4, a pack there, a pile the party left, flags set.
std::vector<uint8_t> save_file_base();
/// A light file with a few lit tiles and unlit cells.
std::vector<uint8_t> light_file_base();
/// The in-game screen picture file: every slot a small 8-bit picture.
std::vector<uint8_t> interface_file_base();
/// A screen picture file of fifteen 16-bit pictures.
std::vector<uint8_t> screen_file_base();

}  // namespace orveld::fuzz
