/*
 * Holds the animation sets in memory and reads and writes their headers field by field, in stored
 * order, so that the file's bytes map onto the structs without using their memory image.
 * load_animation_set reads a header from the front of a file's bytes into a local copy and checks
 * every shown frame's image number. Only then does it copy the set out, so a failed load leaves
 * the caller's set unchanged. The six global arrays are registered with the state registry, which
 * can reset them all and digest their contents.
 */
#include "world/animation_set.h"

#include <type_traits>

#include "common/state_registry.h"

namespace orveld {

// Sets are indexed by body_set. Each sprite array below runs parallel to its set array, slot for
// slot.
std::array<HumanAnimationSet, kBodyAnimSets> body_anim_sets;
std::array<HumanAnimationSet, kEquipmentAnimSets> equipment_anim_sets;
std::array<CreatureAnimationSet, kCreatureAnimSets> creature_anim_sets;
// Each span only views sprite data held elsewhere; a reset empties the view, not the data.
std::array<std::span<const uint8_t>, kBodyAnimSets> body_anim_sprites;
std::array<std::span<const uint8_t>, kEquipmentAnimSets> equipment_anim_sprites;
std::array<std::span<const uint8_t>, kCreatureAnimSets> creature_anim_sprites;

namespace {

// A stored row is two count bytes, then one 16-bit image number per slot: 26 bytes for 12 slots,
// 38 for 18.
template <int Slots>
void read_row(ByteReader& in, AnimationRow<Slots>& row) {
  row.frame_count = in.u8();
  // The unused byte is kept, so writing the row back gives the same bytes.
  row.unused = in.u8();
  for (auto& image : row.image) image = in.i16();
}

template <int Slots>
void write_row(ByteWriter& out, const AnimationRow<Slots>& row) {
  out.u8(row.frame_count);
  out.u8(row.unused);
  for (int16_t image : row.image) out.i16(image);
}

void read_descriptor(ByteReader& in, SpriteDescriptor& d) {
  // A shadow_offset of -1 means the image has no shadow.
  d.shadow_offset = in.i32();
  d.sprite_offset = in.i32();
}

void write_descriptor(ByteWriter& out, const SpriteDescriptor& d) {
  out.i32(d.shadow_offset);
  out.i32(d.sprite_offset);
}

void read_placement(ByteReader& in, SpritePlacement& p) {
  p.shadow_dx = in.i16();
  p.shadow_dy = in.i16();
  p.sprite_dx = in.i16();
  p.sprite_dy = in.i16();
}

void write_placement(ByteWriter& out, const SpritePlacement& p) {
  out.i16(p.shadow_dx);
  out.i16(p.shadow_dy);
  out.i16(p.sprite_dx);
  out.i16(p.sprite_dy);
}

// Every row's frame count fits its slots and every image shown (the first
// max(count, 1) slots) names a descriptor of the set.
template <typename Set>
bool frames_are_valid(const Set& set) {
  // Slot and image counts come from the array extents, so one template serves the 12-slot,
  // 768-image human layout and the 18-slot, 512-image creature layout.
  constexpr int kSlots = static_cast<int>(std::extent_v<decltype(set.frame_table[0][0].image)>);
  constexpr int kImages = static_cast<int>(std::extent_v<decltype(Set::descriptors)>);
  for (const auto& action : set.frame_table)
    for (const auto& row : action) {
      if (row.frame_count > kSlots) return false;
      // Slot 0 of a row with count 0 is still checked, since that row is shown as one frame; slots
      // past the shown frames go unchecked.
      for (int n = 0; n < shown_frame_count(row); ++n)
        if (row.image[n] < 0 || row.image[n] >= kImages) return false;
    }
  return true;
}

template <typename Set>
bool load_set(std::span<const uint8_t> bytes, Set& out) {
  // Fewer bytes than the header (19,751 for a human set) fail before any read; the sprite data
  // after the header is ignored.
  if (bytes.size() < sizeof(Set)) return false;
  Set set;
  ByteReader in(bytes.first(sizeof(Set)));
  read_record(in, set);
  // in.ok() catches a short read, and the set is copied out only after both checks pass.
  if (!in.ok() || !frames_are_valid(set)) return false;
  out = set;
  return true;
}

}  // namespace

// The read order must match the stored layout the header's asserts fix. For example, attachments
// start at 8 + 80 rows x 26 bytes = 2088.
void read_record(ByteReader& in, HumanAnimationSet& s) {
  s.palette = in.i32();
  s.data = in.i32();
  for (auto& action : s.frame_table)
    for (auto& row : action) read_row(in, row);
  // Attachment points are stored by action, then facing, then frame slot, two 16-bit offsets each.
  for (auto& action : s.attachments)
    for (auto& facing : action)
      for (auto& point : facing) {
        point.dx = in.i16();
        point.dy = in.i16();
      }
  for (auto& d : s.descriptors) read_descriptor(in, d);
  for (auto& action : s.placements)
    for (auto& facing : action)
      for (auto& p : facing) read_placement(in, p);
}

void write_record(ByteWriter& out, const HumanAnimationSet& s) {
  out.i32(s.palette);
  out.i32(s.data);
  for (const auto& action : s.frame_table)
    for (const auto& row : action) write_row(out, row);
  for (const auto& action : s.attachments)
    for (const auto& facing : action)
      for (const auto& point : facing) {
        out.i16(point.dx);
        out.i16(point.dy);
      }
  for (const auto& d : s.descriptors) write_descriptor(out, d);
  for (const auto& action : s.placements)
    for (const auto& facing : action)
      for (const auto& p : facing) write_placement(out, p);
}

// A creature header has no attachments: descriptors follow its 48 rows at 8 + 48 x 38 = 1832.
void read_record(ByteReader& in, CreatureAnimationSet& s) {
  s.pool_block = in.i32();
  // Unlike the human header, this second word is read unsigned.
  s.data = in.u32();
  for (auto& action : s.frame_table)
    for (auto& row : action) read_row(in, row);
  for (auto& d : s.descriptors) read_descriptor(in, d);
  for (auto& action : s.placements)
    for (auto& facing : action)
      for (auto& p : facing) read_placement(in, p);
}

void write_record(ByteWriter& out, const CreatureAnimationSet& s) {
  out.i32(s.pool_block);
  out.u32(s.data);
  // Writing mirrors the read order exactly, so a read followed by a write reproduces the header's
  // bytes.
  for (const auto& action : s.frame_table)
    for (const auto& row : action) write_row(out, row);
  for (const auto& d : s.descriptors) write_descriptor(out, d);
  for (const auto& action : s.placements)
    for (const auto& facing : action)
      for (const auto& p : facing) write_placement(out, p);
}

bool load_animation_set(std::span<const uint8_t> bytes, HumanAnimationSet& out) {
  return load_set(bytes, out);
}

bool load_animation_set(std::span<const uint8_t> bytes, CreatureAnimationSet& out) {
  return load_set(bytes, out);
}

void reset_animation_sets() {
  // Zeroes every header and empties every sprite span.
  body_anim_sets = {};
  equipment_anim_sets = {};
  creature_anim_sets = {};
  body_anim_sprites = {};
  equipment_anim_sprites = {};
  creature_anim_sprites = {};
}

namespace {

void digest_state(StateDigest& d) {
  // Headers are digested by value, every field included.
  d.add_all(body_anim_sets, equipment_anim_sets, creature_anim_sets);
  // The sprite data lives in the pool, wherever it was moved to: its size only.
  for (const auto& sprites : body_anim_sprites) d.add(sprites.size());
  for (const auto& sprites : equipment_anim_sprites) d.add(sprites.size());
  for (const auto& sprites : creature_anim_sprites) d.add(sprites.size());
}

// Pairs this module's reset with its digest under the name animation_sets.
const StateEntry kState{"animation_sets", reset_animation_sets, digest_state};

}  // namespace

}  // namespace orveld
