/*
 * Draws the hero's body and worn equipment into a scratch image that shares the cell grid's
 * storage. The blitters' clip and pitch are pointed at the image, and the view corner is zeroed,
 * so that world-style drawing lands in image coordinates. Afterwards the clip, the pitch and the
 * view corner are given back to the screen.
 */
#include "interface/hero_figure.h"

#include <algorithm>

#include "graphics/blitter_state.h"
#include "graphics/character_body.h"
#include "graphics/character_figures.h"
#include "graphics/rle_blitters.h"
#include "graphics/world_palette.h"
#include "graphics/world_view.h"
#include "world/cell_grid.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {

// The scratch image is handed out as the cell grid's storage, so the two must be exactly the same
// size.
static_assert(sizeof(cell_grid) == kHeroFigureWidth * kHeroFigureHeight * sizeof(uint16_t));

namespace {

// Where the body sprite's corner lies in the scratch image.
constexpr Point kBodyCorner{60, 20};

}  // namespace

uint16_t* hero_figure_image() { return &cell_grid[0][0]; }

void draw_hero_figure() {
  uint16_t* image = hero_figure_image();
  set_clip_rect(0, 0, kHeroFigureWidth - 1, kHeroFigureHeight - 1);
  set_surface_pitch(kHeroFigureWidth);
  // Cleared on every call, so no map data or earlier figure remains.
  std::fill(image, image + kHeroFigureWidth * kHeroFigureHeight, uint16_t{0});
  // Only view_left and view_top are saved and put back afterwards.
  const int32_t kept_left = view_left, kept_top = view_top;
  view_left = view_top = view_origin_x = view_origin_y = 0;

  if (hero >= 0 && hero < kCharacterCount) {
    CharacterRecord& h = characters[hero];
    const std::optional<BodyFrame> body = character_body_frame(h);
    if (body) {
      // The equipment is placed from the body's position.
      h.pixel_x = kBodyCorner.x - body->placement.sprite_dx;
      h.pixel_y = kBodyCorner.y - body->placement.sprite_dy;
      if (body->sprite)
        draw_rle8_sprite(image, *body->sprite, world_palette(h.palette, true), kBodyCorner);
      draw_character_equipment(image, hero, true);
    }
  }

  // Gives the blitters back the screen's clip and pitch.
  set_clip_rect(0, 0, screen_right, screen_bottom);
  set_surface_pitch(screen_width);
  view_left = kept_left;
  view_top = kept_top;
}

}  // namespace orveld
