#pragma once
// The numbered script functions that conditions and actions of the dialogue
// graph call to reach into the world.

#include <cstdint>

namespace orveld {

inline constexpr int32_t kScriptFunctionCount = 367;

/// Runs script function `number` (0..366): a condition's truth, or for an
/// action 1 when done and 0 when not possible. A number outside the range
/// answers 0 and does nothing.
int32_t call_script_function(int32_t number);

}  // namespace orveld
