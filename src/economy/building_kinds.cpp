// The kinds of building: name, skill, picture base, build time, decay time.

#include "economy/building_kinds.h"

#include "common/cp866.h"
#include "economy/item_kinds.h"

namespace orveld {
namespace {

// Lets each literal keep its own length N while every row stores the same fixed kBuildingNameSize
// field that the table's element type needs.
template <size_t N>
constexpr auto building_name(const std::array<char, N>& text) {
  return fixed_name<kBuildingNameSize>(text);
}

}  // namespace

// Rows are indexed by kind number. Several rows share a name and differ in picture base, so each
// kind picks one appearance. Build time is a per-stage amount that is multiplied by 60 and divided
// by the workers: row 19 with 3 workers gives 12 × 60 / 3 = 240 village steps per stage, and its
// 45 is the steps per stage of decay. A row's picture base plus the stage gives the map-object
// type, so row 7 shows type 60 at stage 0.
constexpr std::array<BuildingKind, kBuildingKindCount> building_kinds = {{
  {building_name(u8"Дом старосты"_cp866), 1, 7, 24, 24},  // 0
  {building_name(u8"Дом старосты"_cp866), 1, 53, 24, 24},  // 1
  {building_name(u8"Палатка старосты"_cp866), 1, 416, 12, 12},  // 2
  {building_name(u8"Изба знахаря"_cp866), 1, 274, 12, 12},  // 3
  {building_name(u8"Палатка знахаря"_cp866), 1, 444, 6, 6},  // 4
  {building_name(u8"Лавка купца"_cp866), 1, 21, 18, 18},  // 5
  {building_name(u8"Торговая палатка"_cp866), 1, 430, 10, 10},  // 6
  {building_name(u8"Кузница"_cp866), 3, 60, 24, 24},  // 7
  {building_name(u8"Кузница"_cp866), 3, 224, 24, 24},  // 8
  {building_name(u8"Кузница"_cp866), 3, 231, 24, 24},  // 9
  {building_name(u8"Казарма"_cp866), 1, 238, 24, 24},  // 10
  {building_name(u8"Казарма"_cp866), 1, 245, 24, 24},  // 11
  {building_name(u8"Казарма"_cp866), 1, 252, 24, 24},  // 12
  {building_name(u8"Казарма"_cp866), 1, 259, 24, 24},  // 13
  {building_name(u8"Мост"_cp866), 5, 402, 1, 1},  // 14
  {building_name(u8"Мост"_cp866), 5, 409, 1, 1},  // 15
  {building_name(u8"Колодец"_cp866), 5, 95, 6, 6},  // 16
  {building_name(u8"Колодец"_cp866), 5, 102, 6, 6},  // 17
  {building_name(u8"Колодец"_cp866), 5, 109, 6, 6},  // 18
  {building_name(u8"Частокол"_cp866), 3, 141, 12, 45},  // 19
  {building_name(u8"Частокол"_cp866), 3, 148, 12, 45},  // 20
  {building_name(u8"Частокол"_cp866), 3, 155, 12, 45},  // 21
  {building_name(u8"Частокол"_cp866), 3, 162, 12, 45},  // 22
  {building_name(u8"Частокол"_cp866), 3, 169, 12, 45},  // 23
  {building_name(u8"Частокол"_cp866), 3, 176, 12, 45},  // 24
  {building_name(u8"Частокол"_cp866), 3, 183, 12, 45},  // 25
  {building_name(u8"Частокол"_cp866), 3, 190, 12, 45},  // 26
  {building_name(u8"Славянская изба"_cp866), 1, 14, 12, 12},  // 27
  {building_name(u8"Славянская изба"_cp866), 1, 28, 12, 12},  // 28
  {building_name(u8"Славянская изба"_cp866), 1, 39, 12, 12},  // 29
  {building_name(u8"Славянская изба"_cp866), 1, 46, 12, 12},  // 30
  {building_name(u8"Византийская палатка"_cp866), 1, 423, 6, 6},  // 31
  {building_name(u8"Дом викингов"_cp866), 1, 67, 48, 48},  // 32
  {building_name(u8"Дом викингов"_cp866), 1, 81, 12, 12},  // 33
  {building_name(u8"Дом викингов"_cp866), 1, 88, 48, 48},  // 34
  {building_name(u8"Флагшток"_cp866), 1, 437, 6, 6},  // 35
  {building_name(u8"Загон для животных"_cp866), 1, 0, 6, 6},  // 36
  {building_name(u8"Загон для животных"_cp866), 1, 74, 6, 6},  // 37
  {building_name(u8"Сторожевая башня"_cp866), 1, 366, 6, 6},  // 38
  {building_name(u8"Сторожевая башня"_cp866), 1, 373, 6, 6},  // 39
  {building_name(u8"Сторожевая башня"_cp866), 1, 380, 6, 6},  // 40
  {building_name(u8"Сторожевая башня"_cp866), 1, 387, 6, 6},  // 41
}};

// Kind numbers may come from saved data, so callers get null instead of an out-of-range row and
// must test for it.
const BuildingKind* find_building_kind(int32_t kind) {
  // Example: kind 42 or -1 gives null, and kind 41 gives the last row.
  return kind >= 0 && kind < kBuildingKindCount ? &building_kinds[static_cast<size_t>(kind)] : nullptr;
}

}  // namespace orveld
