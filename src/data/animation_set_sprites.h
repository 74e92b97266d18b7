#pragma once
// The sprites of an animation set or a map-object type, checked once right after its data is read:
// every image that a frame of the set shows has its sprite (8-bit palette) and
// its shadow (a mask) run through the validator, each distinct picture once.
// A malformed one is blanked in place; offsets outside the data are left to
// the drawing code, which tests them against the data's length.

#include <cstdint>
#include <span>

#include "world/animation_set.h"
#include "world/object_type.h"

namespace orveld {

void accept_animation_set_sprites(const HumanAnimationSet& set, std::span<uint8_t> data);
void accept_animation_set_sprites(const CreatureAnimationSet& set, std::span<uint8_t> data);
/// The same for the frames of a map-object type.
void accept_object_type_sprites(const ObjectType& type, std::span<uint8_t> data);

}  // namespace orveld
