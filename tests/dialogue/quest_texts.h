#pragma once
// Puts words and texts straight into the quest tables, for tests that need
// a text number to show.

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "dialogue/quest_tables.h"

namespace orveld::test {

/// Lays words into the word pool and texts into the text lists from the
/// tables' starts on; each word is given in code page 866 bytes.
class QuestTexts {
 public:
  /// The offset of a new word in the pool.
  uint16_t word(std::string_view bytes) {
    const auto at = static_cast<uint16_t>(pool_used_);
    for (char c : bytes) dialogue_word_pool[pool_used_++] = static_cast<uint8_t>(c);
    dialogue_word_pool[pool_used_++] = 0;
    return at;
  }
  /// The number of a new text made of these words.
  template <typename Words>
  int32_t text(const Words& words) {
    const auto at = static_cast<int32_t>(lists_used_);
    for (std::string_view w : words) text_word_lists[lists_used_++] = word(w);
    text_word_lists[lists_used_++] = kListEnd;
    return at;
  }
  int32_t text(std::initializer_list<std::string_view> words) { return text<>(words); }

 private:
  size_t pool_used_ = 0;
  size_t lists_used_ = 0;
};

}  // namespace orveld::test
