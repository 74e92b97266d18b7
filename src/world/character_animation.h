#pragma once
// A character's animation: the frame it shows of its current action and
// facing, the sprite and placement of that frame, and turning.
//
// A character's `frame_image` holds the image number of its current frame
// in its animation set and `frame_offsets` the index of the frame's
// placement entry ((row x 8 + facing) x frame slots + frame).

#include <cstdint>

namespace orveld {

/// The `frame_offsets` of a character whose frame lies outside its set: it
/// names no placement, so nothing is drawn.
inline constexpr uint32_t kNoFramePlacement = UINT32_MAX;

/// Recomputes the sprite of the character's current action, facing and
/// frame: image, placement, drawn position and size. A character whose set,
/// action row or frame lies outside its animation set shows nothing (1 x 1).
void update_character_sprite(int32_t character);

/// One frame on. Answers 0, leaving the last frame shown, when the
/// animation had already shown its last frame; else 1. A frame of 255
/// restarts the animation at frame 0 (the 8-bit wrap), without a sound.
int32_t advance_character_animation(int32_t character);

/// Turns the character's facing one step toward `direction` (clockwise on
/// a tie, and also when it already faces it) and recomputes its sprite.
void turn_toward(int32_t character, int32_t direction);

/// Frames of an action row for the character's facing (at least 1): what
/// set_character_action stores as `frame_count`.
int32_t get_action_frame_count(int32_t character, int32_t action);

}  // namespace orveld
