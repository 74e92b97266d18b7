// The start-up load: the order of its pool blocks, the resident resource
// files, and its failures.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <map>

#include "common/cp866.h"
#include "common/rle_sprite.h"
#include "data/flame_sprites.h"
#include "data/graph_resource.h"
#include "data/objects_resource.h"
#include "data/resource_files.h"
#include "data/save_slot_names.h"
#include "data/screen_pictures.h"
#include "data/streaming.h"
#include "fixtures/animation_set_writer.h"
#include "fixtures/lights_res_writer.h"
#include "fixtures/rle_sprite_writer.h"
#include "fixtures/save_slot_names_writer.h"
#include "graphics/display_device.h"
#include "graphics/fonts.h"
#include "graphics/light_maps.h"
#include "graphics/palette_bank.h"
#include "graphics/pixel_format.h"
#include "platform/call_log.h"
#include "platform/memory.h"
#include "services/game_memory.h"
#include "services/input_capture.h"
#include "services/sound_clips.h"
#include "startup_data_fixture.h"
#include "world/animation_set.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

class StartupLoad : public test::StartupDataTest {};

TEST_F(StartupLoad, MinimalDataSetBootsWithItsFourBlocksFirstInThePool) {
  screen_width = 800;
  screen_height = 600;
  ASSERT_EQ(load_startup_data(), 1);
  EXPECT_EQ(quit_requested, 0);
  const auto graph_size =
      static_cast<int32_t>(std::filesystem::file_size(dir.path() / "ORVELD/GRAPH.RES"));
  EXPECT_EQ(pool_blocks[0].size, kSoundAreaSize);
  EXPECT_EQ(pool_blocks[1].size, kInterfacePicturesSize);
  EXPECT_EQ(pool_blocks[2].size, kFlameBlockSize);
  EXPECT_EQ(pool_blocks[3].size, graph_size - kPaletteBankBytes);
  EXPECT_EQ(pool_blocks[0].address, pool_base);
  EXPECT_EQ(interface_pictures, pool_blocks[1].address);
  EXPECT_EQ(flame_sprites[0], pool_blocks[2].address);
  EXPECT_EQ(interface_pictures_block, 1);
  EXPECT_EQ(resident_graphics_block, 3);
  EXPECT_EQ(pool_blocks[4].size, 0);  // nothing else yet

  // The two resource files stay open, the disc's are closed.
  EXPECT_NE(sounds_res_handle, platform::kNoFile);
  EXPECT_NE(objects_res_handle, platform::kNoFile);
  EXPECT_EQ(platform::open_file_count(), 2);

  EXPECT_EQ(mouse_x, 400);
  EXPECT_EQ(mouse_y, 300);
  EXPECT_EQ(selection[0], hero);  // until a new game or a saved game sets it again
  EXPECT_EQ(selection_length(), 1);
  for (int32_t state : sprite_set_refs) EXPECT_EQ(state, SPRITE_SET_ABSENT);
  for (const uint8_t* cursor : cursor_sprites) ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(cursor_sprites[0], pool_blocks[3].address);
  EXPECT_EQ(graph_tiles[511].offset, 0);
  EXPECT_EQ(body_anim_sprites[2].size(), fixtures::make_human_animation_sprites().size());
  EXPECT_EQ(body_anim_sets[2].frame_table[0][0].frame_count, 1);
}

TEST_F(StartupLoad, EachMissingFileFailsWithItsMessageAndLeavesOnlyTheKeptFilesOpen) {
  struct Case {
    const char* file;
    const char* message;
    int open_after;  // the kept-open files opened before the failure
  };
  const Case cases[] = {
      {"SOUNDS.RES", "No file SOUNDS.RES", 0},
      {"ORVELD/GRAPH.RES", "No file GRAPH.RES", 1},
      {"ORVELD/LIGHTS.RES", "No file LIGHTS.RES", 1},
      {"OBJECTS.RES", "No file OBJECTS.RES", 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.file);
    start_again();
    fixtures::write_minimal_data_set(dir.path());
    std::filesystem::remove(dir.path() / k.file);
    EXPECT_EQ(load_startup_data(), 0);
    expect_shutdown(k.message);
    EXPECT_EQ(platform::open_file_count(), k.open_after);
  }
}

