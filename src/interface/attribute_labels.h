#pragma once
// The short labels of the character values that requirements and magic
// effects name, as the descriptions in the message bar show them.

#include <cstdint>
#include <string_view>

namespace orveld {

/// The label of an AttributeCode 1 to 9, with its leading blank (" Сил");
/// empty for any other code. Codes 1 and 3 both read charisma.
std::string_view attribute_abbreviation(int32_t code);

}  // namespace orveld
