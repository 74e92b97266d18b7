/*
 * Queues the hero-creation screen from the hero's record onto the draw queues. It queues the tiled
 * backdrop and screen picture first, then the three people buttons, the marks for class and
 * skills, the values, the start and back buttons, and last the figure that hero_figure draws. A
 * Painter carries the layout and the offset that centres the mark. It turns entry numbers into
 * corners of hero_creation_positions, and every item it queues is clipped to the whole screen.
 */
#include "interface/hero_creation_painter.h"

#include <string>

#include "common/rle_sprite.h"
#include "data/screen_pictures.h"
#include "graphics/display_device.h"
#include "graphics/draw_queues.h"
#include "graphics/fonts.h"
#include "interface/hero_figure.h"
#include "interface/number_format.h"
#include "world/character_values.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {

// Each entry holds one rectangle per layout. The painter reads only the corner x0, y0, except for
// entry 3, whose width and height centre the marks.
const ButtonRect hero_creation_positions[34] = {
    {{{44, 94, 101, 160}, {44, 108, 120, 190}}},
    {{{137, 94, 195, 160}, {155, 108, 236, 190}}},
    {{{229, 94, 287, 160}, {265, 108, 346, 190}}},
    {{{481, 68, 501, 88}, {582, 81, 602, 101}}},
    {{{448, 68, 468, 88}, {549, 81, 569, 101}}},
    {{{448, 36, 468, 56}, {549, 49, 569, 69}}},
    {{{481, 36, 501, 56}, {582, 49, 602, 69}}},
    {{{465, 160, 485, 175}, {545, 195, 575, 210}}},
    {{{465, 178, 485, 193}, {545, 218, 575, 233}}},
    {{{465, 196, 485, 211}, {545, 239, 575, 254}}},
    {{{465, 214, 485, 229}, {545, 259, 575, 274}}},
    {{{513, 254, 543, 269}, {607, 311, 643, 326}}},
    {{{513, 272, 543, 287}, {607, 333, 643, 348}}},
    {{{575, 334, 605, 349}, {695, 414, 725, 429}}},
    {{{575, 352, 605, 367}, {695, 436, 725, 451}}},
    {{{434, 333, 454, 353}, {542, 413, 562, 433}}},
    {{{434, 350, 454, 370}, {542, 434, 562, 454}}},
    {{{461, 387, 481, 407}, {542, 466, 562, 486}}},
    {{{461, 404, 481, 424}, {542, 487, 562, 507}}},
    {{{461, 421, 481, 441}, {542, 509, 562, 529}}},
    {{{65, 427, 165, 460}, {85, 527, 185, 560}}},
    {{{175, 427, 275, 460}, {195, 527, 295, 560}}},
    {{{470, 127, 470, 127}, {570, 160, 570, 160}}},
    {{{40, 206, 302, 406}, {40, 266, 357, 566}}},
    {{{463, 134, 493, 149}, {543, 164, 577, 179}}},
    // 25 to 32: the attribute buttons, which the painter does not draw.
    {{{0, 0, 0, 0}, {0, 0, 0, 0}}},
    {{{0, 0, 0, 0}, {0, 0, 0, 0}}},
    {{{0, 0, 0, 0}, {0, 0, 0, 0}}},
    {{{0, 0, 0, 0}, {0, 0, 0, 0}}},
    {{{0, 0, 0, 0}, {0, 0, 0, 0}}},
    {{{0, 0, 0, 0}, {0, 0, 0, 0}}},
    {{{0, 0, 0, 0}, {0, 0, 0, 0}}},
    {{{0, 0, 0, 0}, {0, 0, 0, 0}}},
    button_list_end,
};

namespace {

// Indices into hero_creation_positions. Entries 0 to 2 are the people buttons, and a class mark
// sits at entry class + 1.
enum Entry : int32_t {
  ENTRY_PEOPLE = 0,
  ENTRY_MARK_SIZE = 3,
  ENTRY_CHARISMA = 7,
  ENTRY_STRENGTH = 8,
  ENTRY_AGILITY = 9,
  ENTRY_ENDURANCE = 10,
  ENTRY_CARRYING = 11,
  ENTRY_RETINUE = 12,
  ENTRY_SMITHING = 13,
  ENTRY_BUILDING = 14,
  ENTRY_MELEE = 15,
  ENTRY_BOW = 16,
  ENTRY_LORE = 17,
  ENTRY_TRADE = 18,
  ENTRY_HEALING = 19,
  ENTRY_START = 20,
  ENTRY_BACK = 21,
  ENTRY_FIGURE = 22,
  ENTRY_EXPERIENCE = 24,
};

// Side of the square backdrop picture in pixels, and so the tiling step across and down.
constexpr int32_t kBackdropTile = 100;
// The body set each people button stands for.
constexpr uint8_t kPeopleOfButton[3] = {1, 2, 0};

// Built once per draw, so every entry uses the same layout and mark offset.
struct Painter {
  int layout;
  Point mark_offset;

