/*
 * Maps an attribute code to its short label, kept as fixed five-byte rows, and hands it out as a
 * view.
 */
#include "interface/attribute_labels.h"

#include <array>

#include "common/cp866.h"
#include "economy/item_kinds.h"

namespace orveld {
namespace {

constexpr size_t kLabelSize = 5;  // four characters and the ending zero

template <size_t N>
constexpr auto label(const std::array<char, N>& text) {
  return fixed_name<kLabelSize>(text);
}

// By AttributeCode - 1.
constexpr std::array<std::array<char, kLabelSize>, 9> kAbbreviations = {{
    label(u8" Хар"_cp866),
    label(u8" Лов"_cp866),
    label(u8" Хар"_cp866),
    label(u8" Здр"_cp866),
    label(u8" Сил"_cp866),
    label(u8" Вын"_cp866),
    label(u8" Брн"_cp866),
    label(u8" Удр"_cp866),
    label(u8" Вер"_cp866),
}};

}  // namespace

std::string_view attribute_abbreviation(int32_t code) {
  // The row is the code less one, so code 4 reads row 3; a code outside 1 to 9 finds no row and
  // gives the empty view.
  const auto* row = find_table_row(kAbbreviations, code - 1);
  return row != nullptr ? name_text(*row) : std::string_view();
}

}  // namespace orveld
