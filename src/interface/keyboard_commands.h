#pragma once
// The keyboard commands of the game view, served once per tick with the key
// the tick took from the key ring, before the mouse command.

#include <cstdint>

namespace orveld {

/// The keys that give commands, by virtual-key code; any other key does
/// nothing. Shift and Ctrl never arrive here: the tick keeps them as held
/// flags.
enum KeyCommand : int32_t {
  KEY_NEXT_MEMBER = 0x09,      // Tab
  KEY_DRAW_WEAPONS = 0x20,     // Space
  KEY_WEAPON_1 = 0x31,         // the blade
  KEY_WEAPON_2 = 0x32,         // the axe or mace
  KEY_WEAPON_3 = 0x33,         // the bow
  KEY_ATTACK = 0x41,           // A; with Shift: select every living member
  KEY_DEBUG_MODE = 0x44,       // D, only with Ctrl and Shift held
  KEY_GATHER = 0x46,           // F
  KEY_SHEET = 0x49,            // I
  KEY_MAP = 0x4D,              // M
  KEY_JOURNAL = 0x51,          // Q
  KEY_FOLLOW = 0x53,           // S, only with Ctrl held
  KEY_TOGGLE_BACKDROP = 0x54,  // T
  KEY_SPEED_UP = 0x6B,         // numpad +
  KEY_SPEED_DOWN = 0x6D,       // numpad -
  KEY_STRIP = 0xC0,            // backquote
};

/// Extra world steps per tick, 0..kMaxGameSpeed.
extern int32_t game_speed;
inline constexpr int32_t kMaxGameSpeed = 2;

/// Serves this tick's key (a virtual-key code) in game.
void handle_game_key(int32_t key);

/// The map command of the M key and of the side panel's map button: over no
/// panel it opens the travel map, over the travel map it closes it; over
/// any other panel it does nothing.
void toggle_travel_map();

void reset_keyboard_commands();

}  // namespace orveld
