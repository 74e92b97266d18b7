#pragma once
// The order a human's worn equipment is drawn in, so that what is nearer the
// eye covers what is behind the body: by pose and facing, and which slots show
// the look of a weapon or shield held ready.

#include <array>
#include <cstdint>

#include "world/animation_set.h"
#include "world/character_record.h"

namespace orveld {

// Slots are item classes 0 axe or mace .. 5 shield; facings W, NW, N, NE, E, SE, S, SW.
inline constexpr int32_t kEquipmentPoses = 4;
inline constexpr int32_t kBowSlot = 1;
inline constexpr int32_t kShieldSlot = 5;

using EquipmentOrder = std::array<uint8_t, kEquipmentSlots>;

/// Weapon drawn, not a bow (or any weapon while striking), by pose and facing.
extern const std::array<std::array<EquipmentOrder, kFacings>, kEquipmentPoses> equipment_order_armed;
/// Bow drawn, in any pose but striking.
extern const std::array<std::array<EquipmentOrder, kFacings>, kEquipmentPoses> equipment_order_bow;
/// Weapon not drawn, by facing only.
extern const std::array<EquipmentOrder, kFacings> equipment_order_sheathed;

/// The pose of an action: 3 walking, 2 striking, 1 shooting, else 0.
int32_t equipment_pose(uint8_t action);

/// The slots of one character's equipment in drawing order, and the slots
/// drawn with their held look (the next equipment set); -1: none.
struct EquipmentDrawing {
  EquipmentOrder order;
  int32_t held_weapon_slot;
  int32_t held_shield_slot;

  bool shows_held_look(int32_t slot) const { return slot == held_weapon_slot || slot == held_shield_slot; }
};

EquipmentDrawing choose_equipment_drawing(const CharacterRecord& c);

}  // namespace orveld