TEST_F(StartupLoad, NoGameMemoryFails) {
  platform::set_global_alloc_limit(1'000'000);
  EXPECT_EQ(load_startup_data(), 0);
  expect_shutdown("Not enough free memory for game");
  EXPECT_EQ(platform::open_file_count(), 0);
}

std::vector<uint8_t> numbered_clip(size_t bytes, uint8_t first) {
  std::vector<uint8_t> clip(bytes);
  for (size_t i = 0; i < bytes; ++i) clip[i] = static_cast<uint8_t>(first + i);
  return clip;
}

TEST_F(StartupLoad, ResidentClipsLieBackToBackAndEntriesWithoutSamplesTakeNoRoom) {
  std::map<int32_t, std::vector<uint8_t>> clips = {
      {0, numbered_clip(6, 10)}, {1, numbered_clip(1, 50)},  // a single byte: no clip
      {2, numbered_clip(4, 90)}, {55, numbered_clip(2, 7)}, {56, numbered_clip(8, 1)}};
  replace("SOUNDS.RES", fixtures::write_sounds_res(clips));
  ASSERT_EQ(load_startup_data(), 1);
  EXPECT_EQ(sound_data[0], 0);
  EXPECT_EQ(sound_data[1], kNoClip);
  EXPECT_EQ(sound_data[2], 6);  // right behind clip 0
  EXPECT_EQ(sound_data[55], 10);
  EXPECT_EQ(sound_data[56], kNoClip);  // a creature's sound: streamed with its map
  EXPECT_EQ(sound_area_resident_end, 12);
  EXPECT_EQ(sound_area_fill, 12);
  for (int32_t id : {0, 2, 55}) {
    const auto clip = sound_clip(id);
    EXPECT_TRUE(std::equal(clip.begin(), clip.end(), clips[id].begin(), clips[id].end())) << id;
  }
}

TEST_F(StartupLoad, ClipsThatOverflowTheSoundAreaAreSkippedAndOneCutByTheFileEndsInSilence) {
  std::map<int32_t, std::vector<uint8_t>> clips = {{0, std::vector<uint8_t>(2'000'000, 1)},
                                                   {1, std::vector<uint8_t>(1'000'002, 2)},
                                                   {2, numbered_clip(4, 3)},
                                                   {3, numbered_clip(4, 4)}};
  std::vector<uint8_t> file = fixtures::write_sounds_res(clips);
  // Clip 3, the last in the file, claims more bytes than the file holds after its offset.
  const size_t at = fixtures::sounds_res_entry_position(3) + 4;
  const int32_t cut = 400;
  std::memcpy(file.data() + at, &cut, 4);
  replace("SOUNDS.RES", file);
  ASSERT_EQ(load_startup_data(), 1);
  EXPECT_EQ(sound_data[0], 0);
  EXPECT_EQ(sound_data[1], kNoClip);  // would run past the 3,000,000 bytes
  EXPECT_EQ(sound_data[2], 2'000'000);
  EXPECT_EQ(sound_data[3], 2'000'004);  // its samples, then silence
  const auto clip = sound_clip(3);
  ASSERT_EQ(clip.size(), 400u);
  EXPECT_TRUE(std::equal(clip.begin(), clip.begin() + 4, clips[3].begin()));
  EXPECT_EQ(std::count(clip.begin() + 4, clip.end(), 0), 396);
  EXPECT_EQ(sound_area_resident_end, 2'000'404);
}

TEST_F(StartupLoad, ClipsThatStartPastTheFileOrAreLargerThanItAreSkipped) {
  std::map<int32_t, std::vector<uint8_t>> clips = {
      {0, numbered_clip(4, 1)}, {1, numbered_clip(4, 2)}, {2, numbered_clip(4, 3)}};
  std::vector<uint8_t> file = fixtures::write_sounds_res(clips);
  const auto file_size = static_cast<int32_t>(file.size());
  const int32_t past_the_end = file_size - static_cast<int32_t>(kSoundsDataBase) + 1;
  std::memcpy(file.data() + fixtures::sounds_res_entry_position(0), &past_the_end, 4);
  const int32_t larger_than_the_file = file_size + 1;
  std::memcpy(file.data() + fixtures::sounds_res_entry_position(1) + 4, &larger_than_the_file, 4);
  replace("SOUNDS.RES", file);
  ASSERT_EQ(load_startup_data(), 1);
  EXPECT_EQ(sound_data[0], kNoClip);
  EXPECT_EQ(sound_data[1], kNoClip);
  EXPECT_EQ(sound_data[2], 0);
  EXPECT_EQ(sound_area_resident_end, 4);
}

