#pragma once
// The painters behind draw_panel, one per panel, and what they share: each
// panel lies over the play area, on the tiled backdrop when panels hide the
// world, its pictures and texts clipped to the play area.

#include <cstdint>

#include "graphics/screen_geometry.h"

namespace orveld {

struct Font;

void draw_dialogue_panel();
void draw_journal_panel();
void draw_character_sheet();
void draw_travel_map_panel();

/// The play area as a clip rectangle.
ClipRect play_area_clip();
/// Lays the tiled backdrop over the play area.
void draw_play_area_backdrop();
/// Queues the picture of an interface slot in the image queue, clipped to the play area.
void queue_panel_picture(int32_t slot, Point at);
/// Queues a text in the text queue, clipped to the play area.
void queue_panel_text(const char* text, const Font& font, Point at);
/// The size of an interface slot's picture.
int32_t picture_width(int32_t slot);
int32_t picture_height(int32_t slot);

/// The dialogue's places in a layout (0: 640 x 480, 1: 800 x 600); the
/// journal shares the upper frame, the first line and the wrap width.
struct DialoguePanelLayout {
  Point frame_b, frame_a, first_line, first_answer;
  int32_t wrap_width;
};
inline constexpr DialoguePanelLayout dialogue_panel_layouts[2] = {
    {{114, 0}, {129, 150}, {133, 20}, {133, 186}, 485},
    {{144, 0}, {161, 187}, {166, 25}, {166, 232}, 606},
};

}  // namespace orveld
