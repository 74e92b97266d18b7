#include "fuzz_seeds/fuzz_seeds.h"

#include <cstddef>

#include "common/byte_io.h"
#include "data/saved_games.h"
#include "economy/ground_pile_record.h"
#include "fixtures/clip_stub_writer.h"
#include "fixtures/clip_writer.h"
#include "fixtures/data_file.h"
#include "fixtures/minimal_data_set.h"
#include "fixtures/rle_sprite_writer.h"
#include "fixtures/settings_file_writer.h"
#include "fuzz_seeds/fuzz_bases.h"
#include "patched_image.h"
#include "world/group_record.h"

namespace orveld::fuzz {
namespace {

std::vector<uint8_t> joined(std::vector<uint8_t> head, const std::vector<uint8_t>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// For a target that patches a whole file (after `prefix`, its own
// parameters): the file whole, with a byte in its middle changed, and cut in
// half.
SeedInputs whole_file_seeds(const std::vector<uint8_t>& base, const std::vector<uint8_t>& prefix = {}) {
  const auto size = static_cast<uint32_t>(base.size());
  return {joined(prefix, patch_input(size)), joined(prefix, patch_input(size, {{size / 2, 0xFF}})),
          joined(prefix, patch_input(size / 2))};
}

// {layout byte, position low, position high, bytes laid over the entry}.
SeedInputs animation_set_seeds() {
  return {{0, 0, 0}, {1, 0, 0}, {1, 8, 0, 0x30, 0x30}, {3, 0x40, 0}};
}

// Six placement bytes (position, clip rectangle), then a sprite of each payload
// width: a ring in a 12 x 8 box, so that rows hold both kinds of run.
SeedInputs rle_sprite_seeds() {
  constexpr int32_t kWidth = 12, kHeight = 8;
  std::vector<uint8_t> opaque(kWidth * kHeight);
  for (int32_t y = 0; y < kHeight; ++y)
    for (int32_t x = 0; x < kWidth; ++x)
      opaque[y * kWidth + x] = (x == 1 || x == kWidth - 2 || y == 1 || y == kHeight - 2) ? 1 : 0;
  auto sprite = [&](int32_t payload_bytes) {
    std::vector<uint8_t> payload(opaque.size() * payload_bytes);
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<uint8_t>(i * 37 + 5);
    return fixtures::encode_rle_sprite(kWidth, kHeight, opaque, payload, payload_bytes);
  };
  const std::vector<uint8_t> whole_frame = {10, 10, 0, 0, 159, 119};
  const std::vector<uint8_t> clipped = {0xF0, 0x10, 20, 10, 60, 40};
  return {joined(whole_frame, sprite(0)), joined(whole_frame, sprite(1)), joined(whole_frame, sprite(2)),
          joined(clipped, sprite(1))};
}

// One byte picks the file (0: the in-game file, 1..3: a screen file of each kind).
SeedInputs screen_picture_seeds() {
  SeedInputs seeds;
  for (uint8_t kind = 0; kind < 4; ++kind)
    for (auto& seed : whole_file_seeds(kind == 0 ? interface_file_base() : screen_file_base(), {kind}))
      seeds.push_back(std::move(seed));
  return seeds;
}

// Small clips: with sound, without, and cut short.
SeedInputs clip_seeds() {
  fixtures::ClipSettings small;
  small.width = 32;
  small.height = 24;
  small.pictures = 3;
  small.sound_rate = 8000;
  std::vector<uint8_t> with_sound = fixtures::write_clip(small);
  small.sound_rate = 0;
  std::vector<uint8_t> silent = fixtures::write_clip(small);
  std::vector<uint8_t> cut(with_sound.begin(), with_sound.begin() + static_cast<std::ptrdiff_t>(with_sound.size() / 2));
  return {std::move(with_sound), std::move(silent), std::move(cut)};
}

// The display mode and six options, whole and cut partway through a field.
SeedInputs settings_seeds() {
  SeedInputs seeds;
  seeds.push_back(fixtures::write_settings_cfg({}));
  seeds.push_back(fixtures::write_settings_cfg(
      {.display_mode = 0x114, .additive_flames = 0, .night_lights = 0, .shadows = 0}));
  seeds.push_back({seeds[1].begin(), seeds[1].begin() + 10});
  return seeds;
}

// A clip whole, cut in its pictures and cut in its header.
SeedInputs clip_header_seeds() {
  const std::vector<uint8_t> clip = fixtures::write_clip_stub({.movie_bytes = 64});
  return {clip, {clip.begin(), clip.end() - 32}, {clip.begin(), clip.begin() + 40}};
}

// A save of any other size stops at the size check: every seed is the whole
// save, one with a byte in its middle changed, the others each with a field
// damaged that a check behind the size check refuses. The base save's hero
// is character 0 in group 0, its one pile holds item 5.
SeedInputs save_file_seeds() {
  const auto size = static_cast<uint32_t>(save_file_base().size());
  constexpr size_t kPile = kSaveGroundPilesOffset;
  const std::pair<uint32_t, uint8_t> damage[] = {
      {size / 2, 0xFF},
      {kSaveHeroOffset + 1, 0xFF},                                        // a hero past the characters
      {kSavePileCountOffset + 1, 0xFF},                                   // more piles than the table
      {kSaveCharactersOffset + offsetof(CharacterRecord, group), 0xFF},  // the party's group past the table
      {kSaveGroupsOffset + offsetof(GroupRecord, map), 0},                // the party on no map
      {kPile + offsetof(GroundPileRecord, row) + 1, 0xFF},                // the pile off the grid
      {kPile + offsetof(GroundPileRecord, items) + 1, 0xFF},              // the pile's item past the table
  };
  SeedInputs seeds = {patch_input(size)};
  for (const auto& patch : damage) seeds.push_back(patch_input(size, {patch}));
  return seeds;
}

// The hero and the party group, then the file.
std::vector<uint8_t> world_prefix(int16_t hero, int16_t party_group) {
  std::vector<uint8_t> prefix;
  ByteWriter out(prefix);
  out.i16(hero);
  out.i16(party_group);
  return prefix;
}

// One byte: the light file (0 none, 1 whole, 2 cut short), in bit 6 the
// world file patched instead of the map file, in bit 7 the load of a saved
// game; then the file patched.
SeedInputs map_file_seeds() {
  SeedInputs seeds;
  for (uint8_t mode : {0, 1, 2, 0x81})
    for (auto& seed : whole_file_seeds(map_file_base(), {mode})) seeds.push_back(std::move(seed));
  for (uint8_t mode : {0x41, 0xC1})
    for (auto& seed : whole_file_seeds(map_world_file_base(), {mode})) seeds.push_back(std::move(seed));
  return seeds;
}

}  // namespace

std::map<std::string, SeedInputs> fuzz_seeds() {
  SeedInputs world = whole_file_seeds(world_file_base(), world_prefix(0, 0));
  world.push_back(joined(world_prefix(1, 1), patch_input(static_cast<uint32_t>(world_file_base().size()))));
  return {
      {"animation_set_loader", animation_set_seeds()},
      {"clip_file", clip_seeds()},
      {"clip_header", clip_header_seeds()},
      {"flame_file", whole_file_seeds(flames_file_base())},
      {"graph_res", whole_file_seeds(graph_res_base())},
      {"lights_res", whole_file_seeds(lights_res_base())},
      {"map_file", map_file_seeds()},
      {"objects_res", whole_file_seeds(objects_res_base())},
      {"quest_file", whole_file_seeds(quest_file_base(), {0x2A, 0, 0, 0})},
      {"rle_sprite", rle_sprite_seeds()},
      {"save_file", save_file_seeds()},
      {"screen_pictures", screen_picture_seeds()},
      {"settings_reader", settings_seeds()},
      {"sounds_res", whole_file_seeds(sounds_res_base())},
      {"world_file", world},
  };
}

void write_fuzz_seeds(const std::filesystem::path& dir) {
  for (const auto& [target, seeds] : fuzz_seeds())
    for (size_t i = 0; i < seeds.size(); ++i)
      fixtures::write_data_file(dir / target, "seed-" + std::to_string(i), seeds[i]);
}

}  // namespace orveld::fuzz
