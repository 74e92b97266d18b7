#pragma once
// One reset for every module of the shell.

namespace orveld {

void reset_shell_state();

}  // namespace orveld
