#pragma once
// A text assembled from pieces for the interface (names, descriptions, level
// and health), held in a buffer of 1024 bytes: whatever would pass 1023
// characters is cut, so no piece can overrun it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orveld {

class AssembledText {
 public:
  static constexpr size_t kCapacity = 1023;  // characters, the ending 0 not counted

  void clear();
  /// Appends a zero-ended piece or a view, cut at the capacity.
  AssembledText& append(std::string_view piece);
  /// Appends a number in decimal.
  AssembledText& append_decimal(int64_t number);

  const char* c_str() const { return text_.data(); }
  std::string_view view() const { return {text_.data(), length_}; }

 private:
  std::array<char, kCapacity + 1> text_{};
  size_t length_ = 0;
};

}  // namespace orveld
