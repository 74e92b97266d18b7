#include "world/missiles.h"

#include <algorithm>

#include "common/state_registry.h"
#include "economy/economy_tables.h"
#include "economy/item_kinds.h"
#include "economy/items.h"
#include "world/cell_grid.h"
#include "world/missile_flight.h"
#include "world/missile_hits.h"
#include "world/world_tables.h"

namespace orveld {

std::array<MissileRecord, kMissileCapacity> missiles{};
int32_t missile_count = 0;

namespace {

constexpr float kBowWearPerShot = -0.1f;

// Later records move down by one, so that the table stays packed.
void remove_missile(int32_t i) {
  std::copy(missiles.begin() + i + 1, missiles.begin() + missile_count, missiles.begin() + i);
  --missile_count;
}

// Each shot wears the bow; a bow worn through is gone.
void wear_bow(CharacterRecord& c, uint16_t bow) {
  ItemRecord& item = items[bow];
  item.wear = item.wear + kBowWearPerShot;
  if (item.wear > 0) return;
  free_item(item);
  c.equipment[ITEM_BOW] = 0;
}

// The shooter's map object target, when it may still be struck: a target
// that is no attackable object of the current village is dropped.
std::optional<ObjectSprite> noted_object(CharacterRecord& shooter) {
  if (!target_is_map_object(shooter.target)) return std::nullopt;
  const int32_t index = target_map_object_index(shooter.target);
  if (current_village == kNoVillage || index >= map_object_count ||
      !(map_objects[index].flags & OBJECT_ATTACKABLE)) {
    shooter.target = 0;
    return std::nullopt;
  }
  return object_sprite(shooter.target);
}

// Up to eight sub-steps, each testing the cell under the arrow before it
// moves; true when the arrow ended.
bool fly(MissileRecord& m) {
  CharacterRecord& shooter = characters[m.shooter];
  const std::optional<ObjectSprite> object = noted_object(shooter);
  for (int32_t step = 0; step < kMissileSubSteps; ++step) {
    const Cell cell = missile_test_cell(m.x, m.y);
    const uint16_t word = cell_word(cell);
    const int32_t occupant = word & CELL_OCCUPANT_MASK;
    if (word & CELL_MISSILE_STOP) {
      if (hits_object(object)) strike_building(target_map_object_index(shooter.target));
      return true;
    }
    // A number past the character table counts as a blocked cell.
    const bool passes = occupant == 0 || occupant >= kCharacterCount + 1 ||
                        occupant == character_number(m.shooter) ||
                        !strike_character(m, character_index(occupant));
    if (!passes) return true;
    m.x = m.x + m.step_x;
    m.y = m.y + m.step_y;
  }
  return false;
}

}  // namespace

void update_missiles() {
  missile_count = std::clamp(missile_count, 0, kMissileCapacity);
  for (int32_t i = 0; i < missile_count;) {
    MissileRecord& m = missiles[i];
    // A shooter past the character table cannot be followed: the arrow is dropped.
    if (--m.lifetime == 0 || m.shooter >= kCharacterCount || fly(m))
      remove_missile(i);
    else
      ++i;
  }
}

int32_t launch_missile(int32_t character) {
  CharacterRecord& c = characters[character];
  const uint16_t bow = checked_item_number(c.equipment[ITEM_BOW]);
  const uint16_t quiver = checked_item_number(c.quiver);
  // A bow or quiver emptied through the inventory before the launch frame
  // shoots nothing; an unknown facing has no bow hand.
  if (bow == 0 || quiver == 0 || c.facing < 0 || c.facing > 7) return 0;
  if (missile_count >= kMissileCapacity) return 0;
  const EquipmentKind* bow_kind = find_equipment_kind(items[bow].kind);
  const ItemRecord& arrows = items[quiver];
  MissileRecord& m = missiles[missile_count++];
  m.shooter = static_cast<uint16_t>(character);
  m.poison = arrows.poison;
  m.bane = arrows.bane;
  m.arrow_kind = arrows.kind;
  m.bow_value = static_cast<uint16_t>(bow_kind ? bow_kind->value : 0);
  const FlightPath path =
      aim_flight(static_cast<float>(c.pixel_x + bow_hand_offsets_dx[c.facing]),
                 static_cast<float>(c.pixel_y + bow_hand_offsets_dy[c.facing]),
                 get_cell_centre_pixel({c.dest_row, c.dest_col}));
  m.x = path.x;
  m.y = path.y;
  m.step_x = path.step_x;
  m.step_y = path.step_y;
  m.picture = static_cast<uint8_t>(IMAGE_MISSILE + 2 * c.facing);
  m.lifetime = static_cast<uint8_t>(bow_kind ? bow_kind->range : 0);
  m.draw_dx = missile_draw_offsets_dx[c.facing];
  m.draw_dy = missile_draw_offsets_dy[c.facing];
  wear_bow(c, bow);
  return 1;
}

void reset_missiles() {
  missiles = {};
  missile_count = 0;
}

namespace {

void digest_state(StateDigest& d) { d.add_all(missiles, missile_count); }

const StateEntry kState{"missiles", reset_missiles, digest_state};

}  // namespace

}  // namespace orveld
