/*
 * Defines the application flags and tick pacing and registers them, so a registry reset zeroes all
 * four and the digest covers them.
 */
#include "shell/app_state.h"

#include "common/state_registry.h"

namespace orveld {

uint8_t app_active = 0;
uint8_t main_loop_running = 0;
int32_t tick_interval_ms = 0;
uint32_t last_tick_time = 0;

void reset_app_state() {
  app_active = main_loop_running = 0;
  tick_interval_ms = 0;
  last_tick_time = 0;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(app_active, main_loop_running, tick_interval_ms, last_tick_time);
}

const StateEntry kState{"app_state", reset_app_state, digest_state};

}  // namespace

}  // namespace orveld
