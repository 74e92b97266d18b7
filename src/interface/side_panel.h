#pragma once
// The side panel along the screen's left edge (its backdrop, the seven
// command buttons and the party's portraits with their health bars) and the
// inventory strip along the play area's bottom. Everything here is queued
// afresh whenever some code asks for it.

#include <array>
#include <cstdint>

#include "graphics/interface_images.h"
#include "graphics/screen_geometry.h"
#include "world/selection.h"  // strip_character

namespace orveld {

/// Top-left corners of the seven command buttons, by layout and button
/// number (the order of `panel_button_states`).
inline constexpr std::array<std::array<Point, 7>, 2> panel_button_positions = {{
    {{{3, 270}, {1, 299}, {59, 299}, {1, 364}, {64, 364}, {1, 411}, {56, 411}}},
    {{{3, 340}, {1, 374}, {72, 372}, {1, 455}, {78, 457}, {1, 514}, {70, 514}}},
}};

inline constexpr int32_t kPortraitCount = 10;
/// Top-left corners of the portraits, by layout and party position: two
/// columns, five rows.
inline constexpr std::array<std::array<Point, kPortraitCount>, 2> portrait_positions = {{
    {{{3, 1}, {58, 1}, {3, 55}, {58, 55}, {3, 109}, {58, 109}, {3, 163}, {58, 163}, {3, 217}, {58, 217}}},
    {{{6, 4}, {74, 4}, {6, 71}, {74, 71}, {6, 139}, {74, 139}, {6, 206}, {74, 206}, {6, 273}, {74, 273}}},
}};

/// The health bar: its full length in rows and its corner from the portrait's.
inline constexpr int32_t kHealthBarLength[2] = {32, 40};
inline constexpr Point kHealthBarOffset[2] = {{4, 8}, {6, 10}};

// Interface picture slots of the side panel and the strip.
inline constexpr int32_t IMAGE_STRIP_LEFT_ARROW = IMAGE_STRIP_ARROW;  // + 1 pressed
inline constexpr int32_t IMAGE_STRIP_RIGHT_ARROW = 20;  // + 1 pressed
inline constexpr int32_t IMAGE_SELECTION_FRAME = 173;
inline constexpr int32_t IMAGE_HEALTH_BAR_HIGH = 174;
inline constexpr int32_t IMAGE_HEALTH_BAR_POISONED = 175;
inline constexpr int32_t IMAGE_HEALTH_BAR_LOW = 176;
inline constexpr int32_t IMAGE_HEALTH_BAR_MIDDLE = 177;
/// Portraits: five health bands (+ 0 healthy ... + 3 badly hurt, + 4 dead)
/// per class (5 slots apart) of a member, 25 slots per people (`body_set`).
inline constexpr int32_t IMAGE_MEMBER_PORTRAITS = 195;
inline constexpr int32_t IMAGE_HERO_PORTRAITS = 215;
inline constexpr int32_t kPortraitPeopleStep = 25;
inline constexpr int32_t kPortraitClassStep = 5;

/// The layout the side panel is drawn in: 0 (640 x 480) or 1 (800 x 600).
int32_t side_panel_layout();

/// Queues the whole side panel: the backdrop, the buttons and the portraits
/// of the party's members; `open_panel` stays as it is.
void draw_side_panel();

/// Queues the lower part of the backdrop and the seven buttons as
/// `panel_button_states` shows them (a pressed one 2 pixels higher).
void draw_panel_buttons();

/// Queues one party member's portrait (character by index), its selection
/// frame and health bar. A character outside the party's ten portrait
/// places gets nothing.
void draw_party_portrait(int32_t character);

/// The portrait picture slot of a party member: by people, class (not for
/// the hero) and health band.
int32_t portrait_picture_slot(int32_t character);

/// Queues the inventory strip of a character (a number, index + 1) and
/// makes it the shown strip; `arrow` -1 draws the left arrow pressed, +1 the
/// right one, 0 neither (a pressed arrow is drawn released next tick).
/// While the trade screen is open the strip is only made the shown one: the
/// frame queues it beneath the screen over the world.
void draw_inventory_strip(int32_t character, int32_t arrow);
/// Queues the shown strip over its whole band, as it stands, with both
/// arrows released: the frame's strip beneath a trade screen over the world,
/// queued once the tick's sprites are drawn.
void queue_shown_inventory_strip();

}  // namespace orveld
