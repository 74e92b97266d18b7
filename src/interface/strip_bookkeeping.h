#pragma once
// The strip bookkeeping: which character's inventory strip comes back when
// a panel closes.

namespace orveld {

/// Shows the remembered inventory strip again.
void restore_inventory_strip();

}  // namespace orveld
