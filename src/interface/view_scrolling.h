#pragma once
// The scrolling of the game view, every tick before the world steps: at the
// screen's edges under the cursor, and after the followed character.

#include <cstdint>

namespace orveld {

/// The character the view keeps in sight (an index), kNoCharacter none.
extern int32_t followed_character;

/// How far the view moves in a tick when the cursor touches an edge.
inline constexpr int32_t kEdgeScrollStep = 32;
/// How close the followed character may come to the view's sides, and to
/// its top and bottom, before the view moves after it.
inline constexpr int32_t kFollowMarginX = 60;
inline constexpr int32_t kFollowMarginY = 50;

/// Moves the view when the cursor touches a screen edge and keeps the
/// followed character inside it.
void scroll_view();

void reset_view_scrolling();

}  // namespace orveld
