#include "graphics/draw_queues.h"

#include <cstring>

#include "common/state_registry.h"
#include "world/selection.h"

namespace orveld {

std::array<DrawCommand, kDrawQueueCapacity> draw_queue_a, draw_queue_b, draw_queue_c;
int32_t draw_queue_a_count = 0, draw_queue_b_count = 0, draw_queue_c_count = 0;
std::array<std::array<char, kDrawTextMax + 1>, kDrawQueueCapacity> draw_texts;
int32_t painting_panel = PANEL_NONE;

namespace {

// Only its address is used: no palette can lie there.
constexpr uint16_t kRawKeyedMarker = 0;

using DrawQueue = std::array<DrawCommand, kDrawQueueCapacity>;

// Lets go of the commands that `drop` picks; a text moves with its command.
template <typename Drop>
void drop_commands(DrawQueue& queue, int32_t& count, Drop drop) {
  int32_t kept = 0;
  for (int32_t i = 0; i < count; ++i) {
    if (drop(queue[i])) continue;
    if (kept != i) {
      queue[kept] = queue[i];
      if (&queue == &draw_queue_c) {
        draw_texts[kept] = draw_texts[i];
        queue[kept].image = draw_texts[kept].data();
      }
    }
    ++kept;
  }
  count = kept;
}

// The record at the end of a queue, or null when the queue is full: painters
// keep within the capacity, and a frame that was dropped with its commands
// still queued must not let the next one write past the end. A full queue
// first makes room from what a closed panel left in it.
DrawCommand* append(DrawQueue& queue, int32_t& count) {
  if (count == kDrawQueueCapacity) drop_commands(queue, count, shows_a_closed_panel);
  if (count < 0 || count >= kDrawQueueCapacity) return nullptr;
  return &queue[count++];
}

void fill(DrawCommand& c, const void* image, const void* palette, Point at, const ClipRect& clip) {
  c = {image, palette, at.x, clip.left, clip.right, at.y, clip.top, clip.bottom, painting_panel};
}

}  // namespace

const uint16_t* const DRAW_RAW_KEYED = &kRawKeyedMarker;

bool shows_a_closed_panel(const DrawCommand& command) {
  return command.panel != PANEL_NONE && command.panel != open_panel;
}

void queue_sprite_command(const uint8_t* image, const uint16_t* palette, Point at,
                          const ClipRect& clip) {
  if (DrawCommand* c = append(draw_queue_a, draw_queue_a_count))
    fill(*c, image, palette, at, clip);
}

void queue_image_command(const void* image, const uint16_t* palette, Point at,
                         const ClipRect& clip) {
  if (DrawCommand* c = append(draw_queue_b, draw_queue_b_count))
    fill(*c, image, palette, at, clip);
}

void queue_text_command(const char* text, const void* font, Point at, const ClipRect& clip) {
  DrawCommand* c = append(draw_queue_c, draw_queue_c_count);
  if (!c) return;
  char* copy = draw_texts[static_cast<size_t>(c - draw_queue_c.data())].data();
  const size_t length = text ? strnlen(text, kDrawTextMax) : 0;
  if (length > 0) std::memcpy(copy, text, length);
  copy[length] = '\0';
  fill(*c, copy, font, at, clip);
}

void let_go_of_panel(int32_t panel) {
  if (panel == PANEL_NONE) return;
  const auto of_panel = [panel](const DrawCommand& c) { return c.panel == panel; };
  drop_commands(draw_queue_a, draw_queue_a_count, of_panel);
  drop_commands(draw_queue_b, draw_queue_b_count, of_panel);
  drop_commands(draw_queue_c, draw_queue_c_count, of_panel);
}

void clear_draw_queues() { draw_queue_a_count = draw_queue_b_count = draw_queue_c_count = 0; }

void reset_draw_queues() {
  clear_draw_queues();
  draw_queue_a = draw_queue_b = draw_queue_c = {};
  for (auto& text : draw_texts) text.fill('\0');
  painting_panel = PANEL_NONE;
}

namespace {

void digest_state(StateDigest& d) {
  for (const auto* queue : {&draw_queue_a, &draw_queue_b, &draw_queue_c})
    for (const DrawCommand& c : *queue) {
      d.add_address(c.image);
      d.add_address(c.palette);
      d.add_all(c.x, c.clip_left, c.clip_right, c.y, c.clip_top, c.clip_bottom, c.panel);
    }
  d.add_all(draw_queue_a_count, draw_queue_b_count, draw_queue_c_count, draw_texts, painting_panel);
}

const StateEntry kState{"draw_queues", reset_draw_queues, digest_state};

}  // namespace

}  // namespace orveld
