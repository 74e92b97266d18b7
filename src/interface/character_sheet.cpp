// The character sheet of the selected character: its name and class, what
// it wears, the item in the sheet's hand slot, its numbers, the marks of
// what it can raise and its auto-develop mark.

#include "interface/character_sheet.h"

#include "economy/economy_tables.h"
#include "economy/hand.h"
#include "economy/item_kinds.h"
#include "graphics/fonts.h"
#include "graphics/interface_images.h"
#include "interface/assembled_text.h"
#include "interface/character_texts.h"
#include "interface/item_icons.h"
#include "interface/panel_buttons.h"
#include "interface/panel_painters.h"
#include "interface/side_panel.h"
#include "world/character_names.h"
#include "world/character_values.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

/// The advancement code behind raise points 0 to 4.
constexpr int kRaiseCodes[5] = {0, ATTR_CHARISMA, ATTR_STRENGTH, ATTR_AGILITY, ATTR_ENDURANCE};
/// An attribute's raise mark lies this far right of its cost.
constexpr int32_t kPlusAfterCost = 24;
constexpr int32_t kPlusDrop = 2;

/// An item the sheet shows in a slot: none for an empty slot and for the
/// item lying in the hand slot, which shows only there.
uint16_t shown_item(uint16_t number) {
  const uint16_t item = checked_item_number(number);
  return item == hand_slot_item ? 0 : item;
}

int32_t equipment_icon(uint16_t item) {
  const EquipmentKind* kind = find_equipment_kind(items[item].kind);
  return kind ? kind->icon : -1;
}

/// Name and class in the large font, centred over the sheet's right half.
void draw_titles(const CharacterRecord& c, int32_t layout) {
  const int32_t centre = (view_left + 944) / 2;
  AssembledText name;
  format_character_name(name, c);
  queue_panel_text(name.c_str(), font_large, {centre - measure_text(font_large, name.c_str()) / 2, screen_height * 10 / 640});
  if (is_creature(c)) return;
  const auto& raise = sheet_raise_points[static_cast<size_t>(layout)];
  AssembledText class_name;
  class_name.append(name_text(class_names[static_cast<size_t>(character_class(c))]));
  const int32_t y = (raise[2].y + 10 - raise[1].y + 4) * screen_height / 848;
  queue_panel_text(class_name.c_str(), font_large, {centre - measure_text(font_large, class_name.c_str()) / 2, y});
}

void draw_worn_items(const CharacterRecord& c, int32_t layout) {
  const auto& points = sheet_item_points[static_cast<size_t>(layout)];
  // The axe's slot and the blade's share the weapon point: the blade shows
  // when it is in hand, the axe otherwise.
  const bool blade_in_hand = c.weapon_slot == ITEM_BLADE && checked_item_number(c.equipment[ITEM_BLADE]) != 0;
  bool axe_shown = false;
  for (int32_t slot = 0; slot < kEquipmentSlots; ++slot) {
    const uint16_t item = shown_item(c.equipment[slot]);
    if (item == 0) continue;
    if (slot == ITEM_AXE && blade_in_hand) continue;
    if (slot == ITEM_BLADE && axe_shown) continue;
    const int32_t icon = equipment_icon(item);
    if (icon < 0) continue;
    axe_shown = axe_shown || slot == ITEM_AXE;
    const Point at = points[static_cast<size_t>(sheet_slot_points[static_cast<size_t>(slot)])];
    queue_panel_picture(icon, {at.x + (strip_slot_width + 1 - picture_width(icon)) / 2, at.y});
  }
  if (const uint16_t arrows = shown_item(c.quiver); arrows != 0) {
    const int32_t icon = equipment_icon(arrows);
    if (icon >= 0) queue_panel_picture(icon, sheet_quiver_points[static_cast<size_t>(layout)]);
  }
}

void queue_centred(int32_t slot, Point centre) {
  queue_panel_picture(slot, {centre.x - picture_width(slot) / 2, centre.y - picture_height(slot) / 2});
}

void draw_jewellery_and_hand(const CharacterRecord& c, int32_t layout) {
  const auto& points = sheet_jewellery_points[static_cast<size_t>(layout)];
  for (int32_t slot = 0; slot < kJewellerySlots; ++slot) {
    const uint16_t item = shown_item(c.jewellery[slot]);
    if (item == 0) continue;
    const PlainItemKind* kind = find_jewel_kind(items[item].kind);
    if (kind != nullptr) queue_centred(kind->icon, points[static_cast<size_t>(slot)]);
  }
  const uint16_t hand = checked_item_number(hand_slot_item);
  if (hand == 0) return;
  const int32_t icon = get_item_icon(items[hand]);
  if (icon >= 0) queue_centred(icon, sheet_hand_points[static_cast<size_t>(layout)]);
}

void draw_numbers(CharacterRecord& c, int32_t layout) {
  const auto& points = sheet_number_points[static_cast<size_t>(layout)];
  const std::array<std::string, kSheetNumberCount> texts = sheet_number_texts(c);
  for (int32_t i = 0; i < kSheetNumberCount - 1; ++i)
    queue_panel_text(texts[static_cast<size_t>(i)].c_str(), font_small, points[static_cast<size_t>(i)]);
  // The unspent experience, centred over the level's raise mark.
  const std::string& experience = texts[kSheetNumberCount - 1];
  const int32_t x = sheet_raise_points[static_cast<size_t>(layout)][0].x +
                    (picture_width(IMAGE_PLUS) - measure_text(font_small, experience.c_str())) / 2;
  queue_panel_text(experience.c_str(), font_small, {x, points[kSheetNumberCount - 1].y});
}

void draw_raise_marks(const CharacterRecord& c, int32_t layout) {
  const auto& points = sheet_raise_points[static_cast<size_t>(layout)];
  for (size_t i = 0; i < std::size(kRaiseCodes); ++i) {
    const int32_t cost = compute_advancement_cost(c, kRaiseCodes[i]);
    if (cost == 0) continue;
    const Point at = points[i];
    if (i == 0) {
      queue_panel_picture(IMAGE_PLUS, {at.x, at.y + kPlusDrop});
      continue;
    }
    queue_panel_text(std::to_string(cost).c_str(), font_small, at);
    queue_panel_picture(IMAGE_PLUS, {at.x + kPlusAfterCost, at.y + kPlusDrop});
  }
  const bool automatic = (c.flags & AUTO_DEVELOP) != 0;
  queue_panel_picture(automatic ? IMAGE_SHEET_MARK_ON : IMAGE_SHEET_MARK_OFF, points[5]);
}

}  // namespace

void draw_character_sheet() {
  const int32_t index = selected_character_index();
  if (index == kNoCharacter) {
    open_panel = PANEL_NONE;
    return;
  }
  open_panel = PANEL_CHARACTER;
  CharacterRecord& c = compute_effective_attributes(characters[static_cast<size_t>(index)]);
  const int32_t layout = side_panel_layout();
  draw_play_area_backdrop();
  queue_panel_picture(IMAGE_SHEET, {view_left, view_top});
  draw_titles(c, layout);
  draw_worn_items(c, layout);
  draw_jewellery_and_hand(c, layout);
  draw_numbers(c, layout);
  draw_raise_marks(c, layout);
}

}  // namespace orveld
