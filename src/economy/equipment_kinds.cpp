// The weapons, arrows and armour.

#include "common/cp866.h"
#include "economy/item_kinds.h"

namespace orveld {
namespace {

template <size_t N>
constexpr auto equipment_name(const std::array<char, N>& text) {
  return fixed_name<kEquipmentNameSize>(text);
}

}  // namespace

// name, value, quality, requirement code and minimum, range, price, weight,
// icon, ground picture, equipment set
constexpr std::array<EquipmentKind, 70> equipment_kinds = {{
  // Weapons, three culture columns of nine rows: three blades, three axes and
  // clubs, three bows, each in rising tier.
  {equipment_name(u8"Гладий"_cp866), 112, 30, ATTR_STRENGTH, 28, 1, 80, 500, 152, 166, 4},  // 0: blade
  {equipment_name(u8"Спата"_cp866), 220, 60, ATTR_STRENGTH, 55, 1, 320, 700, 145, 166, 4},  // 1: blade
  {equipment_name(u8"Меч"_cp866), 332, 85, ATTR_STRENGTH, 83, 1, 740, 900, 143, 166, 4},  // 2: blade
  {equipment_name(u8"Топор"_cp866), 108, 6, ATTR_ENDURANCE, 21, 1, 30, 500, 31, 154, 0},  // 3: axe
  {equipment_name(u8"Бердициум"_cp866), 212, 11, ATTR_ENDURANCE, 45, 1, 180, 1200, 30, 154, 0},  // 4: axe
  {equipment_name(u8"Палица"_cp866), 324, 18, ATTR_ENDURANCE, 74, 1, 510, 2200, 29, 154, 0},  // 5: axe
  {equipment_name(u8"Короткий лук"_cp866), 64, 16, ATTR_AGILITY, 15, 12, 8, 400, 37, 155, 2},  // 6: bow
  {equipment_name(u8"Пехотный лук"_cp866), 88, 33, ATTR_AGILITY, 36, 18, 70, 700, 42, 155, 2},  // 7: bow
  {equipment_name(u8"Булатный лук"_cp866), 112, 56, ATTR_AGILITY, 65, 25, 220, 1100, 43, 155, 2},  // 8: bow
  {equipment_name(u8"Кинжал"_cp866), 84, 22, ATTR_STRENGTH, 21, 1, 40, 300, 151, 166, 4},  // 9: blade
  {equipment_name(u8"Скармасакс"_cp866), 180, 50, ATTR_STRENGTH, 45, 1, 220, 600, 147, 166, 4},  // 10: blade
  {equipment_name(u8"Длинный меч"_cp866), 296, 76, ATTR_STRENGTH, 74, 1, 580, 1000, 144, 166, 4},  // 11: blade
  {equipment_name(u8"Палица"_cp866), 140, 7, ATTR_ENDURANCE, 28, 1, 60, 1400, 27, 154, 0},  // 12: axe
  {equipment_name(u8"Топор"_cp866), 256, 14, ATTR_ENDURANCE, 55, 1, 270, 900, 35, 154, 0},  // 13: axe
  {equipment_name(u8"Секира"_cp866), 368, 20, ATTR_ENDURANCE, 83, 1, 660, 2500, 33, 154, 0},  // 14: axe
  {equipment_name(u8"Охотничий лук"_cp866), 72, 20, ATTR_AGILITY, 21, 12, 20, 500, 38, 155, 2},  // 15: bow
  {equipment_name(u8"Длинный лук"_cp866), 96, 36, ATTR_AGILITY, 45, 18, 110, 800, 41, 155, 2},  // 16: bow
  {equipment_name(u8"Составной лук"_cp866), 120, 60, ATTR_AGILITY, 74, 25, 290, 1300, 44, 155, 2},  // 17: bow
  {equipment_name(u8"Нож"_cp866), 60, 16, ATTR_STRENGTH, 3, 1, 15, 200, 150, 166, 4},  // 18: blade
  {equipment_name(u8"Меч"_cp866), 144, 40, ATTR_STRENGTH, 36, 1, 140, 500, 148, 166, 4},  // 19: blade
  {equipment_name(u8"Меч"_cp866), 264, 70, ATTR_STRENGTH, 65, 1, 440, 800, 149, 166, 4},  // 20: blade
  {equipment_name(u8"Дубина"_cp866), 80, 5, ATTR_ENDURANCE, 10, 1, 10, 1200, 26, 154, 0},  // 21: axe
  {equipment_name(u8"Топор"_cp866), 172, 9, ATTR_ENDURANCE, 36, 1, 110, 700, 32, 154, 0},  // 22: axe
  {equipment_name(u8"Палица"_cp866), 284, 13, ATTR_ENDURANCE, 65, 1, 380, 2000, 28, 154, 0},  // 23: axe
  {equipment_name(u8"Короткий лук"_cp866), 80, 24, ATTR_AGILITY, 28, 12, 40, 600, 39, 155, 2},  // 24: bow
  {equipment_name(u8"Составной лук"_cp866), 104, 40, ATTR_AGILITY, 55, 18, 160, 900, 40, 155, 2},  // 25: bow
  {equipment_name(u8"Клееный лук"_cp866), 128, 64, ATTR_AGILITY, 83, 25, 370, 1500, 45, 155, 2},  // 26: bow

  // The heroic blade, axe and bow.
  {equipment_name(u8"Богатырский меч"_cp866), 380, 120, ATTR_STRENGTH, 300, 1, 1, 700, 146, 166, 4},  // 27: blade
  {equipment_name(u8"Богатырский топор"_cp866), 480, 70, ATTR_ENDURANCE, 95, 1, 1, 800, 34, 154, 0},  // 28: axe
  {equipment_name(u8"Богатырский лук"_cp866), 160, 80, ATTR_AGILITY, 95, 30, 1, 500, 36, 155, 2},  // 29: bow

  // Arrows: the names begin with a blank because the count stands in front.
  {equipment_name(u8" шт. Кремниевые стрелы"_cp866), 1, 1, ATTR_NONE, 0, 0, 1, 30, 23, 153, -1},  // 30: arrows
  {equipment_name(u8" шт. Медные стрелы"_cp866), 2, 2, ATTR_NONE, 0, 0, 3, 40, 22, 153, -1},  // 31: arrows
  {equipment_name(u8" шт. Железные стрелы"_cp866), 3, 3, ATTR_NONE, 0, 0, 7, 60, 24, 153, -1},  // 32: arrows
  {equipment_name(u8" шт. Cеребряные стрелы"_cp866), 4, 4, ATTR_NONE, 0, 0, 20, 60, 25, 153, -1},  // 33: arrows

  // Armour, three culture columns of eleven rows: three body armours, four
  // shields, four helmets, in rising tier.
  {equipment_name(u8"Доспех кожаный"_cp866), 24, 12, ATTR_ENDURANCE, 12, 0, 120, 2700, 54, 158, 17},  // 34: body armour
  {equipment_name(u8"Доспех кожано-металлический"_cp866), 80, 45, ATTR_ENDURANCE, 36, 0, 420, 4200, 55, 158, 17},  // 35: body armour
  {equipment_name(u8"Кольчуга"_cp866), 128, 64, ATTR_ENDURANCE, 65, 0, 640, 7700, 50, 159, 8},  // 36: body armour
  {equipment_name(u8"Щит малый"_cp866), 28, 14, ATTR_STRENGTH, 23, 0, 140, 3200, 139, 165, 20},  // 37: shield
  {equipment_name(u8"Щит строевой"_cp866), 72, 36, ATTR_STRENGTH, 42, 0, 360, 4400, 140, 165, 22},  // 38: shield
  {equipment_name(u8"Элептус"_cp866), 104, 52, ATTR_STRENGTH, 63, 0, 520, 5100, 141, 165, 22},  // 39: shield
  {equipment_name(u8"Скутум"_cp866), 128, 68, ATTR_STRENGTH, 84, 0, 680, 6400, 142, 165, 22},  // 40: shield
  {equipment_name(u8"Шлем кожаный"_cp866), 8, 6, ATTR_AGILITY, 19, 0, 40, 300, 66, 161, 13},  // 41: helmet
  {equipment_name(u8"Каска"_cp866), 20, 15, ATTR_AGILITY, 35, 0, 100, 800, 67, 161, 16},  // 42: helmet
  {equipment_name(u8"Шлем гребневый"_cp866), 48, 36, ATTR_AGILITY, 56, 0, 240, 1100, 68, 161, 13},  // 43: helmet
  {equipment_name(u8"Шлем катафрактный"_cp866), 72, 54, ATTR_AGILITY, 77, 0, 360, 1800, 69, 161, 16},  // 44: helmet
  {equipment_name(u8"Доспех кожаный"_cp866), 56, 28, ATTR_ENDURANCE, 28, 0, 280, 3000, 49, 158, 17},  // 45: body armour
  {equipment_name(u8"Доспех кожано-металлический"_cp866), 108, 54, ATTR_ENDURANCE, 55, 0, 540, 5400, 51, 158, 17},  // 46: body armour
  {equipment_name(u8"Кольчуга"_cp866), 160, 80, ATTR_ENDURANCE, 83, 0, 800, 10500, 50, 159, 8},  // 47: body armour
  {equipment_name(u8"Деревянный щит"_cp866), 12, 6, ATTR_STRENGTH, 10, 0, 60, 2500, 130, 165, 20},  // 48: shield
  {equipment_name(u8"Деревянный щит"_cp866), 40, 20, ATTR_STRENGTH, 28, 0, 200, 3600, 131, 165, 6},  // 49: shield
  {equipment_name(u8"Щит с умбоном"_cp866), 88, 44, ATTR_STRENGTH, 49, 0, 440, 4200, 132, 165, 20},  // 50: shield
  {equipment_name(u8"Щит длинный"_cp866), 112, 56, ATTR_STRENGTH, 70, 0, 560, 5800, 133, 165, 18},  // 51: shield
  {equipment_name(u8"Шлем кожаный"_cp866), 4, 3, ATTR_AGILITY, 8, 0, 20, 400, 57, 161, 9},  // 52: helmet
  {equipment_name(u8"Шлем клепаный"_cp866), 16, 12, ATTR_AGILITY, 28, 0, 80, 700, 58, 161, 10},  // 53: helmet
  {equipment_name(u8"Шлем яйцевидный"_cp866), 36, 27, ATTR_AGILITY, 49, 0, 180, 1200, 59, 161, 11},  // 54: helmet
  {equipment_name(u8"Шлем датский"_cp866), 64, 48, ATTR_AGILITY, 70, 0, 320, 1500, 60, 161, 12},  // 55: helmet
  {equipment_name(u8"Доспех кожаный"_cp866), 36, 18, ATTR_ENDURANCE, 21, 0, 180, 2800, 56, 158, 17},  // 56: body armour
  {equipment_name(u8"Доспех кожано-металлический"_cp866), 96, 48, ATTR_ENDURANCE, 45, 0, 480, 4800, 53, 158, 17},  // 57: body armour
  {equipment_name(u8"Кольчуга"_cp866), 144, 77, ATTR_ENDURANCE, 74, 0, 720, 9200, 50, 159, 8},  // 58: body armour
  {equipment_name(u8"Щит кожаный"_cp866), 20, 10, ATTR_STRENGTH, 19, 0, 100, 1900, 135, 165, 20},  // 59: shield
  {equipment_name(u8"Щит круглый"_cp866), 56, 28, ATTR_STRENGTH, 35, 0, 280, 3100, 136, 165, 20},  // 60: shield
  {equipment_name(u8"Щит овальный"_cp866), 96, 48, ATTR_STRENGTH, 56, 0, 480, 4400, 137, 165, 18},  // 61: shield
  {equipment_name(u8"Щит миндалевидный"_cp866), 120, 60, ATTR_STRENGTH, 77, 0, 600, 5300, 138, 165, 18},  // 62: shield
  {equipment_name(u8"Железный шлем"_cp866), 12, 9, ATTR_AGILITY, 23, 0, 60, 400, 62, 161, 15},  // 63: helmet
  {equipment_name(u8"Шлем клепаный"_cp866), 28, 21, ATTR_AGILITY, 42, 0, 140, 900, 63, 161, 15},  // 64: helmet
  {equipment_name(u8"Шлем кольчужный"_cp866), 56, 52, ATTR_AGILITY, 63, 0, 280, 1800, 64, 161, 14},  // 65: helmet
  {equipment_name(u8"Шишак"_cp866), 80, 60, ATTR_AGILITY, 84, 0, 400, 2100, 65, 161, 14},  // 66: helmet

  // The heroic body armour, shield and helmet.
  {equipment_name(u8"Богатырские доспехи"_cp866), 200, 110, ATTR_ENDURANCE, 95, 0, 1, 5000, 52, 159, 8},  // 67: body armour
  {equipment_name(u8"Богатырский щит"_cp866), 160, 95, ATTR_STRENGTH, 95, 0, 1, 4000, 134, 165, 18},  // 68: shield
  {equipment_name(u8"Богатырский шлем"_cp866), 100, 80, ATTR_AGILITY, 95, 0, 1, 1000, 61, 161, 16},  // 69: helmet
}};

}  // namespace orveld
