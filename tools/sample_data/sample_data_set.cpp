#include "sample_data/sample_data_set.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fixtures/data_file.h"
#include "fixtures/graph_res_writer.h"
#include "fixtures/interface_art.h"
#include "fixtures/lights_res_writer.h"
#include "data/map_files.h"
#include "fixtures/map_file_writer.h"
#include "fixtures/menu_screen_art.h"
#include "fixtures/minimal_data_set.h"
#include "fixtures/objects_res_writer.h"
#include "fixtures/rle_sprite_writer.h"
#include "fixtures/save_slot_names_writer.h"
#include "fixtures/screen_picture_writer.h"
#include "fixtures/sounds_res_writer.h"
#include "sample_data/sample_media.h"

namespace orveld::sample_data {
namespace {

constexpr uint16_t rgb555(int32_t r, int32_t g, int32_t b) {
  return static_cast<uint16_t>((std::clamp(r, 0, 31) << 10) | (std::clamp(g, 0, 31) << 5) | std::clamp(b, 0, 31));
}

// Palette n runs from black through a hue of its own to white; palette 0 is grey.
std::vector<uint16_t> make_palette_bank() {
  std::vector<uint16_t> bank(256 * 256);
  for (int32_t p = 0; p < 256; ++p) {
    // A hue from the palette number: six sectors of the colour wheel.
    const int32_t sector = (p * 6 / 256) % 6, f = (p * 6 * 31 / 256) % 31;
    std::array<int32_t, 3> hue = {31, 31, 31};
    if (p != 0) {
      const std::array<std::array<int32_t, 3>, 6> wheel = {{{31, f, 0}, {31 - f, 31, 0}, {0, 31, f},
                                                            {0, 31 - f, 31}, {f, 0, 31}, {31, 0, 31 - f}}};
      hue = wheel[static_cast<size_t>(sector)];
    }
    for (int32_t c = 0; c < 256; ++c) {
      // Dark half: black up to the hue; bright half: the hue up to white.
      const auto channel = [&](int32_t h) {
        return c < 128 ? h * c / 127 : h + (31 - h) * (c - 128) / 127;
      };
      bank[static_cast<size_t>(p * 256 + c)] = rgb555(channel(hue[0]), channel(hue[1]), channel(hue[2]));
    }
  }
  return bank;
}

constexpr uint16_t kClear = 0x8000;  // not a colour of the file: the transparent key
constexpr uint16_t kWhite = 0x7FFF;
constexpr uint16_t kInk = 0x0000;

// A picture from rows of characters: '#' ink, '.' white, 'o' the accent, anything else clear.
std::vector<uint8_t> picture(const std::vector<std::string>& rows, uint16_t accent) {
  const auto height = static_cast<int32_t>(rows.size());
  int32_t width = 0;
  for (const auto& row : rows) width = std::max(width, static_cast<int32_t>(row.size()));
  std::vector<uint16_t> pixels(static_cast<size_t>(width * height), kClear);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < static_cast<int32_t>(rows[static_cast<size_t>(y)].size()); ++x) {
      const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
      pixels[static_cast<size_t>(y * width + x)] = c == '#' ? kInk : c == '.' ? kWhite : c == 'o' ? accent : kClear;
    }
  return fixtures::encode_rle16_sprite(width, height, pixels, kClear);
}

std::vector<std::vector<uint8_t>> make_cursors() {
  const std::vector<std::string> arrow = {
      "#",         "##",        "#.#",       "#..#",       "#...#",      "#....#",
      "#.....#",   "#......#",  "#.......#", "#........#", "#.....####", "#..#..#",
      "#.# #..#",  "##  #..#",  "#    #..#", "     #..#",  "      ##"};
  const std::vector<std::string> hand = {
      "   ##",       "  #..#",       "  #..#",       "  #..###",     "  #..#..###",
      "  #..#..#..##", "###..#..#..#.#", "#..#........#.#", "#...........o.#", " #..........o#",
      "  #........o#", "   #......o#",  "    #......#",  "    ########"};
  const std::vector<std::string> cross = {"    ###", "    #o#", "    #o#", "#####o#####", "#ooooooooo#",
                                          "#####o#####", "    #o#", "    #o#", "    ###"};
  std::vector<std::vector<uint8_t>> cursors;
  const std::array<uint16_t, 11> accents = {rgb555(31, 24, 0),  rgb555(31, 0, 0),  rgb555(0, 24, 31),
                                            rgb555(0, 31, 0),   rgb555(31, 24, 0), rgb555(31, 31, 0),
                                            rgb555(24, 0, 31),  rgb555(31, 12, 0), rgb555(0, 31, 31),
                                            rgb555(31, 0, 24),  rgb555(16, 16, 16)};
  for (int i = 0; i < 11; ++i) {
    const auto& shape = i == 4 ? hand : (i == 1 || i == 2 || i == 3) ? cross : arrow;
    cursors.push_back(picture(shape, accents[static_cast<size_t>(i)]));
  }
  return cursors;
}

// A terrain tile: a diamond 58 x 32 in the middle shades of its palette.
std::vector<uint8_t> make_tile() {
  constexpr int32_t kWidth = 58, kHeight = 32;
  std::vector<uint8_t> pixels(kWidth * kHeight, 0);
  for (int32_t y = 0; y < kHeight; ++y) {
    const int32_t half = (y < kHeight / 2 ? y + 1 : kHeight - y) * kWidth / kHeight;
    for (int32_t x = kWidth / 2 - half; x < kWidth / 2 + half; ++x)
      pixels[static_cast<size_t>(y * kWidth + x)] = static_cast<uint8_t>(90 + (x + y) % 12);
  }
  return fixtures::encode_rle8_sprite(kWidth, kHeight, pixels, 0);
}

struct Tone {
  int32_t id;
  int32_t ms;
  double frequency;
};

// The resident sounds, as short tones of their own pitch.
std::map<int32_t, std::vector<uint8_t>> make_sounds() {
  const Tone tones[] = {
      {0, 60, 1320},  {1, 90, 220},   {2, 80, 180},   {3, 120, 660},  {4, 30, 1500},
      {6, 70, 990},   {7, 40, 140},   {8, 60, 240},   {9, 200, 520},  {10, 300, 880},
      {11, 70, 440},  {12, 250, 392}, {13, 250, 440}, {14, 250, 494}, {15, 250, 523},
      {16, 300, 196}, {17, 200, 784}, {18, 250, 587}, {19, 350, 262},
  };
  std::map<int32_t, std::vector<uint8_t>> clips;
  for (const Tone& t : tones) clips[t.id] = fixtures::make_tone_clip(t.ms * 22050 / 1000, t.frequency);
  for (int32_t people = 0; people < 3; ++people) {
    clips[34 + 8 * people] = fixtures::make_tone_clip(22050 / 2, 110.0 + 30 * people);  // dying
    clips[35 + 8 * people] = fixtures::make_tone_clip(22050 / 5, 330.0 + 30 * people);  // idle
    clips[36 + 8 * people] = fixtures::make_tone_clip(22050 / 8, 200.0 + 30 * people);  // hit
  }
  return clips;
}

fixtures::LightsResContent make_lights() {
  fixtures::LightsResContent lights;
  lights.particle_light = fixtures::make_glow_map(64, 64, 255);
  lights.pile_glow = fixtures::make_glow_map(64, 43, 160);
  for (auto& map : lights.terrain_light) map = fixtures::make_glow_map(114, 64, 200);
  return lights;
}

// The first map of a people: ground over the whole terrain, a wall around
// the edge, a pond of blocked cells in the middle and a bank of cells that
// stop arrows but not walkers; its lights mark a few lamp-lit tiles.
void write_first_map(const std::filesystem::path& dir, int32_t map_number) {
  auto map = fixtures::make_map_image(60, 30);
  for (int32_t r = 0; r < 120; ++r)
    for (int32_t c = 0; c < 60; ++c) {
      const bool edge = r < 2 || r >= 118 || c == 0 || c >= 58;
      const int32_t dr = r - 60, dc = 2 * (c - 30);
      const int32_t d2 = dr * dr + dc * dc;
      if (edge || d2 < 100)
        fixtures::set_cell_byte(*map, r, c, 0xFF);
      else if (d2 < 160)
        fixtures::set_cell_byte(*map, r, c, 0xC0);
    }
  fixtures::write_data_file(dir, map_file_name(map_number), fixtures::write_map_file(*map));
  fixtures::LightFileImage lights;
  for (int32_t r = 10; r < 60; r += 12)
    for (int32_t c = 4; c < 30; c += 8) lights.tile_light[r * kTileCols + c] = static_cast<uint8_t>(1 + (r + c) % 19);
  fixtures::write_data_file(dir, light_file_name(map_number), fixtures::write_light_file(lights));
}

}  // namespace

