#pragma once
// The hero's figure on the hero-creation screen: the body and the worn
// equipment drawn into a 160 x 320 scratch image, of which the top 160 x 160
// pixels are shown.

#include <cstdint>

namespace orveld {

inline constexpr int32_t kHeroFigureWidth = 160;
inline constexpr int32_t kHeroFigureHeight = 320;
inline constexpr int32_t kHeroFigureShown = 160;

/// The scratch image (rows 160 pixels apart). It lies in the cell grid's
/// storage, which holds no map while a hero is created.
uint16_t* hero_figure_image();

/// Draws the hero (`hero`) into the scratch image, the blitters' clip, pitch
/// and the view corner set for it and then given back to the screen.
void draw_hero_figure();

}  // namespace orveld
