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

/// Draws the play area of the frame.
void draw_world_view(uint16_t* frame);

void reset_world_view();

}  // namespace orveld
