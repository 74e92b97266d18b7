#pragma once
// The party's orders as the side-panel buttons and their keys give them:
// each clicks, puts a held item back first and shows its button pressed.

#include <cstdint>

namespace orveld {

/// The attack button: every living party member attacks (weapons drawn,
/// archers shoot).
void order_party_attack();

/// The draw-or-sheathe button: the selection follows its first entry's
/// opposite.
void toggle_weapons_drawn();

/// The weapon button and keys: slot 0, 1 or 2 picks that weapon, any other
/// value the next one; for the whole selection with Shift held, else only
/// its first entry.
void select_active_weapon(int32_t slot);

}  // namespace orveld
