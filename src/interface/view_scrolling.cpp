#include "interface/view_scrolling.h"

#include "common/state_registry.h"
#include "services/input_capture.h"
#include "world/character_record.h"
#include "world/geometry.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {

int32_t followed_character = kNoCharacter;

namespace {

// The scroll position the cursor asks for: 32 pixels toward the edge it
// touches, while the view is not yet there. On the bottom row, the strip's
// own row, the view only moves up or down.
Pixel edge_scrolled(Pixel s) {
  if (mouse_y < screen_bottom) {
    if (mouse_x == 0 && scroll_x > kScrollMinX) {
      s.x -= kEdgeScrollStep;
    } else if (mouse_x == screen_right && scroll_x + view_width < map_width_px) {
      s.x += kEdgeScrollStep;
    }
  }
  if (mouse_y == 0 && scroll_y > kScrollMinY) {
    s.y -= kEdgeScrollStep;
  } else if (mouse_y == screen_bottom && scroll_y + view_height < map_height_px) {
    s.y += kEdgeScrollStep;
  }
  return s;
}

// How far a walker's drawn figure has come from its cell centre at frame f
// of its walk: five pixels a frame straight east or west, two and a half
// on the diagonals; walking north or south it keeps its centre's x.
int32_t walk_offset_x(int32_t facing, int32_t f) {
  switch (facing) {
    case DIR_W:
      return -5 * f;
    case DIR_NW:
    case DIR_SW:
      return -(2 * f + f / 2);
    case DIR_NE:
    case DIR_SE:
      return 2 * f + f / 2;
    case DIR_E:
      return 5 * f;
    default:
      return 0;
  }
}

// The middle of a drawn extent, rounded up to an even pixel.
int32_t even_middle(int32_t start, int32_t size) { return 2 * ((start + size / 2 + 1) / 2); }

// Where the followed character stands in world pixels. A walker going east
// or west is taken from its cell centre and frame, which move smoothly,
// rather than from its sprite, whose width changes with the frame.
Pixel followed_position(const CharacterRecord& c) {
  const bool walking = c.action == ACTION_WALK || c.action == ACTION_WALK_UNARMED;
  Pixel p;
  if (walking && c.facing != DIR_N && c.facing != DIR_S) {
    p.x = c.pixel_x + walk_offset_x(c.facing, c.frame);
  } else {
    p.x = even_middle(c.draw_x, c.draw_width) - view_left;
  }
  p.y = even_middle(c.draw_y, c.draw_height) - view_top;
  return p;
}

// The scroll position that keeps the followed character 60 pixels inside
// the view's sides and 50 inside its top and bottom.
Pixel followed(Pixel s, Pixel at) {
  if (at.x < s.x + kFollowMarginX) {
    s.x = at.x - kFollowMarginX;
  } else if (at.x >= s.x + view_width - kFollowMarginX) {
    s.x = at.x - view_width + kFollowMarginX;
  }
  if (at.y < s.y + kFollowMarginY) {
    s.y = at.y - kFollowMarginY;
  } else if (at.y >= s.y + view_height - kFollowMarginY) {
    s.y = at.y - view_height + kFollowMarginY;
  }
  return s;
}

}  // namespace

void scroll_view() {
  Pixel s = edge_scrolled({scroll_x, scroll_y});
  // A followed character outside the table (a stale index) is not followed.
  if (followed_character >= 0 && followed_character < kCharacterCount)
    s = followed(s, followed_position(characters[followed_character]));
  if (s.x == scroll_x && s.y == scroll_y) return;
  scroll_view_to(s.x, s.y);
}

void reset_view_scrolling() { followed_character = kNoCharacter; }

namespace {

void digest_state(StateDigest& d) { d.add(followed_character); }

const StateEntry kState{"view_scrolling", reset_view_scrolling, digest_state};

}  // namespace

}  // namespace orveld
