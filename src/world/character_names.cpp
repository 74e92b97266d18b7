/*
 * Defines the name tables that character_names.h declares, each row built at compile time from a
 * code page 866 literal by `fixed_name`, sized for its table through the two helpers below. Rows
 * are looked up by position: creature names by the creature letter minus 'A', in the order of the
 * MonsterKind letters; personal names and bynames by a character's `name` and `byname` bytes;
 * class names by `character_class`. Because the tables are `std::array` aggregates, a list shorter
 * than its count is filled with zeroed rows without complaint, while a longer one does not
 * compile, so any added or removed name must go with a change to the matching count in the header.
 */
#include "world/character_names.h"

#include "common/cp866.h"
#include "economy/item_kinds.h"

namespace orveld {
namespace {

// Builds one creature row, a field of kCreatureNameSize chars; N is the length of the literal's
// own array, taken from the argument so that each row can be written without spelling out its
// size.
template <size_t N>
constexpr auto creature(const std::array<char, N>& text) {
  // The field size is fixed here rather than at each row, so that every entry of `creature_names`
  // gets the same element type the table declares.
  return fixed_name<kCreatureNameSize>(text);
}

// Builds one row of kPersonalNameSize chars. Personal names, bynames and class names all share
// this size, so all three tables use this helper.
template <size_t N>
constexpr auto name(const std::array<char, N>& text) {
  // The same conversion as for creatures, only with the shorter field, so one literal can serve
  // any of the three 16-char tables.
  return fixed_name<kPersonalNameSize>(text);
}

}  // namespace

// The kinds 'A' to 'T'; 'U' to 'W' have no kind name.
constexpr std::array<std::array<char, kCreatureNameSize>, kCreatureNameCount> creature_names = {{
    creature(u8"Гигантский Муравей"_cp866), creature(u8"Аспид"_cp866), creature(u8"Болотник"_cp866),
    creature(u8"Цветок-людоед"_cp866), creature(u8"Мертвяк"_cp866), creature(u8"Ичетик"_cp866),
    creature(u8"Леший"_cp866), creature(u8"Моховик"_cp866), creature(u8"Морок"_cp866),
    creature(u8"Навья"_cp866), creature(u8"Омутник"_cp866), creature(u8"Скелет"_cp866),
    creature(u8"Паук"_cp866), creature(u8"Гигантский Червь"_cp866),
    creature(u8"Ядовитый паук"_cp866), creature(u8"Ядовитый червь"_cp866),
    creature(u8"Ребенок"_cp866), creature(u8"Женщина"_cp866), creature(u8"Волхв"_cp866),
    creature(u8"Дракон"_cp866),
}};

// Row 0 is empty. Men's and women's names of the old Rus, a woman's every third row.
constexpr std::array<std::array<char, kPersonalNameSize>, kPersonalNameCount> personal_names = {{
    {}, name(u8"Владимир"_cp866), name(u8"Ярослав"_cp866), name(u8"Ольга"_cp866),
    name(u8"Святослав"_cp866), name(u8"Всеволод"_cp866), name(u8"Рогнеда"_cp866),
    name(u8"Мстислав"_cp866), name(u8"Изяслав"_cp866), name(u8"Предслава"_cp866),
    name(u8"Ростислав"_cp866), name(u8"Борис"_cp866), name(u8"Малуша"_cp866), name(u8"Глеб"_cp866),
    name(u8"Олег"_cp866), name(u8"Любава"_cp866), name(u8"Игорь"_cp866), name(u8"Ратибор"_cp866),
    name(u8"Забава"_cp866), name(u8"Добрыня"_cp866), name(u8"Любомир"_cp866),
    name(u8"Милава"_cp866), name(u8"Милослав"_cp866), name(u8"Радослав"_cp866),
    name(u8"Ярослава"_cp866), name(u8"Станислав"_cp866), name(u8"Вышеслав"_cp866),
    name(u8"Горислава"_cp866), name(u8"Судислав"_cp866), name(u8"Всеслав"_cp866),
    name(u8"Добрава"_cp866), name(u8"Вячеслав"_cp866), name(u8"Доброслав"_cp866),
    name(u8"Звенислава"_cp866), name(u8"Твердислав"_cp866), name(u8"Жирослав"_cp866),
    name(u8"Мирослава"_cp866), name(u8"Остромир"_cp866), name(u8"Путята"_cp866),
    name(u8"Людмила"_cp866), name(u8"Ставр"_cp866), name(u8"Чурила"_cp866),
    name(u8"Верхуслава"_cp866), name(u8"Микула"_cp866), name(u8"Вольга"_cp866),
    name(u8"Сбыслава"_cp866), name(u8"Садко"_cp866), name(u8"Ждан"_cp866), name(u8"Всеслава"_cp866),
    name(u8"Неждан"_cp866), name(u8"Первак"_cp866), name(u8"Белослава"_cp866),
    name(u8"Третьяк"_cp866), name(u8"Истома"_cp866), name(u8"Богдана"_cp866),
    name(u8"Молчан"_cp866), name(u8"Богдан"_cp866), name(u8"Борислава"_cp866),
    name(u8"Любим"_cp866), name(u8"Томило"_cp866), name(u8"Велимира"_cp866), name(u8"Бажен"_cp866),
    name(u8"Горазд"_cp866), name(u8"Весняна"_cp866), name(u8"Добромысл"_cp866),
    name(u8"Некрас"_cp866), name(u8"Видана"_cp866), name(u8"Нечай"_cp866), name(u8"Ослябя"_cp866),
    name(u8"Голуба"_cp866), name(u8"Пересвет"_cp866), name(u8"Ратша"_cp866),
    name(u8"Далемила"_cp866), name(u8"Сбыслав"_cp866), name(u8"Твердило"_cp866),
    name(u8"Доброгнева"_cp866), name(u8"Улеб"_cp866), name(u8"Хотен"_cp866), name(u8"Ждана"_cp866),
    name(u8"Чудин"_cp866), name(u8"Шварн"_cp866), name(u8"Златослава"_cp866), name(u8"Янь"_cp866),
    name(u8"Ярополк"_cp866), name(u8"Зоряна"_cp866), name(u8"Святополк"_cp866),
    name(u8"Рогволод"_cp866), name(u8"Купава"_cp866), name(u8"Судимир"_cp866),
    name(u8"Велемир"_cp866), name(u8"Лада"_cp866), name(u8"Радим"_cp866), name(u8"Вятко"_cp866),
    name(u8"Любомила"_cp866), name(u8"Кий"_cp866), name(u8"Щек"_cp866), name(u8"Млада"_cp866),
    name(u8"Хорив"_cp866), name(u8"Гостомысл"_cp866), name(u8"Неждана"_cp866),
    name(u8"Будимир"_cp866), name(u8"Белояр"_cp866), name(u8"Огняна"_cp866),
    name(u8"Светозар"_cp866), name(u8"Ратмир"_cp866), name(u8"Радмила"_cp866),
    name(u8"Богумил"_cp866), name(u8"Военег"_cp866), name(u8"Ростислава"_cp866),
    name(u8"Всемил"_cp866), name(u8"Гордята"_cp866), name(u8"Светлана"_cp866),
    name(u8"Добрила"_cp866), name(u8"Завид"_cp866), name(u8"Снежана"_cp866),
    name(u8"Звенислав"_cp866), name(u8"Колыван"_cp866), name(u8"Станислава"_cp866),
    name(u8"Лют"_cp866), name(u8"Любояр"_cp866), name(u8"Томила"_cp866), name(u8"Мирослав"_cp866),
    name(u8"Мечислав"_cp866), name(u8"Услада"_cp866), name(u8"Миронег"_cp866), name(u8"Мал"_cp866),
    name(u8"Цветана"_cp866), name(u8"Нежата"_cp866), name(u8"Огнеяр"_cp866),
    name(u8"Чеслава"_cp866), name(u8"Переяслав"_cp866), name(u8"Радомир"_cp866),
    name(u8"Ярина"_cp866), name(u8"Ратислав"_cp866), name(u8"Родослав"_cp866), name(u8"Ясна"_cp866),
    name(u8"Славята"_cp866), name(u8"Смеян"_cp866), name(u8"Улита"_cp866), name(u8"Стоян"_cp866),
    name(u8"Тихомир"_cp866), name(u8"Василиса"_cp866), name(u8"Тур"_cp866),
    name(u8"Хвалимир"_cp866), name(u8"Прекраса"_cp866), name(u8"Честимир"_cp866),
    name(u8"Яромир"_cp866), name(u8"Малфрида"_cp866), name(u8"Будислав"_cp866),
    name(u8"Вадим"_cp866), name(u8"Милолика"_cp866), name(u8"Велибор"_cp866),
    name(u8"Владислав"_cp866), name(u8"Воислав"_cp866), name(u8"Годослав"_cp866),
    name(u8"Гремислав"_cp866), name(u8"Держислав"_cp866), name(u8"Драгомир"_cp866),
    name(u8"Житомир"_cp866), name(u8"Казимир"_cp866), name(u8"Красимир"_cp866),
    name(u8"Лучезар"_cp866), name(u8"Милован"_cp866), name(u8"Немир"_cp866),
    name(u8"Остромысл"_cp866), name(u8"Первуша"_cp866), name(u8"Путимир"_cp866),
    name(u8"Радовид"_cp866), name(u8"Светослав"_cp866), name(u8"Домаслав"_cp866),
    name(u8"Колояр"_cp866),
}};

// Row 0: no byname.
constexpr std::array<std::array<char, kPersonalNameSize>, kBynameCount> bynames = {{
    {}, name(u8"Храбрый"_cp866), name(u8"Мудрый"_cp866), name(u8"Старый"_cp866),
    name(u8"Молодой"_cp866), name(u8"Сильный"_cp866), name(u8"Удалой"_cp866),
    name(u8"Добрый"_cp866), name(u8"Тихий"_cp866), name(u8"Ловкий"_cp866), name(u8"Рыжий"_cp866),
    name(u8"Русый"_cp866), name(u8"Бородатый"_cp866), name(u8"Грозный"_cp866),
    name(u8"Быстрый"_cp866), name(u8"Верный"_cp866), name(u8"Ясный"_cp866), name(u8"Зоркий"_cp866),
    name(u8"Честной"_cp866), name(u8"Щедрый"_cp866),
}};

// Row 0 is empty because `character_class` answers 0 for a creature or for class bits outside 1 to
// 5, and such a character must find no class name. Rows 1 to 5 follow the CharacterClass values:
// brave, merchant, hunter, chief, warrior. For example, a human whose kind byte is 0x03 has class
// bits 3, so `character_class` gives 3 and the lookup lands on the hunter row. A creature with the
// same low bits gets 0 and the empty row.
constexpr std::array<std::array<char, kPersonalNameSize>, kClassNameCount> class_names = {{
    {}, name(u8"Храбрец"_cp866), name(u8"Купец"_cp866), name(u8"Охотник"_cp866),
    name(u8"Вождь"_cp866), name(u8"Воин"_cp866),
}};

}  // namespace orveld
