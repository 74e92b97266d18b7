#pragma once
// Raw input between ticks: the key ring and the mouse buttons, filled by
// the window procedure and taken by the game tick.
//
// The ring has 16 slots and no overflow test: it holds 15 unread entries,
// and a 16th write makes it read as empty (all 16 are lost). The game's own
// cursor, which the pending motion moves, is kept here too.

#include <cstdint>

namespace orveld {

inline constexpr int32_t kKeyRingSize = 16;

extern int32_t key_codes[kKeyRingSize];
extern uint8_t key_down[kKeyRingSize];
/// Next slot to write / to read, 0..15; the ring is empty when they are equal.
extern int32_t key_head, key_tail;
/// Bit 0 left, bit 1 right: a press not yet consumed.
extern int32_t mouse_clicks;
/// Bit 0 left, bit 1 right: the button is down.
extern int32_t mouse_held;
/// Bit 0 left, bit 1 right: a press released before any tick latched it (a
/// touchpad's tap sends both at once); the next tick serves it as a click.
extern int32_t mouse_taps;
/// Pending cursor motion: the last pointer position minus the game cursor.
extern int32_t mouse_dx, mouse_dy;
/// The game's own cursor, in screen pixels.
extern int32_t mouse_x, mouse_y;
/// Bit 0 left, bit 1 right: the press has already been reported as a click.
extern int32_t click_latch;
extern int32_t shift_held, ctrl_held;

inline constexpr int32_t MOUSE_LEFT = 1;
inline constexpr int32_t MOUSE_RIGHT = 2;

/// Writes an entry at the head of the ring.
void push_key(int32_t code, uint8_t down);
/// One entry of the ring.
struct KeyEntry {
  int32_t code = 0;
  uint8_t down = 0;
};
/// Takes the entry at the tail; false when the ring is empty.
bool take_key(KeyEntry& out);
/// The pending motion towards a pointer position given as a mouse lparam.
void note_pointer(int32_t lparam);
/// The button is up; a press no tick has latched yet is kept as a tap.
void release_mouse_button(int32_t bit);
/// Lets each press count as a click in exactly one tick; a tap counts in
/// the tick after it, and the latch lets go in the one after that.
void latch_clicks();

void reset_input_capture();

}  // namespace orveld
