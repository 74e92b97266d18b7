#pragma once
// Word wrapping of the interface's long texts: one line per text command.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "graphics/fonts.h"

namespace orveld {

/// Words and lines hold at most this many characters (their buffers are 256 bytes).
inline constexpr size_t wrap_buffer_capacity = 255;

/// The line step of wrapped text in every font, in pixels.
inline constexpr int32_t wrap_line_step = 15;

/// Copies the next word of `text` into `word`: the bytes above 32, then the
/// byte at or below 32 that ends them unless it is the text's ending 0, then
/// a 0. Returns the length copied: 0 at the end of the text; a lone blank
/// when two blanks follow each other. A word longer than 255 characters is
/// cut there; its rest is the next word.
size_t copy_next_word(char (&word)[wrap_buffer_capacity + 1], const char* text);

/// Breaks the text into lines of words for `width` pixels and hands each line
/// to `emit_line` in order. A line is closed before a word that would bring
/// its width to `width` or more, even when the line is still empty (a word
/// wider than the width then follows an empty line, on a line of its own); a
/// word is never split across lines, and line feeds and other control bytes
/// end words but do not break lines. A line that would pass 255 characters
/// is closed before the word too.
void wrap_text(const char* text, const Font& font, int32_t width,
               const std::function<void(const char* line)>& emit_line);

/// Queues the text wrapped to `width` pixels, one text command per line, from
/// (x, y) down in steps of 15 pixels, each line clipped to (x, its y) and the
/// screen's bottom-right corner. `y` becomes the next free line: it moves by
/// 15 per queued line and stays put for an empty text.
void draw_wrapped_text(const char* text, const Font& font, int32_t x, int32_t& y, int32_t width);

}  // namespace orveld
