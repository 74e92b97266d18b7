#include "sample_data/sample_world.h"

#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "common/saturate.h"
#include "data/map_files.h"
#include "data/world_files.h"
#include "economy/item_kinds.h"
#include "economy/item_record.h"
#include "economy/pile_pictures.h"
#include "fixtures/data_file.h"
#include "fixtures/map_file_writer.h"
#include "fixtures/records.h"
#include "fixtures/world_file_writer.h"
#include "sample_data/sample_art.h"
#include "sample_data/sample_quest.h"
#include "world/geometry.h"

namespace orveld::sample_data {

namespace {

// Every map is 40 x 14 tiles: 80 x 28 cells.
constexpr int32_t kTileRowsUsed = 40, kTileColsUsed = 14;
constexpr int32_t kRows = 2 * kTileRowsUsed, kCols = 2 * kTileColsUsed;

constexpr uint8_t kBlocked = 0xFF;

// Cells of the first map: where the party enters, the pack lives and the exit lies.
namespace first_map_cells {
inline constexpr int32_t kEntryRow = 24, kEntryCol = 6;
inline constexpr int32_t kPackRowMin = 40, kPackRowMax = 44, kPackColMin = 5, kPackColMax = 9;
inline constexpr int32_t kExitRowMin = 62, kExitRowMax = 68, kExitColMin = 3, kExitColMax = 9;
}  // namespace first_map_cells

struct Spot {
  int32_t row, col;
};

// The places of the tiles a flame lights, as the offset in pixels of their
// centres from the centre of the tile under the flame: that tile, the four
// beside it across its edges, then the two left and right and the two above
// and below.
constexpr std::array<Pixel, kLightPlaces> kLitPlaces = {
    {{0, 0}, {58, 32}, {-58, 32}, {58, -32}, {-58, -32}, {116, 0}, {-116, 0}, {0, 64}, {0, -64}}};

int32_t light_place(int32_t dx, int32_t dy) {
  for (size_t i = 0; i < kLitPlaces.size(); ++i)
    if (kLitPlaces[i].x == dx && kLitPlaces[i].y == dy) return static_cast<int32_t>(i);
  return -1;
}

// A map under construction: its image, its lights and the counts of its lists.
class MapBuilder {
 public:
  explicit MapBuilder(int32_t ground) : map_(fixtures::make_map_image(kTileRowsUsed, kTileColsUsed)) {
    for (int32_t r = 0; r < kTileRowsUsed; ++r)
      for (int32_t c = 0; c < kTileColsUsed; ++c) tile(r, c).ground = static_cast<uint8_t>(ground + 1);
    // A wall round the edge keeps walkers on the ground that is drawn.
    for (int32_t r = 0; r < kRows; ++r)
      for (int32_t c = 0; c < kCols; ++c)
        if (r < 2 || r >= kRows - 2 || c == 0 || c >= kCols - 1) block(r, c);
  }

  TerrainTile& tile(int32_t r, int32_t c) { return map_->terrain[static_cast<size_t>(r * kTileCols + c)]; }
  void block(int32_t r, int32_t c) { fixtures::set_cell_byte(*map_, r, c, kBlocked); }

  // Ground `ground` over the tiles rows r0..r1, columns c0..c1; water and
  // cave walls block the cells under them.
  void ground(int32_t r0, int32_t c0, int32_t r1, int32_t c1, int32_t ground, bool blocks) {
    for (int32_t r = r0; r <= r1; ++r)
      for (int32_t c = c0; c <= c1; ++c) {
        tile(r, c).ground = static_cast<uint8_t>(ground + 1);
        if (!blocks) continue;
        for (int32_t cr = 2 * r; cr < 2 * r + 2; ++cr)
          for (int32_t cc = 2 * c; cc < 2 * c + 2; ++cc) block(cr, cc);
      }
  }
  void road_along_tile_row(int32_t r) {
    for (int32_t c = 0; c < kTileColsUsed; ++c) tile(r, c).overlay = tiles::kRoad + 1;
  }

