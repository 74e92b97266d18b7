/*
 * Builds well-formed byte images of each game file format from the fixture writers, one function
 * per format, each returning a whole file. The functions share no state, so every call builds its
 * file afresh from fixed values. Where a format holds records, the builder fills a handful of
 * entries with varied values and leaves the rest as the fixture kit makes them, so that readers
 * meet several record kinds without the file growing large.
 */
#include "fuzz_seeds/fuzz_bases.h"

#include <map>

#include "data/screen_pictures.h"
#include "fixtures/animation_set_writer.h"
#include "fixtures/flames_file_writer.h"
#include "fixtures/graph_res_writer.h"
#include "fixtures/lights_res_writer.h"
#include "fixtures/map_file_writer.h"
#include "fixtures/objects_res_writer.h"
#include "fixtures/quest_builder.h"
#include "fixtures/records.h"
#include "fixtures/new_game_data_set.h"
#include "fixtures/rle_sprite_writer.h"
#include "fixtures/save_file_writer.h"
#include "fixtures/screen_picture_writer.h"
#include "fixtures/sounds_res_writer.h"
#include "fixtures/world_file_writer.h"

namespace orveld::fuzz {

std::vector<uint8_t> animation_set_entry_base(bool creature) {
  // Ten frame counts, one per action; the human and creature sets are built from the same counts.
  const uint8_t counts[] = {4, 8, 3, 5, 10, 6, 4, 8, 3, 5};
  return creature ? fixtures::write_animation_set_entry(fixtures::make_creature_animation_set(counts),
                                                        fixtures::make_creature_animation_sprites())
                  : fixtures::write_animation_set_entry(fixtures::make_human_animation_set(counts),
                                                        fixtures::make_human_animation_sprites());
}

std::vector<uint8_t> flames_file_base() {
  return fixtures::write_flames_file(fixtures::numbered_flame_pictures());
}

std::vector<uint8_t> graph_res_base() {
  return fixtures::write_graph_res(fixtures::minimal_graph_res_content());
}

// A lights resource with no entries at all.
std::vector<uint8_t> lights_res_base() { return fixtures::write_lights_res({}); }

std::vector<uint8_t> objects_res_base() {
  const uint8_t counts[] = {2, 3, 1, 4, 2, 2};
  // Entries 0 and 1 are creature animation sets; padding to 30 puts the three object types at
  // entries 30, 31 and 32.
  std::vector<std::vector<uint8_t>> entries;
  for (int i = 0; i < 2; ++i)
    entries.push_back(fixtures::write_animation_set_entry(fixtures::make_creature_animation_set(counts),
                                                          fixtures::make_creature_animation_sprites()));
  while (entries.size() < 30) entries.push_back({});  // empty entries: skipped
  for (int t = 1; t <= 3; ++t)
    entries.push_back(fixtures::write_object_type_entry(fixtures::make_object_type(t),
                                                        fixtures::make_object_type_sprites(t)));
  return fixtures::write_objects_res(entries);
}

std::vector<uint8_t> quest_file_base() {
  using namespace fixtures;
  QuestBuilder q;
  q.flag(1, u8"Первая запись.");
  q.flag(2, u8"Вторая запись.", true);
  // Three branches, each a list of terms and a target node: "second" on flag 1 or script 56, "end
  // node" on flag 2 clear, and "first" with no terms.
  q.switch_node("root", {{{flag_set(1), or_script_holds(56)}, "second"}, {{flag_clear(2)}, "end node"}, {{}, "first"}});
  // Lines: a plain one, an empty one whose actions set flag 3 and call script 275, and one shown
  // only on flag 3. Answers: one leading on and setting flag 1, an empty one ending under script
  // 220, and a plain ending.
  q.text_node("first", {{u8"Здравствуй!"}, {u8"", {}, {set_flag(3), call_script(275)}}, {u8"Тайна.", {flag_set(3)}}},
              {{u8"Дальше.", "second", {}, {set_flag(1)}}, {u8"", kEnd, {script_holds(220)}}, {u8"Прощай.", kEnd}});
  // Answers that stay on this node, go back to root clearing flags 1 and 2, and end.
  q.text_node("second", {{u8"Второе слово, 10 - раз."}},
              {{u8"Назад.", kStay}, {u8"Сброс.", "root", {}, {clear_flag(1), clear_flag(2)}}, {u8"Конец.", kEnd}});
  // A node with one line and no answers.
  q.text_node("end node", {{u8"Уходи."}}, {});
  for (int32_t dialogue : {0, 1, 254}) q.root(dialogue, "root");
  return q.file();
}

std::vector<uint8_t> sounds_res_base() {
  std::map<int32_t, std::vector<uint8_t>> clips;
  // Ids span low, middle and high numbers; the first argument cycles with the id, e.g. id 55 gives
  // 40 + 55 % 7 = 46 and id 999 gives 45.
  for (int32_t id : {0, 1, 2, 55, 56, 57, 256, 999}) clips[id] = fixtures::make_tone_clip(40 + id % 7, 440);
  return fixtures::write_sounds_res(clips);
}

std::vector<uint8_t> world_file_base() {
  return fixtures::write_world_file(*fixtures::make_minimal_world(1, 4, 100, 50));
}

std::vector<uint8_t> map_file_base() {
  auto map = fixtures::make_map_image(40, 20);
  // Every 37th cell gets 0xFF when its index is a multiple of 5, else the index masked with 0xF0;
  // cell 37 gets 32, cell 74 gets 64, cell 185 gets 0xFF.
  for (int32_t i = 0; i < kCellCount; i += 37) map->cells[i] = static_cast<uint8_t>(i % 5 == 0 ? 0xFF : i & 0xF0);
  // Five decorations across one row of pixels, x = 0, 100, 200, 300, 400 at y = 64.
  for (int16_t d = 0; d < 5; ++d)
    map->decorations[d] = {.sprite = 0, .palette = 0, .unused = {}, .pixel_x = int16_t(100 * d), .pixel_y = 64};
  map->decorations[5].sprite = -1;
  // Six map objects whose types cycle 0, 1, 2, 0, 1, 2, at pixels (3, 10) to (8, 15).
  for (int16_t m = 0; m < 6; ++m)
    map->map_objects[m] = {.type = m % 3, .palette = 0, .part_frames = {}, .countdown = 0,
                           .pixel_x = int16_t(3 + m), .pixel_y = int16_t(10 + m), .flags = 0, .frame = 0};
  map->map_objects[6].type = -1;
  return fixtures::write_map_file(*map);
}

std::vector<uint8_t> save_file_base() {
  constexpr uint8_t kPeople = 1, kMap = fixtures::first_map_of(kPeople);
  auto save = fixtures::make_save_image(
      *fixtures::make_minimal_world(kPeople, kMap, fixtures::kNewGameEntryRow, fixtures::kNewGameEntryCol));
  // The hero moves to (120, 60) and character 1 stands beside it at (121, 61), which is why group
  // 0 counts two members.
  save->world_step_counter = 777;
  save->characters[0].row = 120;
  save->characters[0].col = 60;
  save->characters[1] = fixtures::make_character({.kind = CLASS_BRAVE, .people = kPeople, .row = 121, .col = 61});
  save->groups[0].member_count = 2;
  // Group 2 is a pack of two creatures, characters 10 and 11 at row 40, columns 20 and 21.
  GroupRecord& pack = save->groups[2];
  pack.kind = CREATURE_GROUP | 'D';
  pack.map = kMap;
  pack.first_member = 10;
  pack.member_count = 2;
  pack.mode = 3;
  for (int16_t i = 0; i < 2; ++i)
    save->characters[10 + i] = fixtures::make_character(
        {.kind = CREATURE | 'D', .people = 3, .group = 2, .row = 40, .col = static_cast<uint16_t>(20 + i)});
  // The one pile lies at (130, 70) and names item 5, which is filled in next; pile_count must
  // agree with the single pile.
  save->ground_piles[0] = fixtures::stored_pile(kMap, 130, 70, 5);
  save->items[5] = fixtures::item_of(1, 2);
  save->pile_count = 1;
  save->quest_flags[3].state = 1;
  save->visited_maps[kMap - 1] = 1;
  return fixtures::write_save_file(*save);
}

std::vector<uint8_t> map_world_file_base() {
  constexpr uint8_t kMap = 4;
  auto world = fixtures::make_minimal_world(1, kMap, 100, 50);
  struct Band {
    uint8_t kind;
    int16_t first;
    uint8_t members;
    uint16_t row, col;
  };
  const Band bands[] = {{'D', 10, 3, 40, 20}, {'D', 20, 2, 60, 30}, {VILLAGE_GROUP | 1, 30, 3, 80, 40}};
  for (uint8_t g = 1; g <= 3; ++g) {
    const Band& b = bands[g - 1];
    GroupRecord& group = world->groups[g];
    group.kind = b.kind;
    group.map = kMap;
    group.first_member = b.first;
    group.member_count = b.members;
    // Each group is two short of its target size and three of its capacity.
    group.target_size = static_cast<uint8_t>(b.members + 2);
    group.capacity = static_cast<uint8_t>(b.members + 3);
    group.reinforcement_credit = -4000;
    // A home box six rows and three columns either side of the band's position: the first band at
    // (40, 20) gets rows 34 to 46, columns 17 to 23.
    group.home_row_min = static_cast<uint16_t>(b.row - 6);
    group.home_row_max = static_cast<uint16_t>(b.row + 6);
    group.home_col_min = static_cast<uint16_t>(b.col - 3);
    group.home_col_max = static_cast<uint16_t>(b.col + 3);
    // Village members are made braves; the creature bands' members take the band's kind.
    const uint8_t kind = (b.kind & VILLAGE_GROUP) ? uint8_t{CLASS_BRAVE} : b.kind;
    for (int16_t i = 0; i < b.members; ++i)
      world->characters[b.first + i] = fixtures::make_character(
          {.kind = kind, .people = 3, .group = g, .row = b.row, .col = static_cast<uint16_t>(b.col + i)});
  }
  // Village 0 belongs to group 3, the village band; each of its eight buildings takes its slot
  // index as kind, stage and map object.
  VillageRecord& village = world->villages[0];
  village.map = kMap;
  village.group = 3;
  village.extra_buildings = 1;
  for (int8_t s = 0; s < 8; ++s) village.buildings[s] = {.kind = s, .stage = s, .map_object = uint16_t(s), .unused = {}, .timer = 0};
  // Four piles on map 4 at rows 20, 22, 24 and 26, column 30.
  for (uint16_t p = 0; p < 4; ++p) world->stored_piles[p] = fixtures::stored_pile(kMap, uint16_t(20 + 2 * p), 30, 1);
  world->exit_zones[0] = fixtures::exit_zone(kMap, 1, 2, 2, 4, 6, 50, 50);
  return fixtures::write_world_file(*world);
}

std::vector<uint8_t> light_file_base() {
  fixtures::LightFileImage lights;
  // Every 101st tile gets a light level of its index modulo 20; every 53rd cell gets 1.
  for (int32_t i = 0; i < kTileCount; i += 101) lights.tile_light[i] = static_cast<uint8_t>(i % 20);
  for (int32_t i = 0; i < kCellCount; i += 53) lights.cell_light[i] = 1;
  return fixtures::write_light_file(lights);
}

std::vector<uint8_t> interface_file_base() {
  fixtures::InterfaceFileBuilder file;
  for (int32_t slot = 0; slot < kInterfaceImageCount; ++slot) {
    // Picture sizes cycle with the slot; the slot's third value is slot % 256 * 512, so slot 3
    // gives 1536 and slot 256 gives 0.
    const int32_t offset = file.add_picture(fixtures::solid_rle8_picture(slot % 7 + 1, slot % 5 + 1, 1));
    file.set_slot(slot, offset, slot % 256 * 512);
  }
  return file.bytes();
}

std::vector<uint8_t> screen_file_base() {
  std::vector<std::vector<uint8_t>> pictures;
  for (int i = 0; i < 15; ++i) pictures.push_back(fixtures::solid_rle16_picture(i + 1, 3, 0x7FFF));
  return fixtures::write_screen_picture_file(pictures);
}

}  // namespace orveld::fuzz
