#include "sample_data/sample_art.h"

#include <algorithm>
#include <array>
#include <set>
#include <span>
#include <type_traits>

#include "common/cp866.h"
#include "common/rle_sprite.h"
#include "economy/item_kinds.h"
#include "economy/pile_pictures.h"
#include "fixtures/animation_set_writer.h"
#include "fixtures/canvas.h"
#include "fixtures/interface_art.h"
#include "fixtures/item_art.h"
#include "fixtures/kit_art.h"
#include "fixtures/objects_res_writer.h"
#include "fixtures/rle_sprite_writer.h"
#include "fixtures/scene_cast.h"
#include "fixtures/scene_kit.h"
#include "fixtures/screen_picture_writer.h"
#include "fixtures/world_scenarios.h"
#include "graphics/flame_pictures.h"
#include "graphics/ground_passes.h"
#include "graphics/interface_images.h"
#include "graphics/palette_bank.h"
#include "sample_data/sample_waymarks.h"
#include "world/character_record.h"
#include "world/missile_record.h"

namespace orveld::sample_data {

namespace {

namespace art = fixtures::kit_art;
namespace colours = fixtures::scene_colours;

// Palette numbers of the world's pictures. The tiles take the palettes that
// the night light can recolour: 11 to 18.
constexpr int32_t kFirstTilePalette = 11;       // + tile row
constexpr std::array<int32_t, 3> kHeroPalettes = {74, 33, 39};  // by body set, as hero creation gives them
constexpr int32_t kFirstVillagerPalette = 40;   // + body set
constexpr int32_t kFirstObjectPalette = 100;    // + object type
// The equipment sets draw through the four palettes the game gives them; set
// s uses index kFirstEquipmentIndex + s in each.
constexpr std::array<int32_t, 4> kEquipmentPalettes = {2, 3, 4, 5};
constexpr int32_t kFirstEquipmentIndex = 16;
// Markers and arrows draw through the interface art's palette, from this
// index on (the side panel's and the items' colours lie below it).
constexpr uint8_t kFirstMarkerIndex = 100;
constexpr uint16_t kVillagerTunic = 0x0208;  // green 16, blue 8

void set_colours(std::vector<uint16_t>& bank, int32_t palette, int32_t first_index, std::span<const uint16_t> c) {
  for (size_t i = 0; i < c.size(); ++i)
    bank[static_cast<size_t>(palette * kPaletteColours + first_index) + i] = c[i];
}

// The look of each equipment set: the worn slot (axe, bow, blade, body
// armour, helmet, shield) whose picture it shows, and whether it is the look
// held in the hand, after the kinds that name the sets.
struct EquipmentLook {
  int32_t slot;
  bool held;
};
constexpr std::array<EquipmentLook, kEquipmentAnimSets> kEquipmentLooks = {{
    {0, false}, {0, true}, {1, false}, {1, true}, {2, false}, {2, true}, {5, false}, {5, true},
    {3, false}, {4, false}, {4, false}, {4, false}, {4, false}, {4, false}, {4, false}, {4, false},
    {4, false}, {3, false}, {5, false}, {5, true}, {5, false}, {5, true}, {5, false}, {5, true},
}};

uint16_t look_colour(int32_t set) {
  const std::array<uint16_t, art::kWornSlots> worn = {colours::kAxe,    colours::kBow,    colours::kBlade,
                                                       colours::kArmour, colours::kHelmet, colours::kShield};
  return worn[static_cast<size_t>(kEquipmentLooks[static_cast<size_t>(set)].slot)];
}

}  // namespace

int32_t human_palette(int32_t body_set) { return kHeroPalettes[static_cast<size_t>(body_set)] * kPaletteBytes; }
int32_t villager_palette(int32_t body_set) { return (kFirstVillagerPalette + body_set) * kPaletteBytes; }

void add_world_palettes(std::vector<uint16_t>& bank) {
  // Each ground with a rim of a darker shade of it.
  const std::array<std::array<uint16_t, 2>, 7> tile_colours = {{{colours::kGrass, 0x0140},
                                                                {colours::kSand, 0x4A26},
                                                                {colours::kWater, 0x00F2},
                                                                {colours::kStone, 0x2529},
                                                                {colours::kRoad, 0},
                                                                {colours::kCanopy, colours::kTrunk},
                                                                {colours::kRock, 0}}};
  for (size_t t = 0; t < tile_colours.size(); ++t)
    set_colours(bank, kFirstTilePalette + static_cast<int32_t>(t), 1, tile_colours[t]);
  const std::array<uint16_t, 2> cave = {0x1084, 0x0421};  // grey 4 with a rim of grey 1
  set_colours(bank, kFirstTilePalette + tiles::kCaveFloor, 1, cave);
  for (int32_t body = 0; body < kBodyAnimSets; ++body) {
    const std::array<uint16_t, 2> hero = {colours::kSkin[body], colours::kTunic};
    const std::array<uint16_t, 2> villager = {colours::kSkin[body], kVillagerTunic};
    set_colours(bank, kHeroPalettes[static_cast<size_t>(body)], 1, hero);
    set_colours(bank, kFirstVillagerPalette + body, 1, villager);
  }
  const std::array<uint16_t, 1> creature = {colours::kCreature};
  set_colours(bank, kCreaturePalette / kPaletteBytes, 1, creature);
  std::array<uint16_t, kEquipmentAnimSets> looks;
  for (int32_t set = 0; set < kEquipmentAnimSets; ++set) looks[static_cast<size_t>(set)] = look_colour(set);
  for (int32_t p : kEquipmentPalettes) set_colours(bank, p, kFirstEquipmentIndex, looks);
  // The village's building by stage: walls, roof, timber, stones, and the
  // cord of the plot or the patches of the old hut; it darkens with age.
  constexpr uint16_t kTimber = fixtures::rgb(17, 10, 4), kFooting = fixtures::rgb(14, 14, 13);
  const std::array<uint16_t, 5> going_up = {colours::kHutWall, colours::kHutRoof, kTimber, kFooting,
                                            fixtures::rgb(28, 26, 18)};
  const std::array<std::array<uint16_t, 5>, object_kinds::kObjectTypes> objects = {{
      going_up,
      going_up,
      going_up,
      going_up,
      {fixtures::rgb(19, 19, 17), fixtures::rgb(16, 3, 1), 0, 0, fixtures::rgb(13, 9, 4)},
      {fixtures::rgb(14, 14, 12), fixtures::rgb(12, 3, 2), 0, 0, fixtures::rgb(9, 6, 3)},
      {colours::kHutWall},
      {colours::kStoneRing},
      {colours::kTorchPost},
      signpost_colours(),
      signpost_colours(),
      signpost_colours(),
      beacon_colours(),
  }};
  static_assert(object_kinds::kCampfire == 7 && object_kinds::kTorch == 8 && object_kinds::kSignpostToWood == 9 &&
                object_kinds::kBeacon == 12);
  for (size_t t = 0; t < objects.size(); ++t)
    set_colours(bank, kFirstObjectPalette + static_cast<int32_t>(t), 1, objects[t]);
  fixtures::write_interface_art_palette(bank.data(), PIXEL_FORMAT_555);  // as the file holds it
  const std::array<uint16_t, 4> marks = {colours::kMarkerHigh, colours::kMarkerMid, colours::kMarkerLow,
                                         colours::kArrow};
  set_colours(bank, fixtures::kInterfaceArtPalette, kFirstMarkerIndex, marks);
}

namespace {

// A ground tile that leaves no gap between its neighbours: a diamond whose
// rows reach a little past the true edge (row y of the upper half half as
// wide as 58 (y + 1) / 32, rounded up), index 1 inside and 2 on a thin rim.
std::vector<uint8_t> covering_ground_tile() {
  constexpr int32_t w = art::kGroundWidth, h = art::kGroundHeight, centre = w / 2;
  std::vector<uint8_t> p(w * h, 0);
  for (int32_t y = 0; y < h; ++y) {
    const int32_t steps = y < h / 2 ? y + 1 : h - y;
    const int32_t half = std::min(centre, (58 * steps + 31) / 32);
    for (int32_t x = centre - half; x < centre + half; ++x) {
      const bool rim = x < centre - half + 2 || x >= centre + half - 2;
      p[static_cast<size_t>(y * w + x)] = rim ? 2 : 1;
    }
  }
  return p;
}

}  // namespace

TileArt tile_art() {
  TileArt t;
  struct Picture {
    int32_t w, h;
    std::vector<uint8_t> pixels;
  };
  const std::vector<uint8_t> ground = covering_ground_tile();
  const Picture pictures[] = {
      {art::kGroundWidth, art::kGroundHeight, ground}, {art::kGroundWidth, art::kGroundHeight, ground},
      {art::kGroundWidth, art::kGroundHeight, ground}, {art::kGroundWidth, art::kGroundHeight, ground},
      {art::kGroundWidth, art::kGroundHeight, art::road_pixels()},
      {art::kTreeWidth, art::kTreeHeight, art::tree_pixels()},
      {art::kRockWidth, art::kRockHeight, art::rock_pixels()},
      {art::kGroundWidth, art::kGroundHeight, ground},
  };
  t.table.assign(512, ImageRef{0, kFirstTilePalette * kPaletteBytes});  // unused rows show grass
  int32_t row = 0;
  for (const Picture& p : pictures) {
    const std::vector<uint8_t> sprite = fixtures::encode_rle8_sprite(p.w, p.h, p.pixels, 0);
    t.table[static_cast<size_t>(row)] = {static_cast<int32_t>(t.pack.size()),
                                         (kFirstTilePalette + row) * kPaletteBytes};
    t.pack.insert(t.pack.end(), sprite.begin(), sprite.end());
    ++row;
  }
  return t;
}

namespace {

// One picture of a set, with its shadow (empty: none).
struct SetImage {
  std::vector<uint8_t> picture;
  std::vector<uint8_t> shadow;
};

// Facings towards the west (west, north-west, south-west) show the pictures
// turned left for right.
bool faces_west(int32_t facing) { return facing == 0 || facing == 1 || facing == 7; }

constexpr bool walking(int32_t action) { return action == ACTION_WALK || action == ACTION_WALK_UNARMED; }

// The kit's frame counts with walks of 12 frames, one a world step, over
// which the figure crosses its cell as its selection marker glides under it.
template <size_t N>
constexpr std::array<uint8_t, N> with_long_walks(std::array<uint8_t, N> counts) {
  for (size_t a = 0; a < N; ++a)
    if (walking(static_cast<int32_t>(a))) counts[a] = 12;
  return counts;
}
constexpr auto kHumanFrames = with_long_walks(fixtures::kHumanFrames);
constexpr auto kCreatureFrames = with_long_walks(fixtures::kCreatureFrames);

// How far a walker has come from the cell it set out from at a frame of
// its walk (row 1 of a creature set is its walk too): the selection
// marker's own step, so that figure and marker go together.
Point walk_step(int32_t row, int32_t facing, int32_t frame) {
  CharacterRecord c{};
  c.action = static_cast<uint8_t>(row);
  c.facing = static_cast<int8_t>(facing);
  c.frame = static_cast<uint8_t>(frame);
  return selection_marker_step(c);
}

SpritePlacement moved(SpritePlacement p, Point step) {
  return {static_cast<int16_t>(p.shadow_dx + step.x), static_cast<int16_t>(p.shadow_dy + step.y),
          static_cast<int16_t>(p.sprite_dx + step.x), static_cast<int16_t>(p.sprite_dy + step.y)};
}

// A set whose every facing of action a has frame_counts[a] frames, frame f
// showing image image_of(a, f, frame_counts[a]) (or its mirror image, facing
// west), every picture placed at `placement` from the figure's position,
// moved along the walk when `walks` (a body's, whose worn equipment the
// attachments carry with it, or the beast's); `data` receives the sprite data.
template <typename Set, typename ImageOf>
Set art_set(std::span<const uint8_t> frame_counts, const std::vector<SetImage>& images, ImageOf image_of,
            SpritePlacement placement, bool walks, std::vector<uint8_t>& data) {
  Set set{};
  for (auto& d : set.descriptors) d = {-1, 0};
  std::vector<SetImage> all = images;
  for (const SetImage& i : images)
    all.push_back({fixtures::mirror_rle_sprite(i.picture, 1),
                   i.shadow.empty() ? std::vector<uint8_t>{} : fixtures::mirror_rle_sprite(i.shadow, 0)});
  for (size_t i = 0; i < all.size(); ++i) {
    const int32_t sprite = static_cast<int32_t>(data.size());
    data.insert(data.end(), all[i].picture.begin(), all[i].picture.end());
    const int32_t shadow = all[i].shadow.empty() ? -1 : static_cast<int32_t>(data.size());
    data.insert(data.end(), all[i].shadow.begin(), all[i].shadow.end());
    set.descriptors[i] = {shadow, sprite};
  }
  constexpr int32_t kRows = static_cast<int32_t>(std::extent_v<decltype(Set::frame_table)>);
  for (int32_t a = 0; a < kRows; ++a)
    for (int32_t f = 0; f < kFacings; ++f) {
      auto& row = set.frame_table[a][f];
      row.frame_count = a < static_cast<int32_t>(frame_counts.size()) ? frame_counts[a] : 1;
      const int32_t side = faces_west(f) ? static_cast<int32_t>(images.size()) : 0;
      for (int32_t n = 0; n < row.frame_count; ++n) {
        row.image[n] = static_cast<int16_t>(side + image_of(a, n, row.frame_count));
        const Point step = walks ? walk_step(a, f, n) : Point{};
        set.placements[a][f][n] = moved(placement, step);
        if constexpr (std::is_same_v<Set, HumanAnimationSet>)
          set.attachments[a][f][n] = {static_cast<int16_t>(step.x), static_cast<int16_t>(step.y)};
      }
    }
  return set;
}

bool dying(int32_t action) { return action == ACTION_DIE || action == ACTION_DIE_UNARMED; }

// Bodies: standing (0), striding on every other frame of a walk (1), and
// fallen after the first frame of a death (2).
int32_t body_image(int32_t action, int32_t frame, int32_t) {
  if (dying(action)) return frame == 0 ? 0 : 2;
  return walking(action) && frame % 2 == 1 ? 1 : 0;
}

// Equipment: its look (0), and nothing (1) on the fallen.
int32_t look_image(int32_t action, int32_t frame, int32_t) { return dying(action) && frame > 0 ? 1 : 0; }

constexpr SpritePlacement kCreaturePlacement{-20, -20, -16, -20};

}  // namespace

std::vector<std::vector<uint8_t>> human_set_entries() {
  std::vector<std::vector<uint8_t>> entries;
  const std::vector<SetImage> bodies = {{art::body_picture(), art::figure_shadow()},
                                        {art::striding_body_picture(), art::figure_shadow()},
                                        {art::fallen_body_picture(), {}}};
  for (int32_t body = 0; body < kBodyAnimSets; ++body) {
    std::vector<uint8_t> data;
    const auto set =
        art_set<HumanAnimationSet>(kHumanFrames, bodies, body_image, art::kFigurePlacement, true, data);
    entries.push_back(fixtures::write_animation_set_entry(set, data));
  }
  for (int32_t s = 0; s < kEquipmentAnimSets; ++s) {
    const EquipmentLook look = kEquipmentLooks[static_cast<size_t>(s)];
    const auto index = static_cast<uint8_t>(kFirstEquipmentIndex + s);
    const std::vector<SetImage> images = {
        {look.held ? art::held_picture(look.slot, index) : art::slung_picture(look.slot, index), {}},
        {fixtures::make_blank_sprite(1, 1), {}}};
    std::vector<uint8_t> data;
    const auto set =
        art_set<HumanAnimationSet>(kHumanFrames, images, look_image, art::kFigurePlacement, false, data);
    entries.push_back(fixtures::write_animation_set_entry(set, data));
  }
  return entries;
}

std::vector<std::vector<uint8_t>> objects_res_entries() {
  std::vector<std::vector<uint8_t>> entries;
  const std::vector<SetImage> beasts = {{art::creature_picture(), art::creature_shadow()},
                                        {art::fallen_creature_picture(), {}}};
  const auto beast_image = [](int32_t action, int32_t frame, int32_t) { return dying(action) && frame > 0 ? 1 : 0; };
  std::vector<uint8_t> data;
  const auto beast =
      art_set<CreatureAnimationSet>(kCreatureFrames, beasts, beast_image, kCreaturePlacement, true, data);
  // Every creature set shows the beast: the world's creatures name set 0.
  for (int32_t s = 0; s < kCreatureAnimSets; ++s) entries.push_back(fixtures::write_animation_set_entry(beast, data));
  // Types 0 to 6 are the looks of the village's buildings (animal pens,
  // whose stage s shows type s): going up (0 to 2), complete (3), ageing
  // (4, 5) and fallen in (6); the campfire and the torch come after them,
  // then the signposts to the wood, the village and the cave, and the beacon.
  static constexpr auto kWood = u8"ЛЕС"_cp866;
  static constexpr auto kVillage = u8"ДЕРЕВНЯ"_cp866;
  static constexpr auto kCave = u8"ПЕЩЕРА"_cp866;
  const art::ObjectArt objects[] = {art::hut_going_up_art(0),
                                    art::hut_going_up_art(1),
                                    art::hut_going_up_art(2),
                                    art::hut_art(),
                                    art::ageing_hut_art(1),
                                    art::ageing_hut_art(2),
                                    art::ruined_hut_art(),
                                    art::campfire_art(),
                                    art::torch_art(),
                                    signpost_art(cp866_view(kWood)),
                                    signpost_art(cp866_view(kVillage)),
                                    signpost_art(cp866_view(kCave)),
                                    beacon_art()};
  static_assert(std::size(objects) == object_kinds::kObjectTypes);
  int32_t type = 0;
  for (const art::ObjectArt& o : objects) {
    ObjectType t{};
    t.frames = 1;
    t.default_palette = (kFirstObjectPalette + type) * kPaletteBytes;
    // The picture stands on its cell, whose centre lies at (58, 16) from
    // the object's position: its bottom middle a little below the centre.
    const RleSprite sprite(o.picture.data());
    const auto dx = static_cast<int16_t>(58 - sprite.width() / 2), dy = static_cast<int16_t>(20 - sprite.height());
    t.frame_images[0] = {o.shadow.empty() ? kNoShadow : static_cast<int32_t>(o.picture.size()), 0};
    t.frame_placements[0] = {dx, dy, dx, dy};
    t.parts = static_cast<int32_t>(o.flames.size());
    for (size_t i = 0; i < o.flames.size(); ++i)
      t.part_list[i] = {o.flames[i].flame_range, static_cast<int16_t>(o.flames[i].dx + dx),
                        static_cast<int16_t>(o.flames[i].dy + dy)};
    std::vector<uint8_t> sprites = o.picture;
    sprites.insert(sprites.end(), o.shadow.begin(), o.shadow.end());
    entries.push_back(fixtures::write_object_type_entry(t, sprites));
    ++type;
  }
  return entries;
}

std::vector<std::vector<uint8_t>> flame_pictures() {
  std::vector<std::vector<uint8_t>> pictures;
  for (int32_t i = 0; i < kFlameSpriteCount; ++i) pictures.push_back(art::flame_picture(colours::flame(i)));
  return pictures;
}

std::vector<uint8_t> interface_file(int32_t layout) {
  fixtures::InterfaceFileBuilder file;
  const int32_t palette = fixtures::kInterfaceArtPalette * kPaletteBytes;
  std::set<int32_t> used;
  for (const fixtures::InterfaceArtPicture& p : fixtures::interface_art_pictures(layout)) {
    file.set_slot(p.slot, file.add_picture(p.sprite), palette);
    used.insert(p.slot);
  }
  // The world's pictures in the slots the side panel leaves free.
  const auto add = [&](int32_t slot, const std::vector<uint8_t>& picture) {
    if (slot >= 0 && slot < kInterfaceImageCount && used.insert(slot).second) file.set_slot(slot, file.add_picture(picture), palette);
  };
  const int32_t markers[] = {IMAGE_SELECTION_MARKER_HIGH, IMAGE_SELECTION_MARKER_MID, IMAGE_SELECTION_MARKER_LOW};
  for (uint8_t i = 0; i < 3; ++i) add(markers[i], art::marker_picture(static_cast<uint8_t>(kFirstMarkerIndex + i)));
  // Two pictures per facing, one for even and one for odd world steps.
  for (int32_t slot = IMAGE_MISSILE; slot < IMAGE_MISSILE + 2 * kFacings; ++slot)
    add(slot, art::flying_arrow_picture(kFirstMarkerIndex + 3, (slot - IMAGE_MISSILE) / 2));
  add(IMAGE_PILE_HEAP, fixtures::item_picture(fixtures::ItemLook::HEAP, fixtures::kGroundPictureSize));
  // A pile of one thing shows what it is.
  const auto add_ground_picture = [&](int32_t slot) {
    add(slot, fixtures::item_picture(fixtures::ground_picture_look(slot), fixtures::kGroundPictureSize));
  };
  for (const EquipmentKind& k : equipment_kinds) add_ground_picture(k.ground_picture);
  for (std::span<const PlainItemKind> kinds : {std::span<const PlainItemKind>(jewel_kinds),
                                               std::span<const PlainItemKind>(potion_kinds),
                                               std::span<const PlainItemKind>(special_item_kinds)})
    for (const PlainItemKind& k : kinds) add_ground_picture(k.ground_picture);
  return file.bytes();
}

}  // namespace orveld::sample_data
