#pragma once
// The orders a mouse command gives one character. Each cuts the path the
// character is walking after its next step, so that the new order takes
// over at the next cell.

#include <cstdint>

#include "world/geometry.h"

namespace orveld {

/// Orders of a walk (move and think) and of the two attacks.
inline constexpr uint8_t kWalkOrders = 0x48;   // ORDER_MOVE | ORDER_THINK
inline constexpr uint8_t kShootOrders = 0x44;  // ORDER_SHOOT | ORDER_THINK
inline constexpr uint8_t kChaseOrders = 0x41;  // ORDER_CHASE | ORDER_THINK

/// The character (an index) walks to `cell` with `orders`; with `pick_up`
/// it takes the pile there on arrival, else it does not.
void order_walk(int32_t character, Cell cell, uint8_t orders, bool pick_up);

/// The character (an index) attacks `target` (a character number, or
/// -(map object index + 1)) with `orders`.
void order_attack(int32_t character, int16_t target, uint8_t orders);

/// The character's destination becomes `cell`; its orders stay.
void order_destination(int32_t character, Cell cell);

}  // namespace orveld
