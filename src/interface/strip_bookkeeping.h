#pragma once
// The strip bookkeeping: which character's inventory strip comes back when
// a panel closes.

namespace orveld {

/// Shows the remembered inventory strip again: it becomes the strip and the
/// shown character, and is drawn; with none remembered no strip is shown.
void restore_inventory_strip();

}  // namespace orveld
