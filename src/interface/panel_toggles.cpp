#include "interface/panel_toggles.h"

#include <string>

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the selection.
void select_character(int32_t character) {
  platform::log_call("select_character " + std::to_string(character));
}

// TODO(orveld): the gather order.
void order_party_gather() { platform::log_call("order_party_gather"); }

// TODO(orveld): the journal toggle.
void toggle_journal_panel() { platform::log_call("toggle_journal_panel"); }

// TODO(orveld): the sheet toggle.
void toggle_character_panel() { platform::log_call("toggle_character_panel"); }

}  // namespace orveld
