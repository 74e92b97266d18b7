#include "dialogue/script_functions.h"

#include <string>

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the script functions; for now every condition fails and
// every action does nothing.
int32_t call_script_function(int32_t number) {
  platform::log_call("call_script_function " + std::to_string(number));
  return 0;
}

}  // namespace orveld
