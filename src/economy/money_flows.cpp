/*
 * Keeps one running total per money flow and registers the totals as state, so a reset zeroes them
 * all and the state digest covers every count.
 */
#include "economy/money_flows.h"

#include "common/state_registry.h"

namespace orveld {

// Indexed by MoneyFlow: a positive total means money that flow brought into the world, a negative
// total money it took out.
std::array<int64_t, kMoneyFlowCount> money_flows{};

void reset_money_flows() { money_flows.fill(0); }

namespace {

void digest_state(StateDigest& d) { d.add(money_flows); }

const StateEntry kState{"money_flows", reset_money_flows, digest_state};

}  // namespace

}  // namespace orveld