  // The entry's top-left corner in this layout. Entries 25 to 32 give (0, 0).
  Point at(int32_t entry) const {
    const LayoutRect& r = hero_creation_positions[entry].layout[layout];
    return {r.x0, r.y0};
  }
  static ClipRect screen() { return {0, 0, screen_right, screen_bottom}; }
  void image(int32_t slot, Point p) const {
    const InterfaceImage picture = interface_image(slot);
    queue_image_command(picture.sprite, picture.palette, p, screen());
  }
  // The mark is shifted by mark_offset, so it sits centred in a box of entry 3's size at the
  // entry's corner.
  void mark(int32_t entry) const {
    const Point p = at(entry);
    image(IMAGE_NEW_HERO_MARK, {p.x + mark_offset.x, p.y + mark_offset.y});
  }
  void text(int32_t entry, const std::string& s) const {
    queue_text_command(s.c_str(), &font_small, at(entry), screen());
  }
};

// Half the spare room around the mark inside entry 3's box. In layout 0 the box is 20 x 20, so a
// 14-pixel mark would get (20 - 14) / 2 = 3 on that axis.
Point centring_offset(int layout) {
  const RleSprite mark(interface_image(IMAGE_NEW_HERO_MARK).sprite);
  const LayoutRect& box = hero_creation_positions[ENTRY_MARK_SIZE].layout[layout];
  return {(box.x1 - box.x0 - mark.width()) / 2, (box.y1 - box.y0 - mark.height()) / 2};
}

// Enough tiles to cover the screen, rounding up. At 640 x 480 that is 7 columns and 5 rows, and
// the seventh column is cut by the screen clip.
void queue_backdrop() {
  const InterfaceImage tile = interface_image(IMAGE_NEW_HERO_BACKDROP);
  const ClipRect screen = Painter::screen();
  for (int32_t c = 0; c < (screen_width + kBackdropTile - 1) / kBackdropTile; ++c)
    for (int32_t r = 0; r < (screen_height + kBackdropTile - 1) / kBackdropTile; ++r)
      queue_sprite_command(tile.sprite, tile.palette, {kBackdropTile * c, kBackdropTile * r},
                           screen);
  // The screen picture is queued after the tiles, so it lies over them.
  const InterfaceImage picture = interface_image(IMAGE_NEW_HERO_SCREEN);
  queue_sprite_command(picture.sprite, picture.palette, {0, 0}, screen);
}

// The carrying limit in the game's weight units, one digit after the point.
std::string carrying_limit_text(const CharacterRecord& h) {
  // Integer division before scaling. Endurance 12 gives 12000 / 3 + 10000 = 14000, which is shown
  // as 14.0.
  const int32_t grams = h.endurance * 1000 / 3 + 10000;
  return format_decimal(grams * 0.001, 4, 1);
}

}  // namespace

// Queues nothing for a hero index outside the table. A display_mode_index other than 1 uses layout
// 0.
void draw_hero_creation_screen(int32_t pressed) {
  if (hero < 0 || hero >= kCharacterCount) return;
  const CharacterRecord& h = characters[hero];
  const int layout = display_mode_index == 1 ? 1 : 0;
  const Painter paint{layout, centring_offset(layout)};

  queue_backdrop();
  // Button b shows picture 502 + 2b, plus 1 when the hero's body set is not kPeopleOfButton[b].
  // With body set 0, button 2 shows 506, and buttons 0 and 1 show 503 and 505.
  for (int32_t b = 0; b < 3; ++b) {
    const int32_t not_chosen = h.body_set == kPeopleOfButton[b] ? 0 : 1;
    paint.image(IMAGE_NEW_HERO_PEOPLE + 2 * b + not_chosen, paint.at(ENTRY_PEOPLE + b));
  }
  const int32_t hero_class = h.kind & KIND_CLASS_MASK;
  // Classes outside merchant to warrior get no mark.
  if (hero_class >= CLASS_MERCHANT && hero_class <= CLASS_WARRIOR) paint.mark(hero_class + 1);

  // The base attributes are shown, not the current ones.
  paint.text(ENTRY_CHARISMA, std::to_string(h.charisma_base));
  paint.text(ENTRY_STRENGTH, std::to_string(h.strength_base));
  paint.text(ENTRY_AGILITY, std::to_string(h.agility_base));
  paint.text(ENTRY_ENDURANCE, std::to_string(h.endurance_base));
  paint.text(ENTRY_CARRYING, carrying_limit_text(h));
  paint.text(ENTRY_RETINUE, std::to_string(compute_charisma_rank(h)));
  paint.text(ENTRY_SMITHING, std::to_string(h.smithing_skill));
  paint.text(ENTRY_BUILDING, std::to_string(h.building_skill));

  // Exactly one of melee and bow is marked, and a tie goes to bow.
  paint.mark(h.bow_skill < h.melee_skill ? ENTRY_MELEE : ENTRY_BOW);
  // Lore and trade need more than 10 for a mark, healing more than 50.
  if (h.lore_skill > 10) paint.mark(ENTRY_LORE);
  if (h.trade_skill > 10) paint.mark(ENTRY_TRADE);
  if (h.healing_skill > 50) paint.mark(ENTRY_HEALING);
  paint.text(ENTRY_EXPERIENCE, std::to_string(h.experience));

  // Each button's pressed picture is the next slot. NEW_HERO_NOTHING_PRESSED shows both buttons
  // unpressed.
  const int32_t start = IMAGE_NEW_HERO_START + (pressed == NEW_HERO_START_PRESSED ? 1 : 0);
  const int32_t back = IMAGE_NEW_HERO_BACK + (pressed == NEW_HERO_BACK_PRESSED ? 1 : 0);
  paint.image(start, paint.at(ENTRY_START));
  paint.image(back, paint.at(ENTRY_BACK));

  // The scratch image is filled before it is queued.
  draw_hero_figure();
  const Point figure = paint.at(ENTRY_FIGURE);
  // The clip rectangle is inclusive, so a last offset of 159 shows exactly the top 160 x 160 of
  // the 160 x 320 image.
  const int32_t last = kHeroFigureShown - 1;
  queue_image_command(hero_figure_image(), DRAW_RAW_KEYED, figure,
                      {figure.x, figure.y, figure.x + last, figure.y + last});
}

}  // namespace orveld
