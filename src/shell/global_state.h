#pragma once
// One reset for every subsystem's state, so that each test starts from the
// same zeroed world the program starts from.

namespace orveld {

/// Puts every subsystem's globals back to their start-of-program values.
void reset_all_state();

}  // namespace orveld
