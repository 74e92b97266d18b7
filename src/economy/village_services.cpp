#include "economy/village_services.h"

#include <string>

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the healer's brewing.
void update_village_healer(int32_t village) {
  platform::log_call("update_village_healer " + std::to_string(village));
}

// TODO(orveld): the smith's making and repairing.
void update_village_smith(int32_t village) {
  platform::log_call("update_village_smith " + std::to_string(village));
}

// TODO(orveld): the garrison's training.
void update_village_training(int32_t village) {
  platform::log_call("update_village_training " + std::to_string(village));
}

}  // namespace orveld
