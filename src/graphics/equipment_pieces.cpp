/*
 * For each slot in the chosen drawing order, builds one screen piece from the item in that slot.
 * The item's kind gives an equipment set, one higher when the slot is held ready. That set's frame
 * table gives the image for the character's action, facing and frame. The piece sits at the view
 * origin plus the character's pixel position and the body set's attachment point, shifted by the
 * set's own sprite and shadow offsets. At most one piece is made per slot, so count never passes
 * the array size.
 */
#include "graphics/equipment_pieces.h"

#include "economy/economy_tables.h"
#include "economy/items.h"
#include "graphics/equipment_order.h"
#include "world/set_sprites.h"
#include "graphics/world_view.h"
#include "world/animation_set.h"

namespace orveld {

namespace {

// The equipment set drawn for the item in a slot; -1 for none.
int32_t equipment_set_of(const CharacterRecord& c, int32_t slot, const EquipmentDrawing& drawing) {
  // Number 0 is an empty slot; numbers at or past kItemCount would read past the item table.
  const uint16_t number = c.equipment[slot];
  if (number == 0 || number >= kItemCount) return -1;
  const EquipmentKind* kind = find_kind_row(items[number]).equipment;
  if (kind == nullptr || kind->equipment_set < 0) return -1;
  // A weapon or shield held ready has its own look, the set after its slung one.
  const int32_t set = drawing.shows_held_look(slot) ? kind->equipment_set + 1 : kind->equipment_set;
  return set < kEquipmentAnimSets ? set : -1;
}

}  // namespace

void work_out_worn_equipment(const CharacterRecord& c, WornEquipment& worn) {
  // Reset before the early return, so a rejected character leaves no pieces from the previous one.
  worn.count = 0;
  const int32_t action = c.action;
  const int32_t facing = c.facing & (kFacings - 1);
  const int32_t frame = c.frame;
  if (is_creature(c) || c.body_set >= kBodyAnimSets || action >= kHumanAnimActions || frame >= kHumanFrameSlots)
    return;
  // One attachment point, from the body set, serves every piece of this frame.
  const AttachmentPoint attachment = body_anim_sets[c.body_set].attachments[action][facing][frame];
  const EquipmentDrawing drawing = choose_equipment_drawing(c);
  for (const uint8_t slot : drawing.order) {
    const int32_t set_number = equipment_set_of(c, slot, drawing);
    if (set_number < 0) continue;
    const HumanAnimationSet& set = equipment_anim_sets[set_number];
    const auto& row = set.frame_table[action][facing];
    // Frames beyond what this set's row shows are skipped, not clamped.
    if (frame >= shown_frame_count(row)) continue;
    const int32_t image = row.image[frame];
    if (image < 0 || image >= kHumanImages) continue;
    const SpriteDescriptor& d = set.descriptors[image];
    const SpritePlacement& p = set.placements[action][facing][frame];
    const std::span<const uint8_t> data = equipment_anim_sprites[set_number];
    const int32_t x = view_origin_x + c.pixel_x + attachment.dx;
    const int32_t y = view_origin_y + c.pixel_y + attachment.dy;
    worn.pieces[worn.count++] = {sprite_in_set_data(data, d.sprite_offset),
                                 sprite_in_set_data(data, d.shadow_offset), set.palette,
                                 {x + p.sprite_dx, y + p.sprite_dy}, {x + p.shadow_dx, y + p.shadow_dy}};
  }
}

}  // namespace orveld
