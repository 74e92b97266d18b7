// The message bar's description of an item, byte for byte, by class.

#include "interface/item_descriptions.h"

#include <gtest/gtest.h>

#include <string>

#include "common/cp866.h"
#include "economy/economy_tables.h"
#include "economy/item_kinds.h"
#include "fixtures/records.h"
#include "graphics/display_device.h"
#include "graphics/draw_queues.h"
#include "graphics/fonts.h"
#include "interface/message_line.h"
#include "test_support.h"
#include "world/view.h"

namespace orveld {
namespace {

// The text starts with other content, and no expected string contains it, which shows that
// describe_item replaces the text rather than appending to it.
std::string describe(const ItemRecord& item) {
  AssembledText text;
  text.append("old text");
  return std::string(describe_item(text, item).view());
}

template <size_t N>
std::string cp(const std::array<char, N>& text) {
  return std::string(cp866_view(text));
}

// An item of classes 0 to 5 with its wear and durability.
ItemRecord worn(uint8_t item_class, uint8_t kind, float wear, float wear_max,
                const fixtures::ItemOptions& options = {}) {
  // The description shows wear as whole numbers, e.g. 21.9 of 22.7 appears as 21/22, and the sword
  // case shows 0.4 as 1.
  ItemRecord item = fixtures::item_of(item_class, kind, options);
  item.wear = wear;
  item.wear_max = wear_max;
  return item;
}

ItemRecord arrows(uint8_t kind, int32_t count, const fixtures::ItemOptions& options = {}) {
  // The quiver line shows the count and a weight that grows with it, e.g. 25 arrows shown as 1.50,
  // or 0.06 each.
  ItemRecord item = fixtures::item_of(ITEM_ARROWS, kind, options);
  item.count = count;
  return item;
}

ItemRecord potion(uint8_t kind, float potency) {
  // Concentration is printed with two decimals in a width of five: 7.5 becomes " 7.50", 2.125
  // becomes "2.13", and 123.456 becomes "123.46".
  ItemRecord item = fixtures::item_of(ITEM_ALCHEMY, kind);
  item.potency = potency;
  return item;
}

// what labels a failing case, and shown is the exact expected byte string, empty when nothing is
// described.
struct Case {
  const char* what;
  ItemRecord item;
  std::string shown;
};

void expect_descriptions(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(describe(c.item), c.shown) << c.what;
}

constexpr uint16_t kHidden = ITEM_UNIDENTIFIED;

// The axe and blade share one weapon line, the bow has its own, and every other class gets the
// generic item line. Property and bane stay hidden, but arrows still show their count, 12.
TEST(ItemDescriptionsTest, UnidentifiedItemsShowOnlyWhatTheyAre) {
  const std::string weapon = cp(u8"Неведомое оружие"_cp866);
  const std::string item = cp(u8"Неведомый предмет"_cp866);
  expect_descriptions({
      {"axe", worn(ITEM_AXE, 3, 6, 6, {.magic_property = 13, .flags = kHidden}), weapon},
      {"blade", worn(ITEM_BLADE, 2, 85, 85, {.flags = kHidden}), weapon},
      {"bow", worn(ITEM_BOW, 6, 16, 16, {.flags = kHidden}), cp(u8"Неведомый лук"_cp866)},
      {"body armour", worn(ITEM_BODY_ARMOUR, 36, 64, 64, {.flags = kHidden}), item},
      {"helmet", worn(ITEM_HELMET, 55, 48, 48, {.flags = kHidden}), item},
      {"shield", worn(ITEM_SHIELD, 61, 48, 48, {.flags = kHidden}), item},
      {"necklace", fixtures::item_of(ITEM_NECKLACE, 2, {.magic_property = 54, .flags = kHidden}),
       item},
      {"bracelet", fixtures::item_of(ITEM_BRACELET, 4, {.flags = kHidden}), item},
      {"ring", fixtures::item_of(ITEM_RING, 7, {.flags = kHidden}), item},
      {"special item", fixtures::item_of(ITEM_SPECIAL, 11, {.flags = kHidden}), item},
      {"arrows", arrows(32, 12, {.bane = 0, .flags = kHidden}),
       cp(u8"Колчан стрел: 12 неведомые стрелы"_cp866)},
  });
}

// The cases cover wear shown as whole numbers, a bane combined with a property, armour whose
// property both sets and adds a stat with two requirement clauses, a cursed minus, and
// whole-kilogram weight.
TEST(ItemDescriptionsTest, WeaponsAndArmour) {
  expect_descriptions({
      {"a sword worn to 0.4 shows 1", worn(ITEM_BLADE, 2, 0.4f, 50),
       cp(u8"Меч, убойная сила 332, износ 1/50, вес 0.90, требует:  Сил:83"_cp866)},
      {"wear is truncated", worn(ITEM_BLADE, 9, 21.9f, 22.7f),
       cp(u8"Кинжал, убойная сила 84, износ 21/22, вес 0.30, требует:  Сил:21"_cp866)},
      {"an axe with a bane and a property",
       worn(ITEM_AXE, 3, 6, 6, {.magic_property = 13, .bane = 2}),
       cp(u8"Топор, убойная сила 108, износ 6/6, вес 0.50, на муравьев Сил+3, "
          u8"требует:  Вын:21"_cp866)},
      {"a bow never shows poison", worn(ITEM_BOW, 6, 16, 16),
       cp(u8"Короткий лук, убойная сила 64, износ 16/16, вес 0.40, требует:  Лов:15"_cp866)},
      {"body armour with a property that sets and adds",
       worn(ITEM_BODY_ARMOUR, 36, 63.9f, 64, {.magic_property = 60}),
       cp(u8"Кольчуга, броня: 128, износ 63/64, вес 7.70 Лов=100 Вын-20, требует:  Хар:35, "
          u8"требует:  Вын:65"_cp866)},
      {"a helmet with a cursed property", worn(ITEM_HELMET, 55, 48, 48, {.magic_property = 2}),
       cp(u8"Шлем датский, броня: 64, износ 48/48, вес 1.50 Удр-4, требует:  Лов:70"_cp866)},
      {"a shield with a bane", worn(ITEM_SHIELD, 37, 14, 14, {.bane = 8}),
       cp(u8"Щит малый, броня: 28, износ 14/14, вес 3.20, на скелетов, требует:  Сил:23"_cp866)},
      {"the heroic armour weighs whole kilograms", worn(ITEM_BODY_ARMOUR, 67, 110, 110),
       cp(u8"Богатырские доспехи, броня: 200, износ 110/110, вес 5.00, требует:  Вын:95"_cp866)},
  });
}

// Poison appears after the weight only on blades and axes (arrows are covered below). The bow and
// helmet carry poison but the word never appears for them.
TEST(ItemDescriptionsTest, PoisonShowsOnBladesAxesAndArrowsOnly) {
  ItemRecord blade = worn(ITEM_BLADE, 18, 16, 16);
  blade.poison = 7;
  EXPECT_EQ(
      describe(blade),
      cp(u8"Нож, убойная сила 60, износ 16/16, вес 0.20, отравление: 7, требует:  Сил:3"_cp866));
  ItemRecord axe = worn(ITEM_AXE, 21, 5, 5, {.bane = 13});
  axe.poison = 2;
  EXPECT_EQ(describe(axe), cp(u8"Дубина, убойная сила 80, износ 5/5, вес 1.20, отравление: 2, на "
                              u8"лешего, требует:  Вын:10"_cp866));
  ItemRecord bow = worn(ITEM_BOW, 6, 16, 16);
  bow.poison = 7;
  ItemRecord helmet = worn(ITEM_HELMET, 41, 6, 6);
  helmet.poison = 3;
  EXPECT_EQ(describe(bow).find(cp(u8"отравление"_cp866)), std::string::npos);
  EXPECT_EQ(describe(helmet).find(cp(u8"отравление"_cp866)), std::string::npos);
}

// Property rows read from the table give signed additions, set values and requirements. A row
// number past the table, 74 here, shows nothing rather than failing.
TEST(ItemDescriptionsTest, MagicSigns) {
  // Row 16: strength add 5; row 62: three values set; row 63: added values
  // of both signs, the negative one with its own minus.
  expect_descriptions({
      {"add 5", fixtures::item_of(ITEM_RING, 6, {.magic_property = 16}),
       cp(u8"Кольцо, вес 0.01 Сил+5"_cp866)},
      {"set", fixtures::item_of(ITEM_RING, 6, {.magic_property = 62}),
       cp(u8"Кольцо, вес 0.01 Лов=30 Сил=30 Вын=40, требует:  Вын:25"_cp866)},
      {"add both ways", fixtures::item_of(ITEM_BRACELET, 3, {.magic_property = 63}),
       cp(u8"Браслет, вес 0.05 Лов+10 Хар-10 Сил+10, требует:  Хар:40"_cp866)},
      {"charisma code 1 and hit chance",
       fixtures::item_of(ITEM_NECKLACE, 0, {.magic_property = 58}),
       cp(u8"Ожерелье, вес 0.20 Вер+20, требует:  Хар:30"_cp866)},
      {"health", fixtures::item_of(ITEM_NECKLACE, 1, {.magic_property = 53}),
       cp(u8"Ожерелье, вес 0.20 Здр+80, требует:  Здр:90"_cp866)},
      {"a jewel without magic", fixtures::item_of(ITEM_NECKLACE, 2),
       cp(u8"Ожерелье, вес 0.30"_cp866)},
      {"a property row past the table shows none",
       fixtures::item_of(ITEM_RING, 8, {.magic_property = 74}), cp(u8"Кольцо, вес 0.02"_cp866)},
  });
}

// Special items show only name and weight: a negative weight keeps its minus, a zero weight prints
// 0.00, and a property is ignored.
TEST(ItemDescriptionsTest, SpecialItemsShowNameAndWeight) {
  expect_descriptions({
      {"a letter", fixtures::item_of(ITEM_SPECIAL, 28), cp(u8"Берестяная грамота, вес 0.30"_cp866)},
      {"a weight below nothing", fixtures::item_of(ITEM_SPECIAL, 11),
       cp(u8"Сын Луны, вес -10.00"_cp866)},
      {"no weight", fixtures::item_of(ITEM_SPECIAL, 32), cp(u8"Неразменный пятак, вес 0.00"_cp866)},
      {"a property is never shown", fixtures::item_of(ITEM_SPECIAL, 51, {.magic_property = 16}),
       cp(u8"Камень, вес 20.00"_cp866)},
  });
}

TEST(ItemDescriptionsTest, Arrows) {
  // Bane 0 on arrows reads as incendiary, which is printed after the poison value.
  ItemRecord poisoned = arrows(30, 3, {.bane = 0});
  poisoned.poison = 4;
  expect_descriptions({
      {"a quiver weighs its arrows", arrows(32, 25),
       cp(u8"Колчан стрел: 25 шт. Железные стрелы, убойная сила 3, вес 1.50"_cp866)},
      {"poison and an incendiary bane", poisoned,
       cp(u8"Колчан стрел: 3 шт. Кремниевые стрелы, убойная сила 1, вес 0.09, отравление: 4, "
          u8"зажигательные"_cp866)},
      {"a bane against a kind", arrows(33, 1, {.bane = 1}),
       cp(u8"Колчан стрел: 1 шт. Cеребряные стрелы, убойная сила 4, вес 0.06, на оборотня"_cp866)},
      {"a property is not shown", arrows(31, 100, {.magic_property = 16}),
       cp(u8"Колчан стрел: 100 шт. Медные стрелы, убойная сила 2, вес 4.00"_cp866)},
  });
}

// Oil and living water are flagged as too weak below 10, and the elixir below 6. The unidentified
// flag does not hide a potion's name or concentration.
TEST(ItemDescriptionsTest, PotionsAndTheirConcentration) {
  ItemRecord hidden = potion(5, 7.5f);
  hidden.flags = ITEM_UNIDENTIFIED;
  expect_descriptions({
      {"an ingredient has a price of its own", potion(1, 3), cp(u8"Земляной орех, вес 1.00"_cp866)},
      {"the unknown mixture is priced 0", potion(4, 3), cp(u8"Непонятная смесь, вес 0.50"_cp866)},
      {"a balm", potion(5, 7.5f), cp(u8"Лечебный бальзам, концентрация  7.50, вес 0.50"_cp866)},
      {"the flag is not consulted", hidden,
       cp(u8"Лечебный бальзам, концентрация  7.50, вес 0.50"_cp866)},
      {"oil below 10", potion(POTION_OIL, 9.99f),
       cp(u8"Масло, концентрация  9.99, недостаточная концентрация, вес 0.50"_cp866)},
      {"oil at 10", potion(POTION_OIL, 10), cp(u8"Масло, концентрация 10.00, вес 0.50"_cp866)},
      {"living water below 10", potion(POTION_LIVING_WATER, 2.125f),
       cp(u8"Живая Вода, концентрация  2.13, недостаточная концентрация, вес 0.50"_cp866)},
      {"living water", potion(POTION_LIVING_WATER, 12.25f),
       cp(u8"Живая Вода, концентрация 12.25, вес 0.50"_cp866)},
      {"the elixir below 6", potion(POTION_WISDOM_ELIXIR, 5.5f),
       cp(u8"Элексир Мудрости, концентрация  5.50, недостаточная концентрация, вес 0.50"_cp866)},
      {"the elixir at 6", potion(POTION_WISDOM_ELIXIR, 6),
       cp(u8"Элексир Мудрости, концентрация  6.00, вес 0.50"_cp866)},
      {"a strong poison", potion(6, 123.456f), cp(u8"Яд, концентрация 123.46, вес 0.50"_cp866)},
  });
}

// Classes without a description, and kinds past their tables, give an empty text instead of a
// partial line.
TEST(ItemDescriptionsTest, NothingToDescribeGivesAnEmptyText) {
  expect_descriptions({
      {"class 10", fixtures::item_of(ITEM_CLASS_10, 0), ""},
      {"a free record", fixtures::item_of(ITEM_FREE, 3), ""},
      {"class 13", fixtures::item_of(13, 3), ""},
      {"an axe of a kind past the table", worn(ITEM_AXE, 70, 5, 5), ""},
      {"a ring of a kind past the table", fixtures::item_of(ITEM_RING, 9), ""},
      {"arrows of a kind past the table", arrows(200, 5), ""},
      {"a potion of a kind past the table", potion(14, 5), ""},
  });
  EXPECT_EQ(describe(arrows(200, 5, {.flags = kHidden})),
            cp(u8"Колчан стрел: 5 неведомые стрелы"_cp866))
      << "unidentified arrows need no kind row";
}

// The display mode is set to 640x480 and the draw queues are cleared so each test counts only its
// own commands.
class DrawItemDescriptionTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_EQ(set_display_mode(DISPLAY_MODE_640X480), 1);
    clear_draw_queues();
  }
};