  // A decoration standing on a cell (trees and rocks block it).
  void decoration(int32_t picture, Spot at, int32_t width, int32_t height) {
    const Pixel centre = get_cell_centre_pixel({at.row, at.col});
    DecorationRecord& d = map_->decorations[static_cast<size_t>(decorations_++)];
    d = DecorationRecord{};
    d.sprite = picture;
    d.pixel_x = static_cast<int16_t>(centre.x - width / 2);
    d.pixel_y = static_cast<int16_t>(centre.y + 4 - height);
    map_->decorations[static_cast<size_t>(decorations_)].sprite = -1;
    block(at.row, at.col);
  }
  void tree(Spot at) { decoration(tiles::kTree, at, 24, 40); }
  void rock(Spot at) { decoration(tiles::kRock, at, 16, 10); }

  // A map object on a cell, which it blocks; its index.
  int32_t object(int32_t type, Spot at) {
    MapObjectRecord& m = map_->map_objects[static_cast<size_t>(objects_)];
    m = MapObjectRecord{};
    m.type = type;
    m.pixel_x = static_cast<int16_t>(at.col);
    m.pixel_y = static_cast<int16_t>(at.row);
    map_->map_objects[static_cast<size_t>(objects_ + 1)].type = -1;
    block(at.row, at.col);
    return objects_++;
  }

  // The marks of an exit: a signpost and a beacon beside it, and the light
  // of a fire over its ground at night.
  void exit_marks(int32_t signpost, Spot signpost_at, Spot beacon_at, Spot middle) {
    object(signpost, signpost_at);
    object(object_kinds::kBeacon, beacon_at);
    light(middle, kCampfireLight);
  }

  // A light round a flame of `kind`: the tile under it and the eight round
  // it lit at night, each by the terrain light map of its place beside the
  // flame, and the characters on the cells beside it drawn unlit.
  void light(Spot at, LightKind kind) {
    const Cell centre_tile = find_tile_at_pixel(get_cell_centre_pixel({at.row, at.col}));
    const Pixel centre = get_tile_centre_pixel(centre_tile);
    for (int32_t r = centre_tile.row - 2; r <= centre_tile.row + 2; ++r)
      for (int32_t c = centre_tile.col - 1; c <= centre_tile.col + 1; ++c) {
        if (r < 0 || c < 0 || r >= kTileRowsUsed || c >= kTileColsUsed) continue;
        const Pixel p = get_tile_centre_pixel({r, c});
        const int32_t place = light_place(p.x - centre.x, p.y - centre.y);
        if (place >= 0)
          lights_.tile_light[static_cast<size_t>(r * kTileCols + c)] =
              static_cast<uint8_t>(kind * kLightPlaces + place + 1);
      }
    for (int32_t r = at.row - 2; r <= at.row + 2; ++r)
      for (int32_t c = at.col - 1; c <= at.col + 1; ++c)
        lights_.cell_light[static_cast<size_t>(r * kGridCols + c)] = 1;
  }

  void write(const std::filesystem::path& dir, int32_t number) const {
    fixtures::write_data_file(dir, map_file_name(number), fixtures::write_map_file(*map_));
    fixtures::write_data_file(dir, light_file_name(number), fixtures::write_light_file(lights_));
  }

