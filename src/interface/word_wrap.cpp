/*
 * Splits text into words, packs them into lines that fit a pixel width, and queues each line as a
 * text command, moving y down one step per line.
 */
#include "interface/word_wrap.h"

#include <cstring>

#include "graphics/display_device.h"
#include "graphics/draw_queues.h"

namespace orveld {

size_t copy_next_word(char (&word)[wrap_buffer_capacity + 1], const char* text) {
  size_t length = 0;
  while (length < wrap_buffer_capacity && static_cast<uint8_t>(text[length]) > 32) {
    word[length] = text[length];
    ++length;
  }
  // The byte that ended the word travels with it, so blanks stay in the line; the text's ending 0
  // is left for the next call, which then returns 0.
  if (length < wrap_buffer_capacity && text[length] != 0) {
    word[length] = text[length];
    ++length;
  }
  word[length] = 0;
  return length;
}

void wrap_text(const char* text, const Font& font, int32_t width,
               const std::function<void(const char* line)>& emit_line) {
  char word[wrap_buffer_capacity + 1];
  char line[wrap_buffer_capacity + 1] = {};
  size_t line_length = 0;
  int32_t line_width = 0;
  for (size_t word_length; (word_length = copy_next_word(word, text)) != 0; text += word_length) {
    const int32_t word_width = measure_text(font, word);
    if (line_width + word_width >= width || line_length + word_length > wrap_buffer_capacity) {
      emit_line(line);
      line_length = 0;
      line_width = 0;
    }
    // Copying word_length + 1 bytes brings the word's 0 along, so line stays a terminated string
    // for emit_line.
    std::memcpy(line + line_length, word, word_length + 1);
    line_length += word_length;
    line_width += word_width;
  }
  if (line_length != 0) emit_line(line);
}

void draw_wrapped_text(const char* text, const Font& font, int32_t x, int32_t& y, int32_t width) {
  wrap_text(text, font, width, [&](const char* line) {
    queue_text_command(line, &font, {x, y}, {x, y, screen_right, screen_bottom});
    y += wrap_line_step;
  });
}

}  // namespace orveld
