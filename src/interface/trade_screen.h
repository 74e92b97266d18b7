#pragma once
// The trade screen: the four trade lists with their scroll arrows, the
// partner's name, the two buttons and six money figures. Every drawing also
// balances the money the two sides put on the table.

#include <array>
#include <cstdint>

#include "graphics/screen_geometry.h"

namespace orveld {

// Interface picture slots of the trade screen.
inline constexpr int32_t IMAGE_TRADE_FRAME = 6;
inline constexpr int32_t IMAGE_TRADE_PANEL_A = 180;  // the button that ends the exchange
inline constexpr int32_t IMAGE_TRADE_PANEL_B = 182;  // the button that makes it

/// Where the six money figures stand, by layout: the partner's purse, its
/// offered money, the value the hero receives, the hero's offered money, the
/// hero's purse, the value the hero gives.
inline constexpr std::array<std::array<Point, 6>, 2> trade_money_points = {{
    {{{162, 76}, {172, 156}, {174, 214}, {170, 297}, {162, 382}, {174, 239}}},
    {{{205, 94}, {216, 202}, {216, 261}, {214, 344}, {206, 448}, {216, 286}}},
}};

/// Draws the trade screen and opens its panel; `pressed_arrow` ±(list + 1)
/// draws that list's left (negative) or right (positive) arrow pressed and
/// the next tick draws it released; 0 none.
void draw_trade_screen(int32_t pressed_arrow);

/// Draws the trade screen when an exchange opened and asked for it.
void serve_trade_screen_request();

/// Moves offered money between the purses and the table, one unit at a
/// time, until both sides give the same value or a purse runs dry; nothing
/// with a pile.
void balance_trade_money();

}  // namespace orveld
