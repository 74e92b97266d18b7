#pragma once
// Texts made of the quest tables' words: a text is a list of word offsets
// into the word pool, joined with the game's spacing rules.

#include <cstdint>
#include <span>

namespace orveld {

/// Writes text `text` into `out` and ends it with a 0: a blank goes before
/// every word but the first that starts with a letter (0x41 and above, so
/// Cyrillic too) or a digit, or that is a hyphen alone; punctuation and any
/// other word starting below 0x41 joins the word before. Returns the number
/// of bytes written before the 0. The text is cut where `out` is full; a
/// text number outside the text lists gives an empty text, a word offset
/// outside the pool an empty word, and a list or word without its end stops
/// at the end of its table.
int32_t assemble_text_from_words(std::span<char> out, int32_t text);

}  // namespace orveld
