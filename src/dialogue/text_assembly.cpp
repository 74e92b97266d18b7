/*
 * Builds a displayable text from a list of word offsets: each offset is resolved to a zero-ended
 * word in the pool, and the words are appended with a blank only before those that begin a new
 * word.
 */
#include "dialogue/text_assembly.h"

#include "dialogue/quest_tables.h"

namespace orveld {
namespace {

constexpr uint8_t kHyphen = 0x2D;

/// The word at `offset` as far as its 0 or the pool's end; empty outside the pool.
std::span<const uint8_t> word_at(uint16_t offset) {
  if (offset >= dialogue_word_pool.size()) return {};
  const std::span<const uint8_t> rest = std::span(dialogue_word_pool).subspan(offset);
  size_t length = 0;
  while (length < rest.size() && rest[length] != 0) ++length;
  return rest.first(length);
}

bool takes_blank_before(std::span<const uint8_t> word) {
  if (word.empty()) return false;
  const uint8_t first = word[0];
  const bool digit = first >= '0' && first <= '9';
  const bool lone_hyphen = word.size() == 1 && first == kHyphen;
  // Example: for the words "Hello", "," and "world", the comma (0x2C) is below 0x41 and joins,
  // giving "Hello, world".
  return first >= 0x41 || digit || lone_hyphen;
}

}  // namespace

int32_t assemble_text_from_words(std::span<char> out, int32_t text) {
  if (out.empty()) return 0;
  const size_t capacity = out.size() - 1;  // room for the ending 0
  size_t length = 0;
  const auto put = [&](uint8_t byte) {
    if (length < capacity) out[length++] = static_cast<char>(byte);
  };
  if (const auto offsets = list_entries(text_word_lists, text)) {
    for (const uint16_t offset : *offsets) {
      // Once the buffer is full, no later word can add a byte, so the loop stops.
      if (length == capacity) break;
      const std::span<const uint8_t> word = word_at(offset);
      if (length != 0 && takes_blank_before(word)) put(' ');
      for (uint8_t byte : word) put(byte);
    }
  }
  // The length never exceeds out.size() - 1, so the ending 0 always fits.
  out[length] = 0;
  return static_cast<int32_t>(length);
}

}  // namespace orveld
