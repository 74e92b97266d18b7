/*
 * Fills one fixed buffer piece by piece and puts the ending zero back after every change, so c_str
 * always reads a finished text.
 */
#include "interface/assembled_text.h"

#include <algorithm>
#include <string>

namespace orveld {

void AssembledText::clear() {
  length_ = 0;
  text_[0] = 0;
}

AssembledText& AssembledText::append(std::string_view piece) {
  // Copies only what still fits; once the text is full, nothing more is copied.
  const size_t count = std::min(piece.size(), kCapacity - length_);
  std::copy_n(piece.data(), count, text_.data() + length_);
  length_ += count;
  text_[length_] = 0;
  return *this;
}

AssembledText& AssembledText::append_decimal(int64_t number) {
  return append(std::to_string(number));
}

}  // namespace orveld
