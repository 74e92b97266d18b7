#include "graphics/worn_equipment_frame.h"

#include <array>

#include "common/state_registry.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

bool frame_open = false;
// Numbers the frames; a character's kept pieces hold when they were worked
// out in this one. 64 bits never wrap.
uint64_t frame_number = 0;
std::array<uint64_t, kCharacterCount> worked_out_in{};
std::array<WornEquipment, kCharacterCount> kept{};
WornEquipment fresh;

}  // namespace

void begin_worn_equipment_frame() {
  ++frame_number;
  frame_open = true;
}

void end_worn_equipment_frame() { frame_open = false; }

const WornEquipment& worn_equipment_of(int32_t character) {
  const CharacterRecord& c = characters[character];
  if (!frame_open) {
    work_out_worn_equipment(c, fresh);
    return fresh;
  }
  if (worked_out_in[character] != frame_number) {
    work_out_worn_equipment(c, kept[character]);
    worked_out_in[character] = frame_number;
  }
  return kept[character];
}

namespace {

void reset_state() {
  frame_open = false;
  frame_number = 0;
  worked_out_in.fill(0);
}

void digest_state(StateDigest& d) { d.add_all(frame_open, frame_number, worked_out_in); }

const StateEntry kState{"worn_equipment_frame", reset_state, digest_state};

}  // namespace

}  // namespace orveld
