#pragma once
// The three draw-command queues. Painters never write pixels: they append
// commands here, and the frame presentation draws them in the order A
// (sprites), B (images), C (texts) and empties the queues. A command queued
// by a panel's painter is marked as that panel's, so that a frame can leave
// out the pictures of a panel that closed after queuing them.

#include <array>
#include <cstdint>

#include "graphics/screen_geometry.h"

namespace orveld {

inline constexpr int32_t kDrawQueueCapacity = 100;
/// A queued text keeps at most this many characters.
inline constexpr int32_t kDrawTextMax = 255;

/// The palette argument of a command that draws a direct-colour sprite.
inline constexpr const uint16_t* DRAW_RLE16 = nullptr;
/// The palette argument of an image command that draws a raw 16-bit image
/// in which colour 0 is transparent, sized by its clip rectangle.
extern const uint16_t* const DRAW_RAW_KEYED;

/// One queued drawing operation. The clip rectangle (inclusive on all four
/// sides) limits the drawing and is the area the command marks as changed.
struct DrawCommand {
  /// The picture (an RleSprite, or a raw image for the keyed kind); in the
  /// text queue the copied text.
  const void* image = nullptr;
  /// The palette of an 8-bit sprite, DRAW_RLE16 or DRAW_RAW_KEYED; in the
  /// text queue the font.
  const void* palette = nullptr;
  int32_t x = 0;
  int32_t clip_left = 0;
  int32_t clip_right = 0;
  int32_t y = 0;
  int32_t clip_top = 0;
  int32_t clip_bottom = 0;
  /// The panel (an `open_panel` value) whose painter queued the command;
  /// PANEL_NONE for the rest of the screen.
  int32_t panel = 0;
};

/// A: sprites, B: images, C: texts; each with the count of records in use.
extern std::array<DrawCommand, kDrawQueueCapacity> draw_queue_a, draw_queue_b, draw_queue_c;
extern int32_t draw_queue_a_count, draw_queue_b_count, draw_queue_c_count;
/// The text of the n-th command of queue C, copied when it was queued.
extern std::array<std::array<char, kDrawTextMax + 1>, kDrawQueueCapacity> draw_texts;

/// The panel whose painter is queuing commands now (PANEL_NONE when none is).
extern int32_t painting_panel;

/// Marks the commands queued while it lives as the given panel's.
class PanelPainting {
 public:
  explicit PanelPainting(int32_t panel) : outer_(painting_panel) { painting_panel = panel; }
  ~PanelPainting() { painting_panel = outer_; }
  PanelPainting(const PanelPainting&) = delete;
  PanelPainting& operator=(const PanelPainting&) = delete;

 private:
  int32_t outer_;
};

/// True for a command of a panel that has closed since it was queued: a frame
/// leaves it out, and a full queue lets go of it to make room.
bool shows_a_closed_panel(const DrawCommand& command);

/// Lets go of every command still queued for the panel (not PANEL_NONE): a
/// painter that queues its whole panel afresh takes the place of its earlier
/// picture in the same frame instead of piling a second one on it.
void let_go_of_panel(int32_t panel);

/// Queues a sprite: an 8-bit sprite drawn with the palette, or a
/// direct-colour sprite when the palette is DRAW_RLE16. A command beyond the
/// queue's capacity is dropped.
void queue_sprite_command(const uint8_t* image, const uint16_t* palette, Point at,
                          const ClipRect& clip);
/// The same for the image queue, where DRAW_RAW_KEYED selects a raw image.
void queue_image_command(const void* image, const uint16_t* palette, Point at,
                         const ClipRect& clip);
/// Copies the text (cut to 255 characters) into its slot and queues it to be
/// drawn in the font; the caller may reuse its buffer at once.
void queue_text_command(const char* text, const void* font, Point at, const ClipRect& clip);
/// Empties the three queues (what was queued is never drawn).
void clear_draw_queues();

void reset_draw_queues();

}  // namespace orveld
