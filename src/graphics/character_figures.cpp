/*
 * Draws a character's body sprite and, for anything but a creature, its worn equipment over it,
 * taking palettes from world_palette and leaving them unchanged on a lit cell. It also adds the
 * equipment's shadows to the shadow spans. Each function returns at once for a character index
 * outside the table.
 */
#include "graphics/character_figures.h"

#include "graphics/character_body.h"
#include "graphics/rle_blitters.h"
#include "graphics/shadow_spans.h"
#include "graphics/world_palette.h"
#include "graphics/worn_equipment_frame.h"
#include "world/world_tables.h"

namespace orveld {

const uint8_t* draw_character_figure(uint16_t* frame, int32_t character, Point at) {
  if (character < 0 || character >= kCharacterCount) return nullptr;
  const CharacterRecord& c = characters[character];
  const std::optional<BodyFrame> body = character_body_frame(c);
  if (!body || !body->sprite) return nullptr;
  // A locally lit place shows the figure in its own colours, day or night.
  const bool unchanged = stands_on_lit_cell(c);
  draw_rle8_sprite(frame, *body->sprite, world_palette(c.palette, unchanged), at);
  if (!is_creature(c)) draw_character_equipment(frame, character, unchanged);
  return body->sprite->bytes();
}

void draw_character_equipment(uint16_t* frame, int32_t character, bool unchanged_palettes) {
  if (character < 0 || character >= kCharacterCount) return;
  const WornEquipment& worn = worn_equipment_of(character);
  // Only the first worn.count pieces are read; a piece without a sprite is skipped, and each is
  // drawn at its own position, after the body so it lies over it.
  for (int32_t i = 0; i < worn.count; ++i) {
    const EquipmentPiece& piece = worn.pieces[i];
    if (piece.sprite) draw_rle8_sprite(frame, *piece.sprite, world_palette(piece.palette, unchanged_palettes), piece.sprite_at);
  }
}

void add_equipment_shadow_spans(int32_t character) {
  if (character < 0 || character >= kCharacterCount) return;
  const WornEquipment& worn = worn_equipment_of(character);
  for (int32_t i = 0; i < worn.count; ++i) {
    const EquipmentPiece& piece = worn.pieces[i];
    // Only pieces with a shadow add spans, at their own shadow position.
    if (piece.shadow) add_shadow_spans(*piece.shadow, piece.shadow_at);
  }
}

}  // namespace orveld
