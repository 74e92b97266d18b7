#include "world/party_orders.h"

#include "economy/item_record.h"
#include "world/character_actions.h"
#include "world/character_animation.h"
#include "world/party_members.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

inline constexpr int32_t kWeaponSlots = 3;  // axe or mace, bow, blade
inline constexpr uint8_t kBowSlot = 1;

bool is_sheathed_action(uint8_t action) {
  return action >= ACTION_STAND_UNARMED && action <= ACTION_DIE_UNARMED;
}

// Only the sheathed actions have an armed twin: a record whose action does
// not match its ARMED flag keeps its action rather than wrap past zero.
void draw_weapons(CharacterRecord& c) {
  if (is_sheathed_action(c.action))
    c.action = static_cast<uint8_t>(c.action - kUnarmedActionOffset);
  c.flags |= ARMED;
}

void sheathe_weapons(CharacterRecord& c) {
  c.action = c.action <= ACTION_DIE ? static_cast<uint8_t>(c.action + kUnarmedActionOffset)
                                    : static_cast<uint8_t>(ACTION_STAND_UNARMED);
  c.orders &= static_cast<uint8_t>(~(ORDER_CHASE | ORDER_SHOOT));
  if (c.orders == 0) c.orders = ORDER_THINK;
  c.flags &= static_cast<uint8_t>(~ARMED);
}

bool holds_weapon(const CharacterRecord& c, int32_t slot) {
  return checked_item_number(c.equipment[slot]) != 0;
}

// From slot s to s + 1, else to s + 2 (round the three); a slot with
// neither alternative filled stays.
void turn_to_next_weapon(CharacterRecord& c) {
  if (c.weapon_slot >= kWeaponSlots) return;
  for (int32_t step = 1; step < kWeaponSlots; ++step) {
    const int32_t next = (c.weapon_slot + step) % kWeaponSlots;
    if (holds_weapon(c, next)) {
      c.weapon_slot = static_cast<uint8_t>(next);
      return;
    }
  }
}

}  // namespace

void order_members_to_attack() {
  const CharacterRange party = party_members();
  for (int32_t i = party.first; i < party.end; ++i) {
    CharacterRecord& c = characters[i];
    if (!is_alive(c)) continue;
    c.target = 0;
    c.orders = ORDER_THINK | (c.weapon_slot == kBowSlot ? ORDER_SHOOT : ORDER_CHASE);
    c.path[1] = DIR_NONE;
    if ((c.flags & ARMED) == 0) {
      draw_weapons(c);
      update_character_sprite(i);
    }
  }
}

void draw_or_sheathe_selection() {
  const int32_t length = selection_length();
  if (length == 0) return;
  const bool draw = (characters[selection[0]].flags & ARMED) == 0;
  for (int32_t k = 0; k < length; ++k) {
    const int32_t i = selection[k];
    CharacterRecord& c = characters[i];
    if (!is_alive(c) || ((c.flags & ARMED) == 0) != draw) continue;
    if (draw)
      draw_weapons(c);
    else
      sheathe_weapons(c);
    // A walker keeps its walk; anyone else starts its action again.
    if (c.action == ACTION_WALK || c.action == ACTION_WALK_UNARMED)
      update_character_sprite(i);
    else
      set_character_action(i, c.action);
  }
}

void choose_active_weapon(int32_t character, int32_t slot) {
  CharacterRecord& c = characters[character];
  if (slot >= 0 && slot < kWeaponSlots) {
    if (holds_weapon(c, slot)) c.weapon_slot = static_cast<uint8_t>(slot);
  } else {
    turn_to_next_weapon(c);
  }
  if (c.weapon_slot != kBowSlot && (c.orders & ORDER_SHOOT) != 0) {
    c.orders &= static_cast<uint8_t>(~ORDER_SHOOT);
    stop_character(character);
  }
}

}  // namespace orveld
