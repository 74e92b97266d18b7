#pragma once
// Animation sets: the per-action, per-facing frames a character is drawn
// with, as the resource files store their headers.
//
// Humans are drawn from three body sets (one per people) with equipment sets
// over them, all in the 19,752-byte human layout; creatures from thirty sets
// in the 12,840-byte creature layout. Each header is followed in its file by
// the set's run-length sprites, which its descriptors point into.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "common/byte_io.h"

namespace orveld {

inline constexpr int kFacings = 8;
inline constexpr int kHumanAnimActions = 10;
inline constexpr int kHumanFrameSlots = 12;
inline constexpr int kHumanImages = 768;
inline constexpr int kCreatureAnimActions = 6;
inline constexpr int kCreatureFrameSlots = 18;
inline constexpr int kCreatureImages = 512;
inline constexpr int kBodyAnimSets = 3;
inline constexpr int kEquipmentAnimSets = 24;
inline constexpr int kCreatureAnimSets = 30;

// Every field of both layouts lies at its natural alignment, so the structs
// need no packing; the asserts below hold them to the stored offsets.

/// The frames of one action and facing.
template <int Slots>
struct AnimationRow {
  uint8_t frame_count;
  uint8_t unused;
  int16_t image[Slots];  // image number (descriptor index) of each frame
};

/// The frames a row shows: its frame count, and one frame for a row without
/// any. Only these frames' pictures are checked when a set is read, so a frame
/// at or past this count (a character keeps its frame number when its row
/// changes) has no picture.
template <int Slots>
constexpr int32_t shown_frame_count(const AnimationRow<Slots>& row) {
  return std::max<int32_t>(row.frame_count, 1);
}

/// Where an image's pictures lie, as offsets from the start of the set's
/// sprite data.
struct SpriteDescriptor {
  int32_t shadow_offset;  // -1 = no shadow
  int32_t sprite_offset;
};

/// Offsets of a frame's shadow and sprite from the character's position.
struct SpritePlacement {
  int16_t shadow_dx;
  int16_t shadow_dy;
  int16_t sprite_dx;
  int16_t sprite_dy;
};

/// Where equipment is drawn on the body in a frame.
struct AttachmentPoint {
  int16_t dx;
  int16_t dy;
};

/// Body and equipment sets.
struct HumanAnimationSet {
  int32_t palette;  // equipment sets: replaced at load; body sets: unused
  int32_t data;     // in the file: length of header and sprite data
  AnimationRow<kHumanFrameSlots> frame_table[kHumanAnimActions][kFacings];
  AttachmentPoint attachments[kHumanAnimActions][kFacings][kHumanFrameSlots];
  SpriteDescriptor descriptors[kHumanImages];
  SpritePlacement placements[kHumanAnimActions][kFacings][kHumanFrameSlots];
};

/// Creature sets; a creature's actions 6 to 9 use the rows of 0 to 3.
struct CreatureAnimationSet {
  int32_t pool_block;  // run time: pool handle of the loaded sprite data
  uint32_t data;       // run time: reference to the sprite data
  AnimationRow<kCreatureFrameSlots> frame_table[kCreatureAnimActions][kFacings];
  SpriteDescriptor descriptors[kCreatureImages];
  SpritePlacement placements[kCreatureAnimActions][kFacings][kCreatureFrameSlots];
};

static_assert(sizeof(AnimationRow<kHumanFrameSlots>) == 26);
static_assert(sizeof(AnimationRow<kCreatureFrameSlots>) == 38);
static_assert(sizeof(HumanAnimationSet) == 19752);
static_assert(offsetof(HumanAnimationSet, palette) == 0);
static_assert(offsetof(HumanAnimationSet, data) == 4);
static_assert(offsetof(HumanAnimationSet, frame_table) == 8);
static_assert(offsetof(HumanAnimationSet, attachments) == 2088);
static_assert(offsetof(HumanAnimationSet, descriptors) == 5928);
static_assert(offsetof(HumanAnimationSet, placements) == 12072);
static_assert(sizeof(CreatureAnimationSet) == 12840);
static_assert(offsetof(CreatureAnimationSet, pool_block) == 0);
static_assert(offsetof(CreatureAnimationSet, data) == 4);
static_assert(offsetof(CreatureAnimationSet, frame_table) == 8);
static_assert(offsetof(CreatureAnimationSet, descriptors) == 1832);
static_assert(offsetof(CreatureAnimationSet, placements) == 5928);

void read_record(ByteReader& in, HumanAnimationSet& s);
void write_record(ByteWriter& out, const HumanAnimationSet& s);
void read_record(ByteReader& in, CreatureAnimationSet& s);
void write_record(ByteWriter& out, const CreatureAnimationSet& s);

/// Reads a set's header from the front of `bytes` and checks it: false, with
/// the set left unchanged, when the bytes are short, a frame count exceeds
/// the frame slots, or a frame's image number lies outside the descriptor
/// table. A frame count of 0 passes (it is shown as one frame, image 0).
bool load_animation_set(std::span<const uint8_t> bytes, HumanAnimationSet& out);
bool load_animation_set(std::span<const uint8_t> bytes, CreatureAnimationSet& out);

/// The sets in memory. The loaders fill the headers and point each set's
/// sprite span at its sprite data (empty while not in memory).
extern std::array<HumanAnimationSet, kBodyAnimSets> body_anim_sets;
extern std::array<HumanAnimationSet, kEquipmentAnimSets> equipment_anim_sets;
extern std::array<CreatureAnimationSet, kCreatureAnimSets> creature_anim_sets;
extern std::array<std::span<const uint8_t>, kBodyAnimSets> body_anim_sprites;
extern std::array<std::span<const uint8_t>, kEquipmentAnimSets> equipment_anim_sprites;
extern std::array<std::span<const uint8_t>, kCreatureAnimSets> creature_anim_sprites;

void reset_animation_sets();

}  // namespace orveld
