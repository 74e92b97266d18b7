// The portraits of the side panel: a member's picture by people, class and
// health, its selection frame and its health bar.

#include <algorithm>

#include "graphics/draw_queues.h"
#include "graphics/palette_bank.h"
#include "interface/item_slot_palette.h"
#include "interface/side_panel.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

/// + 4 dead, else by hit points: + 3 up to 400, + 2 up to 800, + 1 up to 1200.
int32_t health_band(const CharacterRecord& c) {
  if (is_dead(c)) return 4;
  if (c.hit_points <= 400) return 3;
  if (c.hit_points <= 800) return 2;
  if (c.hit_points <= 1200) return 1;
  return 0;
}

int32_t health_bar_slot(const CharacterRecord& c) {
  if (c.poison != 0) return IMAGE_HEALTH_BAR_POISONED;
  if (c.hit_points <= 400) return IMAGE_HEALTH_BAR_LOW;
  if (c.hit_points <= 800) return IMAGE_HEALTH_BAR_MIDDLE;
  return IMAGE_HEALTH_BAR_HIGH;
}

bool is_recoiling(const CharacterRecord& c) {
  return c.action == ACTION_RECOIL || c.action == ACTION_RECOIL_UNARMED;
}

/// The picture of a person; a recoiling one is tinted red. A slot past the
/// picture table (a people number from the data beyond the three) shows
/// nothing.
void queue_portrait_picture(int32_t character, Point at) {
  const int32_t slot = portrait_picture_slot(character);
  if (slot >= kInterfaceImageCount) return;
  const InterfaceImage picture = interface_image(slot);
  const uint16_t* palette = picture.palette;
  if (is_recoiling(characters[character]) && interface_slot_kinds[slot] == InterfaceSlotKind::paletted)
    palette = tint_palette_copy(interface_images[slot].palette, TINT_RED);
  queue_sprite_command(picture.sprite, palette, at, {0, at.y, screen_right, screen_bottom});
}

}  // namespace

int32_t portrait_picture_slot(int32_t character) {
  const CharacterRecord& c = characters[character];
  const int32_t people = kPortraitPeopleStep * c.body_set;
  const int32_t first = character == hero
                            ? IMAGE_HERO_PORTRAITS + people
                            : IMAGE_MEMBER_PORTRAITS + kPortraitClassStep * (c.kind & KIND_CLASS_MASK) + people;
  return first + health_band(c);
}

void draw_party_portrait(int32_t character) {
  if (character < 0 || character >= kCharacterCount || party_group < 0 || party_group >= kGroupCount) return;
  const int32_t position = character - groups[party_group].first_member;
  if (position < 0 || position >= kPortraitCount) return;
  const int32_t layout = side_panel_layout();
  const Point at = portrait_positions[layout][position];
  const CharacterRecord& c = characters[character];
  // A creature in the party has no picture, only its frame and bar.
  if (!is_creature(c)) queue_portrait_picture(character, at);
  const uint16_t* plain = palette_at_offset(0);
  if (is_character_selected(character) != 0) {
    const InterfaceImage frame = interface_image(IMAGE_SELECTION_FRAME);
    queue_sprite_command(frame.sprite, plain, at, {at.x, at.y, screen_right, screen_bottom});
  }
  if (c.hit_points == 0) return;
  // Only the bar's lowest rows show, as many as its length: it grows upwards.
  const int32_t full = kHealthBarLength[layout];
  const Point offset = kHealthBarOffset[layout];
  const int32_t length = std::max(c.hit_points * full / kFullHitPoints, 1);
  const InterfaceImage bar = interface_image(health_bar_slot(c));
  queue_sprite_command(bar.sprite, plain, {at.x + offset.x, at.y + offset.y},
                       {at.x, at.y + offset.y + full - length, view_left, view_bottom});
}

}  // namespace orveld