 private:
  std::unique_ptr<fixtures::MapImage> map_;
  fixtures::LightFileImage lights_;
  int32_t decorations_ = 0, objects_ = 0;
};

// The object indexes of the first map's huts, for the village's buildings.
struct FirstMapObjects {
  int32_t huts[2];
};

// Grass with a sandy clearing for the village at the top, a pond in the
// middle, a road across, trees along the sides and the exit at the bottom,
// to which a sandy track leads down from the road.
FirstMapObjects write_first_map(const std::filesystem::path& dir, int32_t number) {
  namespace cells = first_map_cells;
  MapBuilder m(tiles::kGrass);
  m.ground(2, 1, 10, 7, tiles::kSand, false);
  m.ground(14, 9, 18, 11, tiles::kWater, true);
  m.road_along_tile_row(12);
  m.ground(31, 1, 34, 5, tiles::kStone, false);  // the stony ground of the exit
  m.ground(13, 3, 30, 3, tiles::kSand, false);  // the track down to it
  FirstMapObjects objects{};
  objects.huts[0] = m.object(object_kinds::kHut, {11, 4});
  objects.huts[1] = m.object(object_kinds::kHut, {11, 11});
  m.object(object_kinds::kCampfire, {16, 7});
  m.light({16, 7}, kCampfireLight);
  m.object(object_kinds::kTorch, {13, 2});
  m.light({13, 2}, kTorchLight);
  m.object(object_kinds::kTorch, {13, 14});
  m.light({13, 14}, kTorchLight);
  for (int32_t r = 5; r < kRows - 4; r += 9) {
    m.tree({r, 2});
    m.tree({r + 4, 25});
  }
  for (Spot s : {Spot{30, 20}, Spot{46, 16}, Spot{56, 22}, Spot{72, 12}}) m.rock(s);
  for (Spot s : {Spot{44, 24}, Spot{52, 14}, Spot{60, 20}}) m.tree(s);
  static_assert(cells::kExitRowMax < kRows - 2);
  // The beacon and the signpost to the wood flank the track's end like a gate.
  m.exit_marks(object_kinds::kSignpostToWood, {cells::kExitRowMin - 1, cells::kExitColMax},
               {cells::kExitRowMin - 1, cells::kExitColMin + 2}, {65, 6});
  m.write(dir, number);
  return objects;
}

// A wood: grass under many trees, a path of stone from the exit to the
// village in the north to the stony mouth of the cave in the south, marked
// by a torch; a signpost by each exit.
void write_neighbour_map(const std::filesystem::path& dir, int32_t number) {
  MapBuilder m(tiles::kGrass);
  m.ground(2, 6, 37, 7, tiles::kStone, false);
  m.ground(36, 4, 38, 5, tiles::kStone, false);
  for (int32_t r = 6; r < kRows - 6; r += 5)
    for (int32_t c : {3, 7, 10, 18, 21, 25}) m.tree({r + (c % 4), c});
  m.object(object_kinds::kTorch, {70, 10});
  m.light({70, 10}, kTorchLight);
  m.exit_marks(object_kinds::kSignpostToVillage, {5, 17}, {5, 11}, {3, 13});
  // The cave's mouth has the torch for its fire, and its light; its
  // signpost stands by the path, where it is seen from there.
  m.object(object_kinds::kSignpostToCave, {73, 12});
  m.light({75, 10}, kCampfireLight);
  m.write(dir, number);
}

// The cave: a floor of dark ground between walls of stone, lit by torches;
// at its mouth, the way back up to the wood, the grass of the daylight.
void write_cave_map(const std::filesystem::path& dir) {
  MapBuilder m(tiles::kCaveFloor);
  m.ground(0, 0, kTileRowsUsed - 1, 1, tiles::kStone, true);
  m.ground(0, 12, kTileRowsUsed - 1, 13, tiles::kStone, true);
  m.ground(0, 4, 2, 8, tiles::kGrass, false);
  m.exit_marks(object_kinds::kSignpostToWood, {6, 15}, {6, 9}, {3, 12});
  m.ground(16, 2, 20, 6, tiles::kStone, true);
  for (Spot s : {Spot{12, 6}, Spot{30, 18}, Spot{50, 8}, Spot{66, 16}}) {
    m.object(object_kinds::kTorch, s);
    m.light(s, kTorchLight);
  }
  for (Spot s : {Spot{24, 20}, Spot{44, 6}, Spot{58, 18}}) m.rock(s);
  m.write(dir, kCaveMap);
}

// The items of a world, by number.
namespace item_numbers {
inline constexpr uint16_t kBlade = 1, kBow = 2, kArmour = 3, kHelmet = 4, kShield = 5;
inline constexpr uint16_t kLoot = 10;       // 10 to 12: one per beast of the first pack
inline constexpr uint16_t kPileSword = 20;  // lying on the first map
inline constexpr uint16_t kCaveLoot = 21;  // 21 and 22: one per beast of the cave's pack
inline constexpr uint16_t kVictoryChest = 30;
inline constexpr uint16_t kHeroTorch = 31;
inline constexpr uint16_t kHeroBalm = 32;
inline constexpr uint16_t kHeroArrows = 23;
inline constexpr uint16_t kArcherBows = 24;    // 24 and 25: one per archer of the wood
inline constexpr uint16_t kArcherArrows = 26;  // 26 and 27
inline constexpr uint16_t kArmoury = 40;  // 40 to 45: the maces and mail left in the wood
inline constexpr uint16_t kHerbalist = 50;  // 50 to 55: the potions and herbs left in the cave
}  // namespace item_numbers

// The wood's armoury: more than anyone can carry, so taking it opens the
// exchange with the pile. Far south of the wood's entry, out of its view.
inline constexpr int32_t kArmouryRow = 56, kArmouryCol = 14, kArmouryPieces = 6;

// The herbalist's leavings lie a few steps into the cave.
inline constexpr int32_t kHerbalistRow = 14, kHerbalistCol = 12;

constexpr uint8_t kVillagers = 5;  // the first map's village: three who hold posts and two workers
// The party keeps records for the hero and three who may join him.
constexpr uint8_t kPartyRecords = 4;

constexpr uint8_t kTorchKind = 31;
constexpr uint8_t kVictoryChestKind = 50;  // the sorcerer's casket, a special item with a picture of its own

// A new piece of equipment: worn no more than its kind's durability allows.
ItemRecord new_equipment(uint8_t item_class, uint8_t kind) {
  ItemRecord item = fixtures::item_of(item_class, kind);
  item.wear = item.wear_max = static_cast<float>(find_equipment_kind(kind)->quality);
  return item;
}

// A pack of beasts of kind 'A' on `map`, members from character `first`,
// living in the home rectangle and guarding the larger one round it.
void add_pack(fixtures::WorldImage& w, int32_t group, int32_t map, int32_t first, int32_t members, Spot home_min,
              Spot home_max, uint16_t first_loot) {
  GroupRecord& g = w.groups[static_cast<size_t>(group)];
  g = GroupRecord{};
  g.kind = 'A';
  g.map = static_cast<uint8_t>(map);
  g.first_member = static_cast<int16_t>(first);
  g.member_count = g.capacity = g.target_size = static_cast<uint8_t>(members);
  g.home_row_min = static_cast<uint16_t>(home_min.row);
  g.home_row_max = static_cast<uint16_t>(home_max.row);
  g.home_col_min = static_cast<uint16_t>(home_min.col);
  g.home_col_max = static_cast<uint16_t>(home_max.col);
  g.guard_row_min = static_cast<uint16_t>(home_min.row - 8);
  g.guard_row_max = static_cast<uint16_t>(home_max.row + 8);
  g.guard_col_min = static_cast<uint16_t>(home_min.col - 4);
  g.guard_col_max = static_cast<uint16_t>(home_max.col + 4);
  for (int32_t i = 0; i < members; ++i) {
    CharacterRecord& c = w.characters[static_cast<size_t>(first + i)];
    c = fixtures::make_character({.kind = static_cast<uint8_t>(CREATURE | 'A'),
                                  .people = 0,
                                  .group = static_cast<uint8_t>(group),
                                  .agility = 6,
                                  .strength = 6,
                                  .endurance = 4});
    c.palette = kCreaturePalette;
    c.hit_points = 300;
    c.money = 5 + 3 * i;
    c.facing = static_cast<int8_t>(2 + i);
    const auto loot = static_cast<uint16_t>(first_loot + i);
    w.items[loot] = new_equipment(i % 2 == 0 ? ITEM_BLADE : ITEM_HELMET, i % 2 == 0 ? 9 : 52);
    c.backpack[0] = loot;
  }
}

// A band of two archers of the people in the wood, half way to the cave:
// men, not beasts, in a group of the creature kind. When the party comes into
// their guard they take up the bows and arrows they carry and shoot.
void add_archers(fixtures::WorldImage& w, int32_t people, int32_t group, int32_t map, int32_t first) {
  namespace items = item_numbers;
  add_pack(w, group, map, first, 2, {34, 10}, {36, 16}, items::kArcherBows);
  constexpr uint8_t kNames[2] = {65, 67};  // Некрас, Нечай
  for (int32_t i = 0; i < 2; ++i) {
    CharacterRecord& c = w.characters[static_cast<size_t>(first + i)];
    c.kind = CLASS_WARRIOR;
    c.name = kNames[i];
    c.body_set = static_cast<uint8_t>(people);
    c.palette = human_palette(people);
    c.agility = c.agility_base = 20;
    c.endurance = c.endurance_base = 12;
    c.hit_points = 1600;
    c.bow_skill = 50;
    const auto bow = static_cast<uint16_t>(items::kArcherBows + i);
    const auto arrows = static_cast<uint16_t>(items::kArcherArrows + i);
    w.items[bow] = new_equipment(ITEM_BOW, 6);
    w.items[arrows] = fixtures::item_of(ITEM_ARROWS, 30);
    w.items[arrows].count = 20;
    c.backpack[1] = arrows;
  }
}

// The village of the first map: its group of five villagers of the people,
// who start round the campfire (the elder and the merchant then go to their
// posts, the healer stays by the fire) and by the ruined hut, whose two
// workers, holding no post, build it again; and two huts.
void add_village(fixtures::WorldImage& w, int32_t people, int32_t group, int32_t first, const FirstMapObjects& o) {
  const auto map = static_cast<uint8_t>(first_map(people));
  GroupRecord& g = w.groups[static_cast<size_t>(group)];
  g = GroupRecord{};
  g.kind = static_cast<uint8_t>(VILLAGE_GROUP | people);
  g.map = map;
  g.first_member = static_cast<int16_t>(first);
  g.member_count = g.capacity = g.target_size = kVillagers;
  // Home is the sandy clearing, where they stroll when not at their posts.
  g.home_row_min = 8;
  g.home_row_max = 22;
  g.home_col_min = 2;
  g.home_col_max = 12;
  const Spot places[kVillagers] = {{19, 6}, {19, 9}, {14, 8}, {9, 10}, {9, 12}};
  const uint8_t classes[kVillagers] = {CLASS_CHIEF, CLASS_MERCHANT, CLASS_BRAVE, CLASS_BRAVE, CLASS_BRAVE};
  // Their personal names and bynames (rows of the game's name tables), by people.
  struct Name {
    uint8_t name, byname;
  };
  // The elder, the merchant, the healer and the two workers: Ратибор Мудрый,
  // Садко Щедрый, Добрыня Храбрый, Микула, Забава; Гостомысл Старый, Ждан
  // Рыжий, Ослябя Удалой, Томило, Любава; Колыван Бородатый, Купава, Стоян
  // Грозный, Вятко, Млада. The workers go by their names alone: the first
  // becomes the healer's apprentice and may join the party, and a party
  // member's hint, which ends in his four attributes, then keeps to one
  // line of the message bar at 640 x 480.
  constexpr Name kNames[3][kVillagers] = {{{17, 2}, {46, 19}, {19, 1}, {43, 0}, {18, 0}},
                                          {{98, 3}, {47, 10}, {68, 6}, {59, 0}, {15, 0}},
                                          {{116, 12}, {87, 0}, {139, 13}, {92, 0}, {96, 0}}};
  // Towards the fire (east, west, south), and the workers towards the ruin.
  constexpr int8_t kFacingsRound[kVillagers] = {4, 0, 6, 6, 6};
  for (int32_t i = 0; i < kVillagers; ++i) {
    CharacterRecord& c = w.characters[static_cast<size_t>(first + i)];
    c = fixtures::make_character({.kind = classes[i],
                                  .people = static_cast<uint8_t>(people),
                                  .group = static_cast<uint8_t>(group),
                                  .row = static_cast<uint16_t>(places[i].row),
                                  .col = static_cast<uint16_t>(places[i].col),
                                  .agility = 10,
                                  .charisma = 10,
                                  .strength = 10,
                                  .endurance = 10});
    c.dest_row = c.row;
    c.dest_col = c.col;
    const Pixel at = get_cell_centre_pixel({places[i].row, places[i].col});
    c.pixel_x = at.x;
    c.pixel_y = at.y;
    c.palette = villager_palette(people);
    c.name = kNames[people][i].name;
    c.byname = kNames[people][i].byname;
    c.action = ACTION_STAND_UNARMED;
    c.facing = kFacingsRound[i];
    c.orders = ORDER_THINK;
  }
  make_elder(w.characters[static_cast<size_t>(first)]);
  // The merchant knows his trade, the healer his herbs.
  w.characters[static_cast<size_t>(first + 1)].dialogue = kMerchantDialogue;
  w.characters[static_cast<size_t>(first + 1)].trade_skill = 20;
  w.characters[static_cast<size_t>(first + 2)].dialogue = kHealerDialogue;
  w.characters[static_cast<size_t>(first + 2)].healing_skill = 150;
  for (int32_t i = 3; i < kVillagers; ++i) w.characters[static_cast<size_t>(first + i)].dialogue = kWorkerDialogue;
  // Record 1, not 0: a village record is 1205 bytes, so the fields of this
  // one lie at odd addresses, and whatever reads them through a reference or
  // a pointer shows under the sanitizers.
  VillageRecord& v = w.villages[1];
  v = fixtures::unused_village();
  v.map = map;
  v.group = static_cast<uint8_t>(group);
  // The elder's post by the fire, the merchant's at the door of the east
  // hut; the third villager heals where he stands.
  const auto holder = [&](int32_t i) { return static_cast<uint16_t>(first + i); };
  v.roles[ROLE_ELDER] = {.facing = DIR_E, .dialogue = kElderDialogue, .holder = holder(0), .row = 15, .col = 5};
  v.roles[ROLE_MERCHANT] = {.facing = DIR_S, .dialogue = kMerchantDialogue, .holder = holder(1), .row = 13, .col = 11};
  v.roles[ROLE_HEALER] = {.facing = static_cast<uint8_t>(kFacingsRound[2]), .dialogue = kHealerDialogue, .holder = holder(2),
                          .row = static_cast<uint16_t>(places[2].row), .col = static_cast<uint16_t>(places[2].col)};
  // Animal pens (kind 36): their looks are types 0 to 6, the hut at 3. The
  // first stands complete; the second is a ruin that the two villagers
  // without a post start to build again at the first village upkeep, a
  // stage every 180 village steps (6 x 60 / 2).
  for (int32_t b = 0; b < 2; ++b) {
    v.buildings[b].kind = 36;
    v.buildings[b].stage = b == 0 ? BUILDING_COMPLETE : BUILDING_RUIN;
    v.buildings[b].map_object = static_cast<uint16_t>(o.huts[b]);
    v.buildings[b].timer = 0;
  }
}

void write_world(const std::filesystem::path& dir, int32_t people, const FirstMapObjects& objects) {
  namespace cells = first_map_cells;
  const auto first = static_cast<uint8_t>(first_map(people)), neighbour = static_cast<uint8_t>(neighbour_map(people));
  auto w = fixtures::make_minimal_world(static_cast<uint8_t>(people), first, cells::kEntryRow, cells::kEntryCol);
  w->groups[0].home_row_max = 4;  // entry facing
  w->groups[0].capacity = kPartyRecords;
  CharacterRecord& hero = w->characters[0];
  hero.palette = human_palette(people);
  // Weapons sheathed: a new player's first right click on a villager talks.
  hero.flags = 0;
  hero.weapon_slot = 2;
  hero.money = 50;
  namespace items = item_numbers;
  const std::pair<uint16_t, ItemRecord> worn[] = {
      {items::kBow, new_equipment(ITEM_BOW, 6)},         {items::kBlade, new_equipment(ITEM_BLADE, 0)},
      {items::kArmour, new_equipment(ITEM_BODY_ARMOUR, 34)}, {items::kHelmet, new_equipment(ITEM_HELMET, 41)},
      {items::kShield, new_equipment(ITEM_SHIELD, 37)}};
  for (const auto& [number, item] : worn) {
    w->items[number] = item;
    hero.equipment[item.item_class] = number;
  }
  // Arrows for the bow, which the hero takes up with key 3.
  w->items[items::kHeroArrows] = fixtures::item_of(ITEM_ARROWS, 30);
  w->items[items::kHeroArrows].count = 30;
  hero.quiver = items::kHeroArrows;
  // A torch in the pack: used from the strip, it makes the map's piles glow.
  w->items[items::kHeroTorch] = fixtures::item_of(ITEM_SPECIAL, kTorchKind);
  hero.backpack[0] = items::kHeroTorch;
  // And a balm to drink, from the strip too.
  w->items[items::kHeroBalm] = fixtures::item_of(ITEM_ALCHEMY, POTION_BALM);
  w->items[items::kHeroBalm].potency = 2.5f;
  hero.backpack[1] = items::kHeroBalm;
  constexpr int32_t kPack = kPartyRecords, kVillage = kPack + 3, kCavePack = kVillage + kVillagers;
  add_pack(*w, 1, first, kPack, 3, {cells::kPackRowMin, cells::kPackColMin},
           {cells::kPackRowMax, cells::kPackColMax}, items::kLoot);
  add_village(*w, people, 2, kVillage, objects);
  add_pack(*w, 3, kCaveMap, kCavePack, 2, {40, 8}, {46, 14}, items::kCaveLoot);
  add_archers(*w, people, 4, neighbour, kCavePack + 2);
  // Stored pile 0 is the victory pile, whose taking ends the game with the
  // victory clip: a sorcerer's casket at the far end of the cave, past its
  // pack. Then a sword on the road and a little gold by the pond.
  w->items[items::kVictoryChest] = fixtures::item_of(ITEM_SPECIAL, kVictoryChestKind);
  w->stored_piles[0] = fixtures::stored_pile(kCaveMap, 72, 14, items::kVictoryChest);
  w->stored_piles[0].picture = static_cast<uint16_t>(find_special_item_kind(kVictoryChestKind)->ground_picture);
  w->items[items::kPileSword] = new_equipment(ITEM_BLADE, 1);
  w->stored_piles[1] = fixtures::stored_pile(first, 32, 8, items::kPileSword);
  w->stored_piles[1].picture = static_cast<uint16_t>(find_equipment_kind(1)->ground_picture);
  w->stored_piles[2] = fixtures::stored_pile(first, 36, 18, 0);
  w->stored_piles[2].gold = 25;
  w->stored_piles[2].picture = IMAGE_PILE_HEAP;
  w->stored_piles[3] = fixtures::stored_pile(neighbour, kArmouryRow, kArmouryCol, 0);
  for (int32_t i = 0; i < kArmouryPieces; ++i) {
    const auto number = static_cast<uint16_t>(items::kArmoury + i);
    w->items[number] = i % 3 == 2 ? new_equipment(ITEM_BODY_ARMOUR, 36) : new_equipment(ITEM_AXE, 5);
    w->stored_piles[3].items[i] = number;
  }
  w->stored_piles[3].picture = IMAGE_PILE_HEAP;
  // A herbalist's leavings just inside the cave: a jar with a sting, a nut
  // and a root to brew in it, a balm to drink and oil for burning arrows.
  struct Leaving {
    uint8_t kind;
    float potency;
  };
  constexpr Leaving kLeavings[] = {{POTION_EMPTY_JAR, 0.0f}, {POTION_STING, 0.0f}, {POTION_NUT, 0.0f},
                                   {POTION_ROOT, 0.0f},      {POTION_BALM, 2.5f},  {POTION_OIL, 10.0f}};
  w->stored_piles[4] = fixtures::stored_pile(kCaveMap, kHerbalistRow, kHerbalistCol, 0);
  for (size_t i = 0; i < std::size(kLeavings); ++i) {
    const auto number = static_cast<uint16_t>(items::kHerbalist + i);
    w->items[number] = fixtures::item_of(ITEM_ALCHEMY, kLeavings[i].kind);
    w->items[number].potency = kLeavings[i].potency;
    w->stored_piles[4].items[i] = number;
  }
  w->stored_piles[4].picture = IMAGE_PILE_HEAP;
  // The first map's exit leads south into the wood, whose north edge leads
  // back; the wood's south leads down into the cave and back up again.
  w->exit_zones[0] = fixtures::exit_zone(first, neighbour, cells::kExitRowMin, cells::kExitColMin, cells::kExitRowMax,
                                         cells::kExitColMax, 8, 13);
  w->exit_zones[1] = fixtures::exit_zone(neighbour, first, 2, 10, 4, 16, 66, 13);
  w->exit_zones[2] = fixtures::exit_zone(neighbour, kCaveMap, 74, 8, 77, 12, 8, 12);
  w->exit_zones[3] = fixtures::exit_zone(kCaveMap, neighbour, 2, 8, 4, 16, 68, 13);
  for (int32_t z = 0; z < 4; ++z) w->exit_zones[static_cast<size_t>(z)].entry_facing = z % 2 == 0 ? 4 : 0;
  fixtures::write_data_file(dir, world_file_name(static_cast<uint8_t>(people)), fixtures::write_world_file(*w));
}

}  // namespace

std::vector<std::vector<uint8_t>> terrain_light_maps() {
  // The light level falls off with the distance from the flame (the middle
  // of its tile), the height counting double as the ground is seen aslant.
  struct Flame {
    double peak, reach;
  };
  const Flame flames[] = {{31.0, 170.0}, {24.0, 120.0}};
  constexpr int32_t kWidth = 114, kHeight = 64;
  std::vector<std::vector<uint8_t>> maps;
  for (const Flame& f : flames)
    for (const Pixel& place : kLitPlaces) {
      std::vector<uint8_t> map(kWidth * kHeight, 0);
      for (int32_t y = 0; y < kHeight; ++y)
        for (int32_t x = 0; x < kWidth; ++x) {
          const double dx = x + place.x - kWidth / 2, dy = 2.0 * (y + place.y - kHeight / 2);
          const double level = f.peak * (1.0 - std::sqrt(dx * dx + dy * dy) / f.reach);
          map[static_cast<size_t>(y * kWidth + x)] = level > 0 ? static_cast<uint8_t>(truncate_to_int(level)) : 0;
        }
      maps.push_back(std::move(map));
    }
  return maps;
}

void write_sample_world(const std::filesystem::path& dir) {
  write_cave_map(dir);
  for (int32_t people = 0; people < 3; ++people) {
    const FirstMapObjects objects = write_first_map(dir, first_map(people));
    write_neighbour_map(dir, neighbour_map(people));
    write_world(dir, people, objects);
  }
}

}  // namespace orveld::sample_data