TEST_F(StartupLoad, ObjectHeadersUpToTheFirstNegativeOffsetWithTheirEntriesRewritten) {
  const uint8_t counts[] = {2, 3};
  const auto creature_sprites = fixtures::make_creature_animation_sprites();
  std::vector<std::vector<uint8_t>> entries(
      30, fixtures::write_animation_set_entry(fixtures::make_creature_animation_set(counts), creature_sprites));
  for (int32_t t = 0; t < 70; ++t) {
    ObjectType type = fixtures::make_object_type(2);
    type.frame_delay = t;
    type.flags = 0x10281;  // read as stored, the bits above the low byte too
    entries.push_back(fixtures::write_object_type_entry(type, fixtures::make_object_type_sprites(2)));
  }
  std::vector<uint8_t> file = fixtures::write_objects_res(entries);
  // Entry 35 claims to run past the end of the file: it alone is skipped.
  const int32_t lying = 100'000'000;
  std::memcpy(file.data() + fixtures::objects_res_entry_position(35) + 4, &lying, 4);
  replace("OBJECTS.RES", file);
  ASSERT_EQ(load_startup_data(), 1);

  EXPECT_EQ(creature_anim_sets[29].frame_table[1][0].frame_count, 3);
  EXPECT_EQ(creature_anim_sets[29].pool_block, -1);
  EXPECT_TRUE(objects_res_prepared[0]);
  EXPECT_EQ(objects_res_directory[0].offset, 4104 + 12840);
  EXPECT_EQ(objects_res_directory[0].size, static_cast<int32_t>(creature_sprites.size()));
  const int32_t type_entry = static_cast<int32_t>(entries[30].size());
  EXPECT_EQ(objects_res_directory[31].offset, 4104 + 30 * static_cast<int32_t>(entries[0].size()) + type_entry + 256);
  EXPECT_EQ(objects_res_directory[31].size, type_entry - 256);
  EXPECT_EQ(object_types[1].frame_delay, 1);
  EXPECT_EQ(object_types[1].flags, 0x10281);
  EXPECT_FALSE(objects_res_prepared[35]);
  EXPECT_EQ(object_types[5].frames, 0);
  EXPECT_EQ(object_types[69].frame_delay, 69);
  EXPECT_FALSE(objects_res_prepared[100]);  // the directory ended at entry 100
  EXPECT_EQ(objects_res_directory[100].offset, -1);
  EXPECT_EQ(object_types[70].frames, 0);
}

TEST_F(StartupLoad, EquipmentPalettesComeFromTheFixedTableAndBodySetsKeepTheirs) {
  replace_graph([](fixtures::GraphResContent& content) {
    for (auto& set : content.human_sets) {
      const int32_t palette = 7 * 512;
      std::memcpy(set.data(), &palette, 4);
    }
  });
  ASSERT_EQ(load_startup_data(), 1);
  EXPECT_EQ(body_anim_sets[0].palette, 7 * 512);
  const int32_t want[24] = {1024, 1024, 1024, 1024, 2048, 2048, 1536, 1536, 1536, 2048, 2048, 2048,
                            2048, 2048, 2048, 2048, 2048, 2048, 1024, 1024, 2560, 2560, 2560, 2560};
  for (int i = 0; i < 24; ++i) EXPECT_EQ(equipment_anim_sets[i].palette, want[i]) << i;
  // The data field names where the set's sprites lie in the resident block.
  EXPECT_EQ(body_anim_sprites[1].data(), pool_blocks[3].address + body_anim_sets[1].data);
}

