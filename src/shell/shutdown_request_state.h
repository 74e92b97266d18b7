#pragma once
// TODO(orveld): what the last shutdown request recorded. These belong to the
// shell's state; declared here until the shell's own header provides them.

#include <cstdint>

namespace orveld {

extern int32_t quit_requested;
extern char fatal_message[256];
extern int32_t fatal_code;

}  // namespace orveld
