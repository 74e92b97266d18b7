/*
 * Holds the 56 map place names as fixed 40-byte rows of code-page-866 text, built at compile time,
 * and looks a name up by map number. Maps 46, 48, 49 and 50 share one name.
 */
#include "world/map_names.h"

#include "common/cp866.h"

namespace orveld {
namespace {

template <size_t N>
consteval std::array<char, kMapNameBytes> row(const std::array<char, N>& name) {
  // Because the function is consteval, a name too long for its row stops the build rather than
  // being cut short.
  static_assert(N <= kMapNameBytes, "a place name fills at most its row");
  std::array<char, kMapNameBytes> out{};
  for (size_t i = 0; i + 1 < N; ++i) out[i] = name[i];
  return out;
}

}  // namespace

// The initialisers are in map order: row n - 1 belongs to map n.
const std::array<std::array<char, kMapNameBytes>, kMapNameCount> map_names = {
    row(u8"Родники"_cp866),
    row(u8"Укромное место"_cp866),
    row(u8"Волхв у Родников"_cp866),
    row(u8"Старый лагерь"_cp866),
    row(u8"Волхв у Старого лагеря"_cp866),
    row(u8"Мыс"_cp866),
    row(u8"Византийский Лагерь"_cp866),
    row(u8"Полуостров"_cp866),
    row(u8"Болото у Византийского Лагеря"_cp866),
    row(u8"Волхв у Византийского Лагеря"_cp866),
    row(u8"Ловье"_cp866),
    row(u8"Волхв у Ловье"_cp866),
    row(u8"Поляны у Ловье"_cp866),
    row(u8"Верхний лагерь"_cp866),
    row(u8"Волхв у Верхнего лагеря"_cp866),
    row(u8"Лесовье"_cp866),
    row(u8"Волхв у Лесовья"_cp866),
    row(u8"Пепелище у Лесовья"_cp866),
    row(u8"Черный Бор"_cp866),
    row(u8"Волхв у Черного Бора"_cp866),
    row(u8"Лагерь Волка"_cp866),
    row(u8"Поречье"_cp866),
    row(u8"Волхв у Поречья"_cp866),
    row(u8"Куницын Бор"_cp866),
    row(u8"Волхв у Куницыного Бора"_cp866),
    row(u8"Островок на болоте"_cp866),
    row(u8"Бережки"_cp866),
    row(u8"Волхв у Бережков"_cp866),
    row(u8"Камни"_cp866),
    row(u8"Волхв у Камней"_cp866),
    row(u8"Пещера у Камней"_cp866),
    row(u8"Волхв у Пропасти"_cp866),
    row(u8"Борье"_cp866),
    row(u8"Рудник у Борья"_cp866),
    row(u8"Средний лагерь"_cp866),
    row(u8"Волхв у Среднего лагеря"_cp866),
    row(u8"Нижний лагерь"_cp866),
    row(u8"Волхв у Нижнего лагеря"_cp866),
    row(u8"Лесной лагерь"_cp866),
    row(u8"Волхв у Лесного лагеря"_cp866),
    row(u8"Гнездо "_cp866),  // the blank is the game's own
    row(u8"Пещера Воды"_cp866),
    row(u8"Пещера Зверя"_cp866),
    row(u8"Пещера Луны"_cp866),
    row(u8"Пещера Огня"_cp866),
    row(u8"Гнездо Дракона"_cp866),
    row(u8"Старая шахта"_cp866),
    row(u8"Гнездо Дракона"_cp866),
    row(u8"Гнездо Дракона"_cp866),
    row(u8"Гнездо Дракона"_cp866),
    row(u8"Пещера №10"_cp866),
    row(u8"Пещера №11"_cp866),
    row(u8"Пещера №12"_cp866),
    row(u8"Пещера №13"_cp866),
    row(u8"Пещера №14"_cp866),
    row(u8"Остров"_cp866),
};

const char* map_name(int32_t map) {
  // Map 0 and map 57 both give the empty string; map 1 reads row 0.
  if (map < 1 || map > kMapNameCount) return "";
  return map_names[static_cast<size_t>(map - 1)].data();
}

}  // namespace orveld