TEST_F(StartupLoad, ColoursAreConvertedForA565ScreenOnly) {
  replace_graph([](fixtures::GraphResContent& content) {
    content.palette_bank[0] = 0x7FFF;
    content.palette_bank[12 * 256 + 1] = 0x7C1F;  // palette 12, colour 1
  });
  // The first pixel of font_small's "A", as the fonts are built (5-5-5).
  auto first_glyph_pixel = [] {
    const uint8_t* p = RleSprite(find_glyph(font_small, 'A')).first_row();
    while (*p == 0 || (*p & 0x80) != 0) ++p;  // empty rows and transparent runs
    return load_u16(p + 1);
  };
  const uint16_t font_pixel_555 = first_glyph_pixel();
  for (int32_t depth : {15, 16}) {
    SCOPED_TRACE(depth);
    start_again();
    colour_depth = depth;
    ASSERT_EQ(load_startup_data(), 1);
    EXPECT_EQ(palette_bank[0], depth == 16 ? 0xFFDF : 0x7FFF);
    // The cursor's one pixel (the payload after the header, row length and
    // run byte), white in the file.
    EXPECT_EQ(load_u16(cursor_sprites[0] + 7), depth == 16 ? 0xFFDF : 0x7FFF);
    // The split palettes are taken before any conversion.
    EXPECT_EQ(terrain_split_palettes[(12 - 11) * 256 + 1], 0x001F001Fu);  // blue 31, green 0, red 31
    // The fonts too are converted for a 5-6-5 screen only.
    EXPECT_EQ(first_glyph_pixel(), depth == 16 ? convert_colour_555_to_565(font_pixel_555)
                                               : font_pixel_555);
  }
}

