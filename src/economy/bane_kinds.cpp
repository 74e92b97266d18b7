// The banes: a weapon or arrow with a bane deals the bane's value against one
// creature kind. Row 0 marks incendiary arrows, which alone can be shot at
// map objects. Each row: suffix, value, creature letter.

#include "common/cp866.h"
#include "economy/item_kinds.h"

namespace orveld {
namespace {

template <size_t N>
constexpr auto bane_suffix(const std::array<char, N>& text) {
  return fixed_name<kBaneSuffixSize>(text);
}

}  // namespace

constexpr std::array<BaneKind, 18> bane_kinds = {{
  {bane_suffix(u8", зажигательные"_cp866), 0, 0},  // 0
  {bane_suffix(u8", на оборотня"_cp866), 5000, 'U'},  // 1
  {bane_suffix(u8", на муравьев"_cp866), 500, 'A'},  // 2
  {bane_suffix(u8", на ичетика"_cp866), 3000, 'F'},  // 3
  {bane_suffix(u8", на пауков"_cp866), 2000, 'M'},  // 4
  {bane_suffix(u8", на червяков"_cp866), 3000, 'N'},  // 5
  {bane_suffix(u8", на морока"_cp866), 3500, 'I'},  // 6
  {bane_suffix(u8", на омутника"_cp866), 4000, 'K'},  // 7
  {bane_suffix(u8", на скелетов"_cp866), 4000, 'L'},  // 8
  {bane_suffix(u8", на навей"_cp866), 4000, 'J'},  // 9
  {bane_suffix(u8", на мертвяка"_cp866), 4500, 'E'},  // 10
  {bane_suffix(u8", на моховика"_cp866), 5000, 'H'},  // 11
  {bane_suffix(u8", на аспида"_cp866), 6000, 'B'},  // 12
  {bane_suffix(u8", на лешего"_cp866), 7000, 'G'},  // 13
  {bane_suffix(u8", на болотника"_cp866), 8000, 'C'},  // 14
  {bane_suffix(u8", на цветка-людоеда"_cp866), 9000, 'D'},  // 15
  {bane_suffix(u8", на ядовитых пауков"_cp866), 2000, 'O'},  // 16
  {bane_suffix(u8", на ядовитых червяков"_cp866), 3000, 'P'},  // 17
}};

}  // namespace orveld
