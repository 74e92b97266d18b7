#include "graphics/object_scene.h"

#include <cstring>

#include "graphics/blitter_state.h"
#include "graphics/interface_images.h"
#include "graphics/palette_bank.h"
#include "fixtures/records.h"
#include "services/game_memory.h"
#include "services/options.h"
#include "world/animation_set.h"
#include "world/character_animation.h"
#include "world/missiles.h"
#include "world/sprite_sets.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld::test {

namespace {

// Every row shows image 0 for one frame; the picture lies at the data's
// start, the shadow right behind it.
template <typename Set>
void show_one_picture(Set& set, std::vector<uint8_t>& data, std::vector<uint8_t> picture,
                      const std::vector<uint8_t>& shadow) {
  set = Set{};
  for (auto& action : set.frame_table)
    for (auto& row : action) row.frame_count = 1;
  const auto sprite_bytes = static_cast<int32_t>(picture.size());
  set.descriptors[0] = {shadow.empty() ? -1 : sprite_bytes, 0};
  data = std::move(picture);
  data.insert(data.end(), shadow.begin(), shadow.end());
}

}  // namespace

void ObjectScene::SetUp() {
  GameTest::SetUp();
  apply_screen_layout(kScreenLayouts[0]);
  set_surface_pitch(screen_width);
  scroll_x = scroll_y = 0;
  current_map = 1;
  option_shadows = 0;
  frame.assign(static_cast<size_t>(screen_width) * screen_height, kSceneBlank);
  ASSERT_GT(allocate_game_memory(1 << 20, 1 << 20), 0);
}

int32_t ObjectScene::palette_with(int32_t number, uint16_t colour) {
  palette_bank[static_cast<size_t>(number) * kPaletteColours + 1] = colour;
  return number * kPaletteBytes;
}

std::vector<uint8_t> ObjectScene::solid_mask(int32_t w, int32_t h) {
  const std::vector<uint8_t> opaque(static_cast<size_t>(w * h), 1);
  return fixtures::encode_rle_sprite(w, h, opaque, {}, 0);
}

void ObjectScene::give_creature_set(int32_t set, std::vector<uint8_t> picture, std::vector<uint8_t> shadow) {
  show_one_picture(creature_anim_sets[set], creature_data_[set], std::move(picture), shadow);
  creature_anim_sprites[set] = creature_data_[set];
  sprite_set_refs[set] = 1;
}

void ObjectScene::give_body_set(int32_t people, std::vector<uint8_t> picture, std::vector<uint8_t> shadow) {
  show_one_picture(body_anim_sets[people], body_data_[people], std::move(picture), shadow);
  body_anim_sprites[people] = body_data_[people];
}

void ObjectScene::give_equipment_set(int32_t set, std::vector<uint8_t> picture, int32_t palette,
                                     std::vector<uint8_t> shadow) {
  show_one_picture(equipment_anim_sets[set], equipment_data_[set], std::move(picture), shadow);
  equipment_anim_sets[set].palette = palette;
  equipment_anim_sprites[set] = equipment_data_[set];
}

CharacterRecord& ObjectScene::place_character(int32_t index, int32_t group, uint8_t kind, uint8_t set,
                                              int32_t palette, int32_t x, int32_t y) {
  CharacterRecord& c = characters[index];
  c = fixtures::make_character({.kind = kind, .people = set, .group = static_cast<uint8_t>(group)});
  c.palette = palette;
  c.pixel_x = x;
  c.pixel_y = y;
  GroupRecord& g = groups[group];
  if (g.kind == GROUP_UNUSED) {
    g.kind = CREATURE_GROUP;
    g.map = static_cast<uint8_t>(current_map);
    g.first_member = static_cast<int16_t>(index);
    g.member_count = 0;
  }
  g.member_count = static_cast<uint8_t>(index - g.first_member + 1);
  update_character_sprite(index);
  return c;
}

void ObjectScene::give_object_type(int32_t type, std::vector<uint8_t> picture, std::vector<uint8_t> shadow) {
  ObjectType& t = object_types[type];
  t = ObjectType{};
  t.frames = 1;
  t.frame_images[0] = {shadow.empty() ? kNoShadow : static_cast<int32_t>(picture.size()), 0};
  picture.insert(picture.end(), shadow.begin(), shadow.end());
  t.pool_block = allocate_pool_block(static_cast<int32_t>(picture.size()));
  ASSERT_NE(t.pool_block, kNoPoolBlock);
  std::memcpy(pool_blocks[t.pool_block].address, picture.data(), picture.size());
  sprite_set_refs[type + kCreatureSetEntries] = 1;
}

MapObjectRecord& ObjectScene::place_object(int32_t type, int32_t palette, int32_t x, int32_t y, uint8_t flags) {
  MapObjectRecord& m = map_objects[map_object_count++];
  m = MapObjectRecord{};
  m.type = type;
  m.palette = palette;
  m.pixel_x = static_cast<int16_t>(x);
  m.pixel_y = static_cast<int16_t>(y);
  m.flags = flags;
  return m;
}

void ObjectScene::give_interface_picture(int32_t slot, const std::vector<uint8_t>& picture) {
  // The block is set up once per test; later pictures go behind the first.
  if (interface_data_.empty()) interface_data_.reserve(1 << 16);
  interface_images[slot] = {static_cast<int32_t>(interface_data_.size()), 0};
  interface_slot_kinds[slot] = InterfaceSlotKind::paletted;
  interface_data_.insert(interface_data_.end(), picture.begin(), picture.end());
  interface_pictures = interface_data_.data();
}

MissileRecord& ObjectScene::place_missile(float x, float y, int32_t slot, int8_t bane) {
  MissileRecord& m = missiles[missile_count++];
  m = MissileRecord{};
  m.x = x;
  m.y = y;
  m.picture = static_cast<uint8_t>(slot);
  m.bane = bane;
  return m;
}

}  // namespace orveld::test