TEST_F(StartupLoad, AGraphFileThatLiesFailsTheStartUp) {
  struct Case {
    const char* name;
    void (*change)(std::vector<uint8_t>&);
  };
  const Case cases[] = {
      {"shorter than its palette bank", [](std::vector<uint8_t>& f) { f.resize(100'000); }},
      {"a cursor larger than the file",
       [](std::vector<uint8_t>& f) {
         const int32_t size = 50'000'000;
         std::memcpy(f.data() + fixtures::kGraphCursorsPosition + 4, &size, 4);
       }},
      {"a cursor of negative size",
       [](std::vector<uint8_t>& f) {
         const int32_t size = -20;
         std::memcpy(f.data() + fixtures::kGraphCursorsPosition + 4, &size, 4);
       }},
      {"a set whose length is shorter than its header",
       [](std::vector<uint8_t>& f) {
         const size_t set_at = f.size() - fixtures::minimal_graph_res_content().human_sets[0].size();
         const int32_t length = 100;
         std::memcpy(f.data() + set_at + 4, &length, 4);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    start_again();
    std::vector<uint8_t> file = fixtures::write_graph_res(fixtures::minimal_graph_res_content());
    k.change(file);
    replace("ORVELD/GRAPH.RES", file);
    EXPECT_EQ(load_startup_data(), 0);
    expect_shutdown("No file GRAPH.RES");
    EXPECT_EQ(platform::open_file_count(), 1);  // only "SOUNDS.RES", kept for the shutdown
  }
}

TEST_F(StartupLoad, AGraphFileCutShortStartsWithTheBytesItLacksReadAsZero) {
  // The last sprite of the last set: a blank one, its header, its row
  // lengths, then the rows' end bytes.
  constexpr int32_t kLastHeight = fixtures::kFixtureSpriteHeight + kHumanFrameSlots - 1;
  constexpr size_t kLastSprite = 4 + 3 * kLastHeight;
  fixtures::GraphResContent content = fixtures::minimal_graph_res_content();
  // The last set's first action shows every image, so each is checked.
  const std::array<uint8_t, 1> all_frames = {kHumanFrameSlots};
  content.human_sets.back() = fixtures::write_animation_set_entry(
      fixtures::make_human_animation_set(all_frames), fixtures::make_human_animation_sprites());
  const std::vector<uint8_t> whole = fixtures::write_graph_res(content);
  const auto last_set = [] { return equipment_anim_sprites[kEquipmentAnimSets - 1]; };
  const size_t set_size = fixtures::make_human_animation_sprites().size();

  // Cut by a byte: an end byte, which reads as the zero it was.
  std::vector<uint8_t> file(whole.begin(), whole.end() - 1);
  replace("ORVELD/GRAPH.RES", file);
  ASSERT_EQ(load_startup_data(), 1);
  ASSERT_EQ(last_set().size(), set_size);
  EXPECT_EQ(last_set().back(), 0);
  EXPECT_EQ(load_u16(last_set().data() + set_size - kLastSprite),
            fixtures::kFixtureSpriteWidth + kHumanFrameSlots - 1);

  // Cut into the row lengths: the last row's length reads as zero, and the
  // sprite is blanked where it lies.
  start_again();
  file.assign(whole.begin(), whole.end() - (kLastHeight + 2));
  replace("ORVELD/GRAPH.RES", file);
  ASSERT_EQ(load_startup_data(), 1);
  ASSERT_EQ(last_set().size(), set_size);
  EXPECT_EQ(load_u16(last_set().data() + set_size - kLastSprite), 0);
  EXPECT_EQ(load_u16(last_set().data()), fixtures::kFixtureSpriteWidth);  // the first is whole
}

TEST_F(StartupLoad, BadPicturesAndTileReferencesAreMadeHarmless) {
  replace_graph([](fixtures::GraphResContent& content) {
    content.cursors[3] = {5, 0, 1, 0, 9, 0, 0x01, 0, 0};  // a row length past the picture
    content.cursors[4] = {1, 0};                          // not even a header
    content.tiles[1] = {500, 512};                        // past the pack
    content.tiles[2] = {0, 100};                          // not a palette's start
    // Body set 0's first sprite claims a row longer than the sprite.
    content.human_sets[0][sizeof(HumanAnimationSet) + 4] = 0xFF;
  });
  ASSERT_EQ(load_startup_data(), 1);
  EXPECT_EQ(load_u16(cursor_sprites[3]), 0);  // blanked: nothing to draw
  EXPECT_EQ(load_u16(cursor_sprites[4]) | load_u16(cursor_sprites[4] + 2), 0);
  EXPECT_EQ(load_u16(cursor_sprites[5]), 1);  // the next ones are read in their places
  EXPECT_EQ(graph_tiles[1].offset, kNoImage);
  EXPECT_EQ(graph_tiles[1].palette, 512);
  EXPECT_EQ(graph_tiles[2].palette, 0);
  EXPECT_EQ(graph_tiles[2].offset, 0);
  EXPECT_EQ(load_u16(body_anim_sprites[0].data()), 0);  // blanked where it lies
  EXPECT_EQ(load_u16(body_anim_sprites[1].data()), fixtures::kFixtureSpriteWidth);
}

TEST_F(StartupLoad, SlotNamesEndWithinTheirFieldsAndDefaultWithoutTheFile) {
  ASSERT_EQ(load_startup_data(), 1);
  EXPECT_EQ(save_slot, -1);
  constexpr auto kEmpty = u8"Пустая строка"_cp866;
  for (const auto& name : save_slot_names) EXPECT_STREQ(name.data(), kEmpty.data());

  start_again();
  std::vector<std::string> names(10, "Slot");
  names[9] = std::string(50, 'x');  // written whole below, with no 0 in its field
  std::vector<uint8_t> file = fixtures::write_save_slot_names(names);
  std::fill(file.begin() + 450, file.end(), 'x');
  replace("ORVELD.SAV", file);
  ASSERT_EQ(load_startup_data(), 1);
  EXPECT_EQ(save_slot, 0);
  EXPECT_STREQ(save_slot_names[0].data(), "Slot");
  EXPECT_EQ(std::string(save_slot_names[9].data()), std::string(49, 'x'));
}

TEST_F(StartupLoad, LightMapsAreReadInFileOrder) {
  fixtures::LightsResContent content;
  content.particle_light[5] = 1;
  content.pile_glow[6] = 2;
  content.terrain_light[18][7] = 3;
  replace("ORVELD/LIGHTS.RES", fixtures::write_lights_res(content));
  ASSERT_EQ(load_startup_data(), 1);
  EXPECT_EQ(particle_light_map[5], 1);
  EXPECT_EQ(pile_glow_map[6], 2);
  EXPECT_EQ(terrain_light_maps[18][7], 3);
}

}  // namespace
}  // namespace orveld