TEST_F(DrawItemDescriptionTest, ALongDescriptionWrapsWithinTheBar) {
  items[40] = worn(ITEM_BODY_ARMOUR, 35, 45, 45, {.magic_property = 61, .bane = 12});
  draw_item_description(40);
  // The bar's clear timer is set to 12 whether or not the item has a description.
  EXPECT_EQ(message_clear_ticks, 12);
  ASSERT_EQ(draw_queue_a_count, 1) << "the bar backdrop";
  const DrawCommand& backdrop = draw_queue_a[0];
  EXPECT_EQ((std::array<int32_t, 6>{backdrop.x, backdrop.y, backdrop.clip_left, backdrop.clip_top,
                                    backdrop.clip_right, backdrop.clip_bottom}),
            (std::array<int32_t, 6>{0, 0, 122, 449, 639, 479}));

  const std::string expected = describe(items[40]);
  // Each wrapped line must measure less than the view's width minus 15 in the small font.
  const int32_t width = view_right - view_left - 15;
  ASSERT_GE(draw_queue_c_count, 2) << "the description is wider than the bar";
  std::string joined;
  for (int i = 0; i < draw_queue_c_count; ++i) {
    const DrawCommand& line = draw_queue_c[i];
    EXPECT_EQ((std::array<int32_t, 4>{line.x, line.y, line.clip_left, line.clip_top}),
              (std::array<int32_t, 4>{122, 449 + 15 * i, 122, 449 + 15 * i}));
    EXPECT_EQ(line.palette, &font_small);
    EXPECT_LT(measure_text(font_small, draw_texts[i].data()), width) << i;
    joined += draw_texts[i].data();
  }
  // The joined lines equal describe's output, so wrapping neither drops nor adds bytes.
  EXPECT_EQ(joined, expected);
}

TEST_F(DrawItemDescriptionTest, AnItemNumberPastTheTableDescribesItemZero) {
  items[0] = fixtures::item_of(ITEM_SPECIAL, 24);
  // kItemCount is one past the last record, so the description falls back to item 0, the shovel
  // set above.
  draw_item_description(kItemCount);
  ASSERT_EQ(draw_queue_c_count, 1);
  EXPECT_EQ(std::string(draw_texts[0].data()), cp(u8"Лопата, вес 1.00"_cp866));
}

TEST_F(DrawItemDescriptionTest, AnItemWithoutADescriptionClearsTheBar) {
  items[5] = fixtures::item_of(ITEM_CLASS_10, 0);
  draw_item_description(5);
  EXPECT_EQ(message_clear_ticks, 12);
  // The backdrop is still queued, which clears the bar, but no text line is drawn.
  EXPECT_EQ(draw_queue_a_count, 1);
  EXPECT_EQ(draw_queue_c_count, 0);
}

}  // namespace
}  // namespace orveld
