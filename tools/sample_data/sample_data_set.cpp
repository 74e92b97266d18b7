#include "sample_data/sample_data_set.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fixtures/cursor_art.h"
#include "fixtures/data_file.h"
#include "fixtures/graph_res_writer.h"
#include "fixtures/lights_res_writer.h"
#include "data/flame_sprites.h"
#include "data/world_files.h"
#include "fixtures/map_file_writer.h"
#include "fixtures/menu_screen_art.h"
#include "fixtures/flames_file_writer.h"
#include "fixtures/hero_creation_pictures.h"
#include "fixtures/objects_res_writer.h"
#include "fixtures/rle_sprite_writer.h"
#include "fixtures/save_slot_names_writer.h"
#include "fixtures/screen_picture_writer.h"
#include "fixtures/sounds_res_writer.h"
#include "sample_data/sample_art.h"
#include "sample_data/sample_world.h"
#include "sample_data/sample_media.h"
#include "sample_data/sample_quest.h"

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
  // The eight sounds of the beasts (creature kind 'A'): low growls.
  for (int32_t s = 0; s < 8; ++s) clips[56 + s] = fixtures::make_tone_clip(22050 / 6, 90.0 + 15 * s);
  // Eight ambient sounds for every map of the world: soft high chirps, a
  // pitch of their own per map.
  for (int32_t map : {1, 2, 4, 5, 7, 8, kCaveMap})
    for (int32_t s = 0; s < 8; ++s)
      clips[256 + 8 * (map - 1) + s] = fixtures::make_tone_clip(22050 / 10, 1000.0 + 10 * map + 40 * s);
  return clips;
}

fixtures::LightsResContent make_lights() {
  fixtures::LightsResContent lights;
  // Brightening percentages, at most 99.
  lights.particle_light = fixtures::make_glow_map(64, 64, 90);
  lights.pile_glow = fixtures::make_glow_map(64, 43, 60);
  // Terrain light maps hold light levels 0 to 31; those the flames use
  // first, then a soft glow in the rest.
  const std::vector<std::vector<uint8_t>> flames = terrain_light_maps();
  for (size_t i = 0; i < lights.terrain_light.size(); ++i)
    lights.terrain_light[i] = i < flames.size() ? flames[i] : fixtures::make_glow_map(114, 64, 18);
  return lights;
}

}  // namespace

void write_sample_data_set(const std::filesystem::path& dir) {
  fixtures::GraphResContent graph = fixtures::minimal_graph_res_content();
  graph.palette_bank = make_palette_bank();
  add_world_palettes(graph.palette_bank);
  graph.cursors = fixtures::make_cursor_pictures();
  TileArt tiles = tile_art();
  graph.tiles = std::move(tiles.table);
  graph.tile_pack = std::move(tiles.pack);
  graph.human_sets = human_set_entries();
  fixtures::write_data_file(dir, "ORVELD/GRAPH.RES", fixtures::write_graph_res(graph));
  fixtures::write_data_file(dir, "ORVELD/LIGHTS.RES", fixtures::write_lights_res(make_lights()));
  fixtures::write_data_file(dir, "SOUNDS.RES", fixtures::write_sounds_res(make_sounds()));
  fixtures::write_data_file(dir, "OBJECTS.RES", fixtures::write_objects_res(objects_res_entries()));
  fixtures::write_data_file(dir, kFlamesFileName, fixtures::write_flames_file(flame_pictures()));
  fixtures::write_data_file(dir, kQuestFileName, sample_quest_file());
  for (int32_t layout = 0; layout < 2; ++layout) {
    const int32_t width = layout == 0 ? 640 : 800;
    fixtures::write_menu_file(dir, layout);
    fixtures::write_save_screen_file(dir, layout);
    fixtures::write_data_file(dir, fixtures::screen_picture_file_name("NEWH", width),
                              fixtures::write_hero_creation_file(layout));
    fixtures::write_data_file(dir, fixtures::screen_picture_file_name("INTR", width), interface_file(layout));
  }
  write_sample_world(dir);
  write_sample_media(dir);
}

}  // namespace orveld::sample_data
