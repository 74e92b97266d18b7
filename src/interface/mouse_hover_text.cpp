#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "economy/ground_piles.h"
#include "economy/hand.h"
#include "graphics/world_view.h"
#include "interface/hotspot_codes.h"
#include "world/map_names.h"
#include "interface/message_line.h"
#include "interface/mouse_command_parts.h"
#include "interface/mouse_targets.h"
#include "interface/panel_buttons.h"
#include "interface/panels.h"
#include "world/cell_grid.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

constexpr int32_t kDialoguePanel = panel_drawing_number(PANEL_DIALOGUE);

// The tooltips of the side-panel buttons 1 to 7.
constexpr MessageText kButtonTips[] = {MSG_TIP_WEAPON, MSG_TIP_DRAW_WEAPONS, MSG_TIP_MAP,
                                       MSG_TIP_GATHER, MSG_TIP_ATTACK,       MSG_TIP_JOURNAL,
                                       MSG_TIP_SHEET};

// The character (an index) a character number names, or null for none or
// a number past the table.
CharacterRecord* numbered_character(int32_t number) {
  if (number <= 0 || number > kCharacterCount) return nullptr;
  return &characters[static_cast<size_t>(character_index(number))];
}

void describe_item(uint16_t item) {
  item = checked_item_number(item);
  if (item != 0) draw_item_description(item);
}

// A pile lies on the cell under the cursor and is not buried.
bool pile_shown_under_pointer() {
  const Cell cell = pointer_cell();
  if (!(cell_word(cell) & CELL_PILE)) return false;
  const GroundPileRecord* pile = find_pile_at(cell.row, cell.col);
  return pile != nullptr && pile->gold >= 0;
}

void show_button_tip(int32_t zone, int32_t index) {
  if (zone == HOT_BUTTON_MAP && open_panel == PANEL_MAP && index >= 1) {
    draw_message_line(map_name(index));
    return;
  }
  draw_message_line(message_text(kButtonTips[zone - HOT_BUTTON_WEAPON]));
}

// The weapon hand shows the axe or mace unless the blade is the active
// weapon and is worn.
uint16_t weapon_hand_item(const CharacterRecord& c) {
  const bool axe_shown =
      c.equipment[ITEM_AXE] != 0 && (c.weapon_slot != ITEM_BLADE || c.equipment[ITEM_BLADE] == 0);
  return c.equipment[axe_shown ? ITEM_AXE : ITEM_BLADE];
}

// The sheet's worn slots, zones 8 to 13; an item lying in the hand slot is
// not described again.
void describe_worn_item(int32_t zone) {
  const CharacterRecord* c = numbered_character(selected_character);
  if (c == nullptr) return;
  switch (zone) {
    case HOT_EQUIP_SLOT:
      describe_item(c->equipment[ITEM_HELMET]);
      break;
    case HOT_EQUIP_SLOT + 1:
      if (weapon_hand_item(*c) != hand_slot_item) describe_item(weapon_hand_item(*c));
      break;
    case HOT_EQUIP_SLOT + 2:
      describe_item(c->equipment[ITEM_SHIELD]);
      break;
    case HOT_EQUIP_SLOT + 3:
      describe_item(c->equipment[ITEM_BODY_ARMOUR]);
      break;
    case HOT_EQUIP_SLOT + 4:
      describe_item(c->equipment[ITEM_BOW]);
      break;
    default:
      if (c->quiver != hand_slot_item) describe_item(c->quiver);
      break;
  }
}

void describe_slot(int32_t hotspot) {
  const int32_t position = hotspot_index(hotspot);
  if (open_panel == PANEL_TRADE) {
    const int32_t row = hotspot_row(hotspot);
    if (row >= kTradeListCount) return;
    describe_item(trade_lists[row][(position + trade_list_scroll[row]) & (kBackpackSlots - 1)]);
    return;
  }
  if (open_panel == PANEL_DIALOGUE || open_panel == PANEL_JOURNAL || open_panel == PANEL_MAP)
    return;
  const CharacterRecord* c = numbered_character(strip_character);
  if (c == nullptr) return;
  const uint16_t item = c->backpack[(position + strip_scroll) & (kBackpackSlots - 1)];
  if (item != hand_slot_item) describe_item(item);
}

}  // namespace

// With no panel open a pile or a character under the cursor is named first;
// else the zone under it says what it is.
void serve_hover(int32_t hotspot) {
  if (open_panel == PANEL_NONE) {
    if (pile_shown_under_pointer()) {
      draw_message_line(message_text(MSG_SOMETHING_ON_GROUND));
      return;
    }
    if (hovered_character != nullptr) {
      draw_character_description(character_index(*hovered_character));
      return;
    }
  }
  const int32_t zone = hotspot_zone(hotspot);
  if (zone >= HOT_BUTTON_WEAPON && zone <= HOT_BUTTON_SHEET) {
    show_button_tip(zone, hotspot_index(hotspot));
  } else if (zone >= HOT_EQUIP_SLOT && zone < HOT_ACCESSORY_SLOT) {
    describe_worn_item(zone);
  } else if (zone >= HOT_ACCESSORY_SLOT && zone < HOT_HAND_SLOT) {
    if (const CharacterRecord* c = numbered_character(selected_character))
      describe_item(c->jewellery[zone - HOT_ACCESSORY_SLOT]);
  } else if (zone == HOT_HAND_SLOT) {
    describe_item(hand_slot_item);
  } else if (zone == HOT_PORTRAIT) {
    const int32_t member = party_member_at(hotspot_index(hotspot));
    if (member != kNoCharacter && is_alive(characters[static_cast<size_t>(member)]))
      draw_character_description(member);
  } else if (zone == HOT_SLOT) {
    describe_slot(hotspot);
  } else if (zone == HOT_ANSWER || open_panel == PANEL_DIALOGUE) {
    // The dialogue's painter marks the answer under the cursor.
    draw_panel(kDialoguePanel);
  }
}

}  // namespace orveld
