#include "graphics/text_commands.h"

#include "graphics/fonts.h"

namespace orveld {

void draw_queued_text(uint16_t* frame, const void* font, int32_t x, int32_t y, const char* text) {
  if (font == nullptr) return;  // a text queued without a font has nothing to draw with
  draw_text(frame, *static_cast<const Font*>(font), {x, y}, text);
}

}  // namespace orveld
