// The sample's items can be told apart at a glance: in the inventory strip
// every class of item has an icon of its own, and every kind within it too
// where the kind tables give it a slot of its own, and on the ground every
// pile of one thing shows what it is, apart from the heap of gold.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/rle_sprite.h"
#include "data/screen_pictures.h"
#include "economy/economy_tables.h"
#include "economy/item_kinds.h"
#include "economy/items.h"
#include "economy/pile_pictures.h"
#include "fixtures/records.h"
#include "fixtures/settings_file_writer.h"
#include "graphics/interface_images.h"
#include "interface/item_icons.h"
#include "sample_data/sample_data_set.h"
#include "shell/entry_point.h"
#include "shell/shell_fixture.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// The bytes of the picture in an interface slot (empty for none).
std::vector<uint8_t> picture_in(int32_t slot) {
  const InterfaceImage image = interface_image(slot);
  if (image.sprite == nullptr || image.palette == nullptr) return {};
  const RleSprite sprite(image.sprite);
  size_t length = kRleHeaderBytes + 2 * static_cast<size_t>(sprite.height());
  for (int32_t r = 0; r < sprite.height(); ++r) length += static_cast<size_t>(sprite.row_length(r));
  return {image.sprite, image.sprite + length};
}

struct ClassCase {
  const char* name;
  uint8_t item_class, kind;
};
constexpr ClassCase kClasses[] = {
    {"blade", ITEM_BLADE, 0},       {"axe", ITEM_AXE, 3},       {"bow", ITEM_BOW, 6},
    {"arrows", ITEM_ARROWS, 30},    {"armour", ITEM_BODY_ARMOUR, 34}, {"helmet", ITEM_HELMET, 41},
    {"shield", ITEM_SHIELD, 37},    {"necklace", ITEM_NECKLACE, 0},   {"bracelet", ITEM_BRACELET, 3},
    {"ring", ITEM_RING, 6},         {"potion", ITEM_ALCHEMY, 5},      {"special item", ITEM_SPECIAL, 0},
};

// Every two pictures of the map differ, and none is missing.
void expect_pairwise_different(const std::map<std::string, int32_t>& slots) {
  for (auto a = slots.begin(); a != slots.end(); ++a) {
    const std::vector<uint8_t> first = picture_in(a->second);
    EXPECT_FALSE(first.empty()) << a->first << " has no picture in slot " << a->second;
    for (auto b = std::next(a); b != slots.end(); ++b)
      EXPECT_NE(first, picture_in(b->second)) << a->first << " and " << b->first << " look the same";
  }
}

using SampleItemPictures = test::ShellTest;

TEST_F(SampleItemPictures, EachClassHasAnIconOfItsOwnAndAPictureOnTheGround) {
  sample_data::write_sample_data_set(dir.path());
  ASSERT_TRUE(start_up(platform::SW_SHOWNORMAL));
  ASSERT_EQ(load_interface_images(), 1);  // the game's pictures, in place of the menu's
  std::map<std::string, int32_t> icons, ground;
  for (const ClassCase& c : kClasses) {
    items[1] = fixtures::item_of(c.item_class, c.kind);
    icons[c.name] = get_item_icon(items[1]);
    // Potions and special items lie in the heap of several things, by
    // their kinds' pictures; gold's heap stands for them.
    if (c.item_class == ITEM_ALCHEMY || c.item_class == ITEM_SPECIAL) continue;
    GroundPileRecord pile{};
    pile.items[0] = 1;
    ground[c.name] = get_pile_image(pile);
  }
  GroundPileRecord gold{};
  gold.gold = 10;
  ground["gold"] = get_pile_image(gold);
  expect_pairwise_different(icons);
  expect_pairwise_different(ground);
}

// Every kind row of the four tables by its icon slot; kinds that share a
// slot in the tables (the maps and scrolls, the seers' orbs, the chain mails)
// share their picture in any data set.
std::map<std::string, int32_t> icon_slots_of_every_kind() {
  std::map<std::string, int32_t> slots;
  const auto add = [&](const char* table_name, KindTable table, size_t rows) {
    for (size_t row = 0; row < rows; ++row) {
      const int32_t slot = find_kind_row(table, static_cast<int>(row)).icon();
      const std::string name = std::string(table_name) + " " + std::to_string(row);
      bool shared = false;
      for (const auto& [other, other_slot] : slots) shared = shared || other_slot == slot;
      if (!shared) slots[name] = slot;
    }
  };
  add("equipment", KindTable::EQUIPMENT, equipment_kinds.size());
  add("jewel", KindTable::JEWELS, jewel_kinds.size());
  add("potion", KindTable::POTIONS, potion_kinds.size());
  add("special item", KindTable::SPECIAL_ITEMS, special_item_kinds.size());
  return slots;
}

class SampleKindPictures : public test::ShellTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(SampleKindPictures, EveryKindWithASlotOfItsOwnHasAnIconUnlikeAnyOther) {
  sample_data::write_sample_data_set(dir.path());
  dir.write("ORVELD.CFG", fixtures::write_settings_cfg({.display_mode = GetParam()}));
  ASSERT_TRUE(start_up(platform::SW_SHOWNORMAL));
  ASSERT_EQ(load_interface_images(), 1);
  const std::map<std::string, int32_t> slots = icon_slots_of_every_kind();
  // Some 110 kinds with slots of their own: fewer would mean the tables
  // were not walked.
  ASSERT_GT(slots.size(), 100u);
  expect_pairwise_different(slots);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, SampleKindPictures, ::testing::Values(0x111, 0x114));

TEST_F(SampleItemPictures, TheHerbsAndTheStingLieOnTheGroundEachInAPictureOfItsOwn) {
  sample_data::write_sample_data_set(dir.path());
  ASSERT_TRUE(start_up(platform::SW_SHOWNORMAL));
  ASSERT_EQ(load_interface_images(), 1);
  std::map<std::string, int32_t> ground;
  for (const auto& [name, kind] : {std::pair{"sting", POTION_STING}, {"nut", POTION_NUT}, {"root", POTION_ROOT}}) {
    items[1] = fixtures::item_of(ITEM_ALCHEMY, kind);
    GroundPileRecord pile{};
    pile.items[0] = 1;
    ground[name] = get_pile_image(pile);
  }
  expect_pairwise_different(ground);
}

}  // namespace
}  // namespace orveld
