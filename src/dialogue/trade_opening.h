#pragma once
// Opening a trade with the interlocutor of a conversation.

#include <cstdint>

namespace orveld {

/// Opens the next exchange with the interlocutor; 1.
int32_t open_trade();

}  // namespace orveld
