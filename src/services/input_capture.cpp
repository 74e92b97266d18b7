/*
 * The window procedure writes keys into the 16-slot ring and records button state, and the game
 * tick drains the ring with take_key and calls latch_clicks. mouse_clicks, mouse_held, mouse_taps
 * and click_latch are bit masks sharing the MOUSE_LEFT and MOUSE_RIGHT bits; latch_clicks folds
 * the taps into the clicks before it latches.
 */
#include "services/input_capture.h"

#include <algorithm>
#include <iterator>

#include "common/state_registry.h"

namespace orveld {

int32_t key_codes[kKeyRingSize] = {};
uint8_t key_down[kKeyRingSize] = {};
int32_t key_head = 0, key_tail = 0;
int32_t mouse_clicks = 0;
int32_t mouse_held = 0;
int32_t mouse_taps = 0;
int32_t mouse_dx = 0, mouse_dy = 0;
int32_t mouse_x = 0, mouse_y = 0;
int32_t click_latch = 0;
int32_t shift_held = 0, ctrl_held = 0;

void push_key(int32_t code, uint8_t down) {
  key_down[key_head] = down;
  key_codes[key_head] = code;
  key_head = (key_head + 1) % kKeyRingSize;
}

bool take_key(KeyEntry& out) {
  if (key_tail == key_head) return false;
  out = {key_codes[key_tail], key_down[key_tail]};
  key_tail = (key_tail + 1) % kKeyRingSize;
  return true;
}

void note_pointer(int32_t lparam) {
  const uint32_t point = static_cast<uint32_t>(lparam);
  // The low half of lparam is x and the high half y, both read unsigned as 0..65535.
  mouse_dx = static_cast<int32_t>(point & 0xFFFF) - mouse_x;
  mouse_dy = static_cast<int32_t>(point >> 16) - mouse_y;
}

void release_mouse_button(int32_t bit) {
  // A press the latch swallows (its bit still set from an earlier press)
  // stays unseen, as it would were it held longer.
  if ((mouse_clicks & bit) && !(click_latch & bit)) mouse_taps |= bit;
  mouse_clicks &= ~bit;
  mouse_held &= ~bit;
}

void latch_clicks() {
  mouse_clicks |= mouse_taps;
  mouse_taps = 0;
  // With nothing latched, every pending click is reported in this tick and latched at once.
  if (click_latch == 0) {
    click_latch = mouse_clicks;
    return;
  }
  for (const int32_t bit : {MOUSE_LEFT, MOUSE_RIGHT}) {
    // Example: a left press latches in tick 1; in tick 2 its click is cleared while the button is
    // held, and the first tick after mouse_held loses the bit releases the latch.
    if (click_latch & bit) {
      mouse_clicks &= ~bit;  // reported in an earlier tick
      if (!(mouse_held & bit)) click_latch &= ~bit;
    } else {
      click_latch |= mouse_clicks & bit;
    }
  }
}

void reset_input_capture() {
  std::fill(std::begin(key_codes), std::end(key_codes), 0);
  std::fill(std::begin(key_down), std::end(key_down), 0);
  key_head = key_tail = 0;
  mouse_clicks = mouse_held = mouse_taps = mouse_dx = mouse_dy = 0;
  mouse_x = mouse_y = 0;
  click_latch = shift_held = ctrl_held = 0;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(key_codes, key_down, key_head, key_tail, mouse_clicks, mouse_held, mouse_dx, mouse_dy);
  d.add_all(click_latch, shift_held, ctrl_held, mouse_x, mouse_y, mouse_taps);
}

const StateEntry kState{"input_capture", reset_input_capture, digest_state};

}  // namespace

}  // namespace orveld
