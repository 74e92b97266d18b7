// The constant kind tables: every row filled, chosen rows with the exact
// bytes of their names, and the layout rules the rows follow.

#include "economy/item_kinds.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "world/character_record.h"

namespace orveld {
namespace {

// Code page 866 bytes written out by hand, independent of the _cp866 literal.
std::string bytes(std::initializer_list<unsigned char> list) {
  // Each listed value becomes one char in order, so the expected names do not depend on how the
  // source file encodes its text.
  return std::string(list.begin(), list.end());
}

// A table declared with more rows than its data has gets zero rows at its
// end (one declared with fewer does not compile), so every row must hold a
// real kind.
TEST(ItemKinds, EveryRowOfEveryTableIsFilled) {
  // A zero-filled row at the end of the equipment table would fail all three checks: an empty
  // name, icon 0 and ground picture 0.
  for (size_t row = 0; row < equipment_kinds.size(); ++row) {
    const EquipmentKind& k = equipment_kinds[row];
    EXPECT_FALSE(name_text(k.name).empty()) << "equipment " << row;
    EXPECT_GT(k.icon, 0) << "equipment " << row;
    EXPECT_GT(k.ground_picture, 0) << "equipment " << row;
  }
  // The jewel, potion and special item tables share PlainItemKind, so one loop over spans checks
  // all three, and the table's name labels each failure.
  const struct {
    const char* name;
    std::span<const PlainItemKind> rows;
  } plain_tables[] = {{"jewel", jewel_kinds}, {"potion", potion_kinds}, {"special item", special_item_kinds}};
  for (const auto& table : plain_tables) {
    for (size_t row = 0; row < table.rows.size(); ++row) {
      const PlainItemKind& k = table.rows[row];
      EXPECT_FALSE(name_text(k.name).empty()) << table.name << " " << row;
      EXPECT_GT(k.icon, 0) << table.name << " " << row;
      EXPECT_GT(k.ground_picture, 0) << table.name << " " << row;
    }
  }
  // Magic properties have no name, so a row counts as filled only when its first effect has a code
  // other than ATTR_NONE.
  for (size_t row = 0; row < magic_properties.size(); ++row)
    EXPECT_NE(magic_properties[row].effects[0].code, ATTR_NONE) << "magic property " << row;
  // Every bane row needs a suffix. Every row except kIncendiaryBane also needs a positive value
  // and a kind letter from MONSTER_GIANT_ANT to MONSTER_WEREWOLF.
  for (size_t row = 0; row < bane_kinds.size(); ++row) {
    EXPECT_FALSE(name_text(bane_kinds[row].suffix).empty()) << "bane " << row;
    // The incendiary row is skipped because BaneRowsAreExact expects both its value and its kind
    // letter to be 0.
    if (row == kIncendiaryBane) continue;
    EXPECT_GT(bane_kinds[row].value, 0) << "bane " << row;
    EXPECT_GE(bane_kinds[row].kind_letter, MONSTER_GIANT_ANT) << "bane " << row;
    EXPECT_LE(bane_kinds[row].kind_letter, MONSTER_WEREWOLF) << "bane " << row;
  }
  // Each table ends with the last kind of its data.
  EXPECT_EQ(name_text(potion_kinds.back().name),
            bytes({0x86, 0xA8, 0xA2, 0xA0, 0xEF, ' ', 0x82, 0xAE, 0xA4, 0xA0}));  // Живая Вода
  // Negative potion prices are valid data; items_test prices such potions by potency, so -15 is
  // not an empty marker.
  EXPECT_EQ(potion_kinds.back().price, -15);
  EXPECT_EQ(potion_kinds.back().icon, 75);
  EXPECT_EQ(special_item_kinds.back().icon, 125);  // Ключ Огня
  EXPECT_EQ(jewel_kinds.back().icon, 129);         // the third ring
  EXPECT_EQ(equipment_kinds.back().equipment_set, 16);
  EXPECT_EQ(magic_properties.back().price_add, 3150);
  EXPECT_EQ(bane_kinds.back().kind_letter, 'P');
}

// Row 0 is checked field by field, so a shift of one column in the table's initialiser shows up
// here.
TEST(ItemKinds, EquipmentRowsAreExact) {
  const EquipmentKind& gladius = equipment_kinds[0];
  EXPECT_EQ(name_text(gladius.name), bytes({0x83, 0xAB, 0xA0, 0xA4, 0xA8, 0xA9}));  // Гладий
  EXPECT_EQ(gladius.value, 112);
  EXPECT_EQ(gladius.quality, 30);
  EXPECT_EQ(gladius.requirement_code, ATTR_STRENGTH);
  EXPECT_EQ(gladius.requirement_min, 28);
  EXPECT_EQ(gladius.range, 1);
  EXPECT_EQ(gladius.price, 80);
  EXPECT_EQ(gladius.weight, 500);
  EXPECT_EQ(gladius.icon, 152);
  EXPECT_EQ(gladius.ground_picture, 166);
  EXPECT_EQ(gladius.equipment_set, 4);

  // The silver arrows are spelled with a Latin C (0x43).
  const EquipmentKind& silver = equipment_kinds[33];
  EXPECT_EQ(name_text(silver.name),
            bytes({' ', 0xE8, 0xE2, '.', ' ', 'C', 0xA5, 0xE0, 0xA5, 0xA1, 0xE0, 0xEF, 0xAD, 0xEB,
                   0xA5, ' ', 0xE1, 0xE2, 0xE0, 0xA5, 0xAB, 0xEB}));  // " шт. Cеребряные стрелы"
  // The arrow rows are the only ones with no requirement (ATTR_NONE, minimum 0), which matches the
  // layout test below.
  EXPECT_EQ(silver.value, 4);
  EXPECT_EQ(silver.requirement_code, ATTR_NONE);
  EXPECT_EQ(silver.requirement_min, 0);
  EXPECT_EQ(silver.price, 20);
  EXPECT_EQ(silver.weight, 60);
  EXPECT_EQ(silver.equipment_set, -1);

  const EquipmentKind& helmet = equipment_kinds[69];  // Богатырский шлем
  // The name is checked by its length and its first raw byte instead of in full.
  EXPECT_EQ(name_text(helmet.name).size(), 16u);
  EXPECT_EQ(static_cast<unsigned char>(helmet.name[0]), 0x81);  // Б
  EXPECT_EQ(helmet.value, 100);
  EXPECT_EQ(helmet.quality, 80);
  EXPECT_EQ(helmet.requirement_code, ATTR_AGILITY);
  EXPECT_EQ(helmet.requirement_min, 95);
  EXPECT_EQ(helmet.price, 1);
  EXPECT_EQ(helmet.weight, 1000);
  EXPECT_EQ(helmet.icon, 61);
  EXPECT_EQ(helmet.ground_picture, 161);
  EXPECT_EQ(helmet.equipment_set, 16);

  EXPECT_EQ(equipment_kinds[47].weight, 10500);  // the heaviest chain mail
  EXPECT_EQ(equipment_kinds[27].requirement_min, 300);  // the heroic blade's odd minimum
}

// Rows follow the layout: weapons in three culture columns of blades, axes
// and bows, the heroic weapons, the arrows, then armour columns of three body
// armours, four shields and four helmets, then the heroic armour.
TEST(ItemKinds, EquipmentRowsFollowTheirLayout) {
  enum Sort { BLADE, AXE, BOW, ARROWS, BODY, SHIELD, HELMET };
  // The row-to-sort mapping has four bands. Rows 0 to 26 form three columns of nine, and row % 9 /
  // 3 gives 0,0,0,1,1,1,2,2,2, so row 13 gives 4 / 3 = 1, an axe. Rows 27 to 29 are the heroic
  // blade, axe and bow. Rows 30 to 33 are arrows.
  auto sort_of = [](int row) {
    if (row < 27) return static_cast<Sort>(row % 9 / 3);
    if (row < 30) return static_cast<Sort>(row - 27);
    if (row < 34) return ARROWS;
    // Rows 67 to 69 count up from BODY, so row 69 is a helmet, which agrees with the helmet that
    // EquipmentRowsAreExact reads at row 69.
    if (row >= 67) return static_cast<Sort>(BODY + row - 67);
    // Rows 34 to 66 form three armour columns of eleven. Row 47 gives (47 - 34) % 11 = 2, body
    // armour, and row 41 gives 7, a helmet, as in the fixtures' leather cap.
    const int r = (row - 34) % 11;
    return r < 3 ? BODY : r < 7 ? SHIELD : HELMET;
  };
  // The codes are indexed by Sort: blades strength, axes endurance, bows agility, arrows none,
  // body armour endurance, shields strength, helmets agility.
  const int expected_code[] = {ATTR_STRENGTH, ATTR_ENDURANCE, ATTR_AGILITY, ATTR_NONE,
                               ATTR_ENDURANCE, ATTR_STRENGTH, ATTR_AGILITY};
  // There are 70 rows, which agrees with find_equipment_kind(70) returning null.
  for (int row = 0; row < 70; ++row) {
    SCOPED_TRACE(row);
    const EquipmentKind& k = equipment_kinds[row];
    const Sort sort = sort_of(row);
    EXPECT_EQ(k.requirement_code, expected_code[sort]);
    // Only arrows have a minimum of 0, so every other row must ask for something.
    EXPECT_EQ(k.requirement_min == 0, sort == ARROWS);
    // Bows need a range of at least 12, blades and axes exactly 1, and arrows and armour 0.
    if (sort == BOW) {
      EXPECT_GE(k.range, 12);
    } else {
      EXPECT_EQ(k.range, sort <= AXE ? 1 : 0);
    }
    // Only arrow names start with a space. No name is empty, and the final byte of every name
    // array is NUL, so every name ends inside its array.
    EXPECT_EQ(k.name[0] == ' ', sort == ARROWS);
    EXPECT_NE(k.name[0], '\0');
    EXPECT_EQ(k.name.back(), '\0');
  }
}

TEST(ItemKinds, PlainRowsAreExact) {
  // Row 8 is the last jewel row, since find_jewel_kind(9) returns null.
  const PlainItemKind& ring = jewel_kinds[8];
  EXPECT_EQ(name_text(ring.name), bytes({0x8A, 0xAE, 0xAB, 0xEC, 0xE6, 0xAE}));  // Кольцо
  EXPECT_EQ(ring.price, 300);
  EXPECT_EQ(ring.weight, 20);
  EXPECT_EQ(ring.icon, 129);
  EXPECT_EQ(ring.ground_picture, 164);
  EXPECT_EQ(jewel_kinds[0].price, 80);
  EXPECT_EQ(jewel_kinds[3].icon, 46);

  // "Элексир Мудрости" keeps its spelling.
  const PlainItemKind& elixir = potion_kinds[12];
  EXPECT_EQ(name_text(elixir.name), bytes({0x9D, 0xAB, 0xA5, 0xAA, 0xE1, 0xA8, 0xE0, ' ', 0x8C, 0xE3,
                                           0xA4, 0xE0, 0xAE, 0xE1, 0xE2, 0xA8}));
  // This potion's price is also negative, like the last potion's.
  EXPECT_EQ(elixir.price, -14);
  EXPECT_EQ(elixir.weight, 500);
  EXPECT_EQ(elixir.icon, 76);
  EXPECT_EQ(potion_kinds[0].ground_picture, 167);
  EXPECT_EQ(potion_kinds[5].price, -2);
  EXPECT_EQ(potion_kinds[3].price, 1);

  const PlainItemKind& moon = special_item_kinds[11];  // Сын Луны
  EXPECT_EQ(name_text(moon.name), bytes({0x91, 0xEB, 0xAD, ' ', 0x8B, 0xE3, 0xAD, 0xEB}));
  // A negative weight is kept as it stands; items_test expects get_item_weight to return -10000
  // for this kind.
  EXPECT_EQ(moon.weight, -10000);
  EXPECT_EQ(special_item_kinds[16].name[41], '\xEF');  // the last "я" of the longest name
  // 42 bytes with the last at index 41 shows that name_text reads up to the terminator, even for
  // the longest name.
  EXPECT_EQ(name_text(special_item_kinds[16].name).size(), 42u);
  EXPECT_EQ(special_item_kinds[50].ground_picture, 156);
  EXPECT_EQ(special_item_kinds[51].weight, 20000);
  EXPECT_EQ(special_item_kinds[53].icon, 125);
  EXPECT_EQ(special_item_kinds[0].price, 100);
}

TEST(ItemKinds, MagicPropertyGroupsFollowTheirPattern) {
  // Row 10g + i: group g's effect code with column i's value and price.
  const MagicProperty& row = magic_properties[37];  // endurance, column 7
  EXPECT_EQ(row.price_add, -200);
  EXPECT_EQ(row.requirement_code, ATTR_NONE);
  EXPECT_EQ(row.requirement_min, 0);
  EXPECT_EQ(row.effects[0].code, ATTR_ENDURANCE);
  EXPECT_EQ(row.effects[0].mode, EFFECT_ADD);
  EXPECT_EQ(row.effects[0].value, -4);
  EXPECT_EQ(row.effects[1].code, ATTR_NONE);
  EXPECT_EQ(row.effects[2].code, ATTR_NONE);

  // Row 0 is group 0, column 0: a damage effect of 4.
  EXPECT_EQ(magic_properties[0].effects[0].code, ATTR_DAMAGE);
  EXPECT_EQ(magic_properties[0].effects[0].value, 4);
  EXPECT_EQ(magic_properties[9].price_add, -150);
  EXPECT_EQ(magic_properties[19].price_add, -300);  // the curse
  EXPECT_EQ(magic_properties[19].effects[0].value, -5);
  // Row 24 is group 2, column 4, and group 2 adds agility.
  EXPECT_EQ(magic_properties[24].effects[0].code, ATTR_AGILITY);
  // Row 48 is group 4, column 8; group 4 adds armour.
  EXPECT_EQ(magic_properties[48].effects[0].code, ATTR_ARMOUR);
  EXPECT_EQ(magic_properties[48].effects[0].value, 48);
  EXPECT_EQ(magic_properties[48].price_add, 240);
}

TEST(ItemKinds, NamedMagicPropertiesAreExact) {
  const MagicProperty& row61 = magic_properties[61];
  EXPECT_EQ(row61.price_add, 3700);
  EXPECT_EQ(row61.requirement_code, ATTR_CHARISMA);
  EXPECT_EQ(row61.requirement_min, 25);
  // The three expected effects are compared field by field, in order, against the row's effect
  // slots.
  const PropertyEffect sets[] = {{ATTR_CHARISMA, EFFECT_SET, 40},
                                 {ATTR_STRENGTH, EFFECT_SET, 30},
                                 {ATTR_ENDURANCE, EFFECT_SET, 30}};
  for (int e = 0; e < 3; ++e) {
    EXPECT_EQ(row61.effects[e].code, sets[e].code);
    EXPECT_EQ(row61.effects[e].mode, sets[e].mode);
    EXPECT_EQ(row61.effects[e].value, sets[e].value);
  }

  const MagicProperty& row50 = magic_properties[50];
  EXPECT_EQ(row50.price_add, 930);
  // ATTR_CHARISMA_1 is a separate code from ATTR_CHARISMA; row 61 uses the other one.
  EXPECT_EQ(row50.requirement_code, ATTR_CHARISMA_1);
  EXPECT_EQ(row50.requirement_min, 40);
  EXPECT_EQ(row50.effects[0].code, ATTR_CHARISMA_1);
  EXPECT_EQ(row50.effects[0].value, 30);
  EXPECT_EQ(row50.effects[1].code, ATTR_NONE);

  const MagicProperty& row59 = magic_properties[59];
  EXPECT_EQ(row59.requirement_code, ATTR_AGILITY);
  EXPECT_EQ(row59.requirement_min, 100);
  EXPECT_EQ(row59.effects[0].value, 300);

  const MagicProperty& row73 = magic_properties[73];
  EXPECT_EQ(row73.price_add, 3150);
  EXPECT_EQ(row73.effects[1].code, ATTR_ENDURANCE);
  EXPECT_EQ(row73.effects[1].mode, EFFECT_ADD);
  EXPECT_EQ(row73.effects[1].value, 30);
  EXPECT_EQ(magic_properties[72].requirement_code, ATTR_ARMOUR);
  EXPECT_EQ(magic_properties[72].effects[2].value, 50);

  // Every named row has a requirement; the pattern rows have none.
  for (int r = 0; r < 74; ++r) EXPECT_EQ(magic_properties[r].requirement_min != 0, r >= 50) << r;
}

TEST(ItemKinds, BaneRowsAreExact) {
  // The incendiary row has a value and kind letter of 0, which is why EveryRowOfEveryTableIsFilled
  // exempts it.
  const BaneKind& fire = bane_kinds[kIncendiaryBane];
  EXPECT_EQ(name_text(fire.suffix), bytes({',', ' ', 0xA7, 0xA0, 0xA6, 0xA8, 0xA3, 0xA0, 0xE2, 0xA5,
                                           0xAB, 0xEC, 0xAD, 0xEB, 0xA5}));  // ", зажигательные"
  EXPECT_EQ(fire.value, 0);
  EXPECT_EQ(fire.kind_letter, 0);
  EXPECT_EQ(bane_kinds[1].value, 5000);
  EXPECT_EQ(bane_kinds[1].kind_letter, 'U');
  EXPECT_EQ(bane_kinds[15].value, 9000);
  EXPECT_EQ(bane_kinds[15].kind_letter, 'D');
  EXPECT_EQ(bane_kinds[17].kind_letter, 'P');
  // Row 17 is the last bane row, since find_bane_kind(18) returns null.
  EXPECT_EQ(name_text(bane_kinds[17].suffix).size(), 22u);
}

// Each finder returns a pointer into its table for an index inside it, and null for the first
// index past its end or for any negative index. 127 and -128 are the ends of a signed byte.
TEST(ItemKinds, RowsBeyondATableReadAsNone) {
  EXPECT_EQ(find_equipment_kind(69), &equipment_kinds[69]);
  EXPECT_EQ(find_equipment_kind(70), nullptr);
  EXPECT_EQ(find_equipment_kind(-1), nullptr);
  EXPECT_EQ(find_jewel_kind(9), nullptr);
  EXPECT_EQ(find_potion_kind(13), &potion_kinds[13]);
  EXPECT_EQ(find_potion_kind(14), nullptr);
  EXPECT_EQ(find_special_item_kind(54), nullptr);
  EXPECT_EQ(find_magic_property(73), &magic_properties[73]);
  EXPECT_EQ(find_magic_property(74), nullptr);
  EXPECT_EQ(find_magic_property(127), nullptr);
  EXPECT_EQ(find_magic_property(-1), nullptr);
  EXPECT_EQ(find_bane_kind(18), nullptr);
  EXPECT_EQ(find_bane_kind(-128), nullptr);
}

}  // namespace
}  // namespace orveld
