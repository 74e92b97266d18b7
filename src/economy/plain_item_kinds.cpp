// The jewels, the potions with their ingredients, and the special items.
// Each row: name, price, weight, icon, ground picture.

#include "common/cp866.h"
#include "economy/item_kinds.h"

namespace orveld {
namespace {

// N is the size of the converted text, so names of any length come in here and leave at the single
// size kPlainItemNameSize that the rows hold.
template <size_t N>
constexpr auto plain_item_name(const std::array<char, N>& text) {
  return fixed_name<kPlainItemNameSize>(text);
}

}  // namespace

// Necklaces (rows 0-2), bracelets (3-5) and rings (6-8), each in rising tier.
constexpr std::array<PlainItemKind, 9> jewel_kinds = {{
  {plain_item_name(u8"Ожерелье"_cp866), 80, 200, 84, 162},  // 0
  {plain_item_name(u8"Ожерелье"_cp866), 230, 200, 85, 162},  // 1
  {plain_item_name(u8"Ожерелье"_cp866), 470, 300, 86, 162},  // 2
  {plain_item_name(u8"Браслет"_cp866), 50, 50, 46, 157},  // 3
  {plain_item_name(u8"Браслет"_cp866), 180, 50, 47, 157},  // 4
  {plain_item_name(u8"Браслет"_cp866), 400, 100, 48, 157},  // 5
  {plain_item_name(u8"Кольцо"_cp866), 30, 10, 127, 164},  // 6
  {plain_item_name(u8"Кольцо"_cp866), 120, 10, 128, 164},  // 7
  {plain_item_name(u8"Кольцо"_cp866), 300, 20, 129, 164},  // 8
}};

// By PotionKind: kinds 0-3 are the ingredients and the empty jar, 4-13 the
// potions, whose negative prices are prices per unit of potency.
constexpr std::array<PlainItemKind, 14> potion_kinds = {{
  {plain_item_name(u8"Ядовитое жало"_cp866), 10, 100, 81, 167},  // 0
  {plain_item_name(u8"Земляной орех"_cp866), 2, 1000, 83, 160},  // 1
  {plain_item_name(u8"Белый корень"_cp866), 1, 1000, 82, 168},  // 2
  {plain_item_name(u8"Пустая банка"_cp866), 1, 100, 80, 163},  // 3
  {plain_item_name(u8"Непонятная смесь"_cp866), 0, 500, 79, 163},  // 4
  {plain_item_name(u8"Лечебный бальзам"_cp866), -2, 500, 71, 163},  // 5
  {plain_item_name(u8"Яд"_cp866), -11, 500, 70, 163},  // 6
  {plain_item_name(u8"Масло"_cp866), -3, 500, 72, 163},  // 7
  {plain_item_name(u8"Противоядие"_cp866), -12, 500, 73, 163},  // 8
  {plain_item_name(u8"Брага"_cp866), -4, 500, 77, 163},  // 9
  {plain_item_name(u8"Зелье"_cp866), -5, 500, 78, 163},  // 10
  {plain_item_name(u8"Чистая слеза"_cp866), -12, 500, 74, 163},  // 11
  {plain_item_name(u8"Элексир Мудрости"_cp866), -14, 500, 76, 163},  // 12
  {plain_item_name(u8"Живая Вода"_cp866), -15, 500, 75, 163},  // 13
}};

// By MagicEffect code: books, orbs, keys and quest items. "Сын Луны" weighs
// -10 kg: it lowers the carried weight.
constexpr std::array<PlainItemKind, 54> special_item_kinds = {{
  {plain_item_name(u8"Потерянная карта"_cp866), 100, 300, 87, 163},  // 0
  {plain_item_name(u8"Труды Гиппократа"_cp866), 300, 300, 87, 163},  // 1
  {plain_item_name(u8"Чертежи древних пирамид"_cp866), 200, 300, 87, 163},  // 2
  {plain_item_name(u8"Свиток кузнеца"_cp866), 400, 300, 87, 163},  // 3
  {plain_item_name(u8"Трактат о торговле"_cp866), 700, 300, 87, 163},  // 4
  {plain_item_name(u8"Ягода Третий Глаз"_cp866), 900, 1000, 88, 163},  // 5
  {plain_item_name(u8"Слова Воскрешения"_cp866), 250, 300, 87, 163},  // 6
  {plain_item_name(u8"Дупликатор"_cp866), 990, 1000, 89, 163},  // 7
  {plain_item_name(u8"Соколиная лапка"_cp866), 50, 200, 90, 163},  // 8
  {plain_item_name(u8"Свиток ведуна"_cp866), 50, 300, 87, 163},  // 9
  {plain_item_name(u8"Яблоко познания"_cp866), 0, 300, 91, 163},  // 10
  {plain_item_name(u8"Сын Луны"_cp866), 0, -10000, 92, 163},  // 11
  {plain_item_name(u8"Вино"_cp866), 0, 1000, 93, 163},  // 12
  {plain_item_name(u8"Великий магнит"_cp866), 0, 2000, 94, 163},  // 13
  {plain_item_name(u8"Магический шар волхва Бережков"_cp866), 0, 1000, 95, 163},  // 14
  {plain_item_name(u8"Магический шар волхва Старого лагеря"_cp866), 0, 1000, 95, 163},  // 15
  {plain_item_name(u8"Магический шар волхва Византийского лагеря"_cp866), 0, 1000, 95, 163},  // 16
  {plain_item_name(u8"Магический шар волхва Черного бора"_cp866), 0, 1000, 95, 163},  // 17
  {plain_item_name(u8"Магический шар волхва Родников"_cp866), 0, 1000, 95, 163},  // 18
  {plain_item_name(u8"Магический шар волхва Лесного лагеря"_cp866), 0, 1000, 95, 163},  // 19
  {plain_item_name(u8"Шар магического прыжка"_cp866), 0, 1000, 95, 163},  // 20
  {plain_item_name(u8"Магический шар Подземного города"_cp866), 0, 1000, 95, 163},  // 21
  {plain_item_name(u8"Рукоять древнего меча"_cp866), 0, 500, 96, 163},  // 22
  {plain_item_name(u8"Лезвие древнего меча"_cp866), 0, 600, 97, 163},  // 23
  {plain_item_name(u8"Лопата"_cp866), 0, 1000, 98, 163},  // 24
  {plain_item_name(u8"Правая часть амулета Дракона"_cp866), 0, 100, 99, 163},  // 25
  {plain_item_name(u8"Левая часть амулета Дракона"_cp866), 0, 100, 100, 163},  // 26
  {plain_item_name(u8"Нижняя часть амулета Дракона"_cp866), 0, 100, 101, 163},  // 27
  {plain_item_name(u8"Берестяная грамота"_cp866), 0, 300, 87, 163},  // 28
  {plain_item_name(u8"Медная лампа"_cp866), 0, 500, 102, 163},  // 29
  {plain_item_name(u8"Медная лампа с именем Короля скелетов"_cp866), 0, 500, 102, 163},  // 30
  {plain_item_name(u8"Факел"_cp866), 0, 500, 103, 163},  // 31
  {plain_item_name(u8"Неразменный пятак"_cp866), 0, 0, 104, 163},  // 32
  {plain_item_name(u8"Кукла"_cp866), 0, 100, 105, 163},  // 33
  {plain_item_name(u8"Заячий хвост"_cp866), 0, 100, 106, 163},  // 34
  {plain_item_name(u8"Свисток"_cp866), 0, 100, 107, 163},  // 35
  {plain_item_name(u8"Чаша воеводы"_cp866), 0, 1000, 108, 163},  // 36
  {plain_item_name(u8"Дудочка"_cp866), 0, 100, 109, 163},  // 37
  {plain_item_name(u8"Святые мощи"_cp866), 0, 100, 110, 163},  // 38
  {plain_item_name(u8"Детские игрушки"_cp866), 0, 200, 111, 163},  // 39
  {plain_item_name(u8"Амулет Дракона"_cp866), 0, 300, 112, 163},  // 40
  {plain_item_name(u8"Левая и правая части амулета Дракона"_cp866), 0, 200, 113, 163},  // 41
  {plain_item_name(u8"Правая и нижняя части амулета Дракона"_cp866), 0, 200, 114, 163},  // 42
  {plain_item_name(u8"Левая и нижняя части амулета Дракона"_cp866), 0, 200, 115, 163},  // 43
  {plain_item_name(u8"Ключ Воды"_cp866), 0, 200, 116, 163},  // 44
  {plain_item_name(u8"Перо Жар-птицы"_cp866), 0, 100, 117, 163},  // 45
  {plain_item_name(u8"Клык белого волка"_cp866), 0, 50, 118, 163},  // 46
  {plain_item_name(u8"Паутина странного паука"_cp866), 0, 50, 119, 163},  // 47
  {plain_item_name(u8"Медное зеркало колдуна"_cp866), 0, 500, 120, 163},  // 48
  {plain_item_name(u8"Волшебная вода"_cp866), 0, 700, 121, 163},  // 49
  {plain_item_name(u8"Ларец колдуна"_cp866), 0, 1000, 122, 156},  // 50
  {plain_item_name(u8"Камень"_cp866), 0, 20000, 123, 163},  // 51
  {plain_item_name(u8"Ключ Луны"_cp866), 0, 200, 124, 163},  // 52
  {plain_item_name(u8"Ключ Огня"_cp866), 0, 200, 125, 163},  // 53
}};

}  // namespace orveld
