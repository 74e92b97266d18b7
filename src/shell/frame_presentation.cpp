#include "shell/frame_presentation.h"

#include <algorithm>

#include "common/state_registry.h"
#include "data/map_loading.h"
#include "graphics/blitter_state.h"
#include "graphics/cursor_choice.h"
#include "graphics/cursor_shapes.h"
#include "graphics/display_device.h"
#include "graphics/draw_queues.h"
#include "graphics/rect_blitters.h"
#include "graphics/rle_blitters.h"
#include "graphics/text_commands.h"
#include "graphics/world_map_regions.h"
#include "graphics/world_view.h"
#include "interface/hotspot_masks.h"
#include "interface/panel_buttons.h"
#include "interface/panels.h"
#include "interface/side_panel.h"
#include "interface/trade_screen.h"
#include "platform/backend.h"
#include "services/input_capture.h"
#include "services/shutdown_request.h"
#include "services/video_clips.h"
#include "shell/screen_states.h"

namespace orveld {

uint16_t* frame_pixels = nullptr;

namespace {

enum class QueueKind { sprites, images, texts };

/// The union of the rectangles drawn this frame (inclusive edges).
struct ChangedRect {
  ClipRect r;
  void cover(const ClipRect& other) {
    r.left = std::min(r.left, other.left);
    r.top = std::min(r.top, other.top);
    r.right = std::max(r.right, other.right);
    r.bottom = std::max(r.bottom, other.bottom);
  }
};

ClipRect cursor_rect(int32_t x, int32_t y) {
  return {x, y, x + kCursorSize - 1, y + kCursorSize - 1};
}

void clip_to_screen() { set_clip_rect(0, 0, screen_right, screen_bottom); }

// Locks the frame surface: a busy surface is tried again a bounded number
// of times; a lost one is restored. False when the frame must be dropped.
bool lock_frame(platform::DisplayDevice& display) {
  platform::LockedSurface locked;
  for (int32_t tries = 0; tries < kLockTries; ++tries) {
    switch (display.lock_back_surface(locked)) {
      case platform::SurfaceResult::ok:
        frame_pixels = locked.pixels;
        return true;
      case platform::SurfaceResult::still_drawing:
        continue;
      case platform::SurfaceResult::surface_lost:
        display.restore_surfaces();
        return false;
      case platform::SurfaceResult::failed:
        return false;
    }
  }
  return false;
}

// In game, the world view is redrawn under an open panel unless the panel
// hides it; the open panel then queues itself again over the fresh view.
// True when the world was drawn.
bool draw_world_and_panel(ChangedRect& changed) {
  if (open_panel != PANEL_NONE && panel_hides_world != 0) return false;
  draw_world_view(frame_pixels);
  changed.cover({view_left, view_top, view_right, view_bottom});
  if (open_panel == PANEL_TRADE) {
    draw_trade_screen(0);
  } else if (open_panel != PANEL_NONE) {
    draw_panel(panel_drawing_number(open_panel));
  }
  return true;
}

void draw_command(QueueKind queue, const DrawCommand& c) {
  const Point at{c.x, c.y};
  if (queue == QueueKind::texts) {
    draw_queued_text(frame_pixels, c.palette, c.x, c.y, static_cast<const char*>(c.image));
    return;
  }
  if (c.image == nullptr) return;
  const auto* bytes = static_cast<const uint8_t*>(c.image);
  if (queue == QueueKind::images && c.palette == DRAW_RAW_KEYED) {
    draw_keyed_image(frame_pixels, static_cast<const uint16_t*>(c.image),
                     {c.x, c.y, c.clip_right - c.clip_left + 1, c.clip_bottom - c.clip_top + 1});
  } else if (c.palette == DRAW_RLE16) {
    draw_rle16_sprite(frame_pixels, RleSprite(bytes), at);
  } else {
    draw_rle8_sprite(frame_pixels, RleSprite(bytes), static_cast<const uint16_t*>(c.palette), at);
  }
}

// Draws a queue from its first record onward and empties it.
void execute_queue(QueueKind kind, const std::array<DrawCommand, kDrawQueueCapacity>& queue,
                   int32_t& count, ChangedRect& changed) {
  const int32_t n = std::clamp(count, 0, kDrawQueueCapacity);
  for (int32_t i = 0; i < n; ++i) {
    const DrawCommand& c = queue[i];
    if (shows_a_closed_panel(c)) continue;
    // A clip reaching past the screen still marks its whole area, but the
    // drawing stays on the surface.
    set_clip_rect(std::max(c.clip_left, 0), std::max(c.clip_top, 0),
                  std::min(c.clip_right, screen_right), std::min(c.clip_bottom, screen_bottom));
    draw_command(kind, c);
    changed.cover({c.clip_left, c.clip_top, c.clip_right, c.clip_bottom});
  }
  count = 0;
}

// The trade screen over the world leaves parts of the strip's band in sight,
// where the world stops. The strip is drawn there after every sprite that the
// tick queued and beneath the screen (images go after sprites). It has the
// emptied sprite queue to itself: however busy the tick was, no command of
// the strip is dropped.
void draw_strip_beside_trade_screen(ChangedRect& changed) {
  queue_shown_inventory_strip();
  execute_queue(QueueKind::sprites, draw_queue_a, draw_queue_a_count, changed);
}

void draw_cursor(ChangedRect& changed) {
  clip_to_screen();
  cursor_drawn_x = mouse_x;
  cursor_drawn_y = mouse_y;
  save_rect(frame_pixels, cursor_save_under.data(),
            {cursor_drawn_x, cursor_drawn_y, kCursorSize, kCursorSize});
  const int32_t shape = choose_cursor_image(screen_state == SCREEN_GAME && open_panel == PANEL_NONE);
  if (shape >= 0 && shape < kCursorSpriteCount && cursor_sprites[shape] != nullptr)
    draw_rle16_sprite(frame_pixels, RleSprite(cursor_sprites[shape]), {mouse_x, mouse_y});
  changed.cover(cursor_rect(mouse_x, mouse_y));
}

// Copies the changed rectangle to the screen; a lost surface is restored and
// the copy made once more. Every edge is kept on the screen (a command's clip
// may reach past any of them), and an empty rectangle is not copied.
void copy_changed_rect(platform::DisplayDevice& display, const ClipRect& changed) {
  const int32_t left = std::max(changed.left, 0);
  const int32_t top = std::max(changed.top, 0);
  const int32_t right = std::min(changed.right, screen_right);
  const int32_t bottom = std::min(changed.bottom, screen_bottom);
  if (left > right || top > bottom) return;
  if (display.copy_to_screen(left, top, right + 1, bottom + 1) ==
      platform::SurfaceResult::surface_lost) {
    display.restore_surfaces();
    display.copy_to_screen(left, top, right + 1, bottom + 1);
  }
}

}  // namespace

void present_frame() {
  hovered_character = nullptr;
  hovered_object = nullptr;
  if (quit_requested != 0 || video_playing != 0) return;
  // After a failed change of mode there is nothing to draw into.
  if (!primary_surface || !back_surface) return;
  platform::DisplayDevice& display = platform::backend().display();
  if (!lock_frame(display)) return;

  ChangedRect changed{cursor_rect(cursor_drawn_x, cursor_drawn_y)};
  clip_to_screen();
  restore_rect(frame_pixels, cursor_save_under.data(),
               {cursor_drawn_x, cursor_drawn_y, kCursorSize, kCursorSize});

  const bool in_game = screen_state == SCREEN_GAME;
  const bool world_drawn = in_game && draw_world_and_panel(changed);
  execute_queue(QueueKind::sprites, draw_queue_a, draw_queue_a_count, changed);
  if (world_drawn && open_panel == PANEL_TRADE) draw_strip_beside_trade_screen(changed);
  execute_queue(QueueKind::images, draw_queue_b, draw_queue_b_count, changed);
  execute_queue(QueueKind::texts, draw_queue_c, draw_queue_c_count, changed);
  if (in_game && open_panel == PANEL_MAP && (redraw_flags & REDRAW_REGION_MAP) != 0) {
    redraw_flags = static_cast<uint8_t>(redraw_flags & ~REDRAW_REGION_MAP);
    const HotspotMask& mask = travel_map_hotspot_mask();
    draw_world_map_regions(frame_pixels, {mask.rows, mask.runs}, visited_maps);
  }
  draw_cursor(changed);

  display.unlock_back_surface();
  frame_pixels = nullptr;
  copy_changed_rect(display, changed.r);
}

void blank_screen() {
  if (!primary_surface || !back_surface) return;
  platform::DisplayDevice& display = platform::backend().display();
  if (!lock_frame(display)) return;
  std::fill_n(frame_pixels, static_cast<size_t>(screen_width) * static_cast<size_t>(screen_height),
              uint16_t{0});
  display.unlock_back_surface();
  frame_pixels = nullptr;
  if (display.copy_to_screen(0, 0, screen_width, screen_height) ==
      platform::SurfaceResult::surface_lost)
    display.restore_surfaces();
}

void reset_frame_presentation() {
  frame_pixels = nullptr;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_address(frame_pixels);
}

const StateEntry kState{"frame_presentation", reset_frame_presentation, digest_state};

}  // namespace

}  // namespace orveld
