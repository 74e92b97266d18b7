#pragma once
// The world view: terrain, light, shadows and the depth-ordered sprites of
// the play area, drawn into the frame by the frame presentation.

#include <cstdint>

namespace orveld {

struct CharacterRecord;
struct MapObjectRecord;

/// What lies under the cursor in the last world view drawn (null: nothing).
extern CharacterRecord* hovered_character;
extern MapObjectRecord* hovered_object;

/// Screen position of the world's top-left corner in this frame.
extern int32_t view_origin_x, view_origin_y;
/// The ambient light of this frame.
extern int32_t ambient_light;
/// The flicker of the lights in this frame: 8 to 11 and 16 to 23.
extern int32_t flicker_mid, flicker_high;

/// Draws the play area of the frame: the ground layer, then the object layer.
void draw_world_view(uint16_t* frame);

void reset_world_view();

}  // namespace orveld