void write_sample_data_set(const std::filesystem::path& dir) {
  fixtures::write_minimal_data_set(dir);
  fixtures::GraphResContent graph = fixtures::minimal_graph_res_content();
  graph.palette_bank = make_palette_bank();
  fixtures::write_interface_art_palette(graph.palette_bank.data(), [](uint16_t colour) { return colour; });
  graph.cursors = make_cursors();
  graph.tile_pack = make_tile();
  for (size_t i = 0; i < graph.tiles.size(); ++i) graph.tiles[i] = {0, static_cast<int32_t>(20 + i % 8) * 512};
  fixtures::write_data_file(dir, "ORVELD/GRAPH.RES", fixtures::write_graph_res(graph));
  fixtures::write_data_file(dir, "ORVELD/LIGHTS.RES", fixtures::write_lights_res(make_lights()));
  fixtures::write_data_file(dir, "SOUNDS.RES", fixtures::write_sounds_res(make_sounds()));
  for (int layout = 0; layout < 2; ++layout) {
    fixtures::write_menu_file(dir, layout);
    fixtures::write_save_screen_file(dir, layout);
  }
  // The in-game interface of both layouts.
  for (int32_t layout = 0; layout < 2; ++layout)
    fixtures::write_data_file(dir, fixtures::screen_picture_file_name("INTR", layout == 0 ? 640 : 800),
                              fixtures::interface_art_file(layout));
  // A new game starts on map 3 x people + 1.
  for (int32_t people = 0; people < 3; ++people) write_first_map(dir, 3 * people + 1);
  write_sample_media(dir);
}

}  // namespace orveld::sample_data
