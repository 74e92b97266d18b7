/*
 * Runs one world step: it bumps a step counter that wraps round, then runs the missile, group,
 * animation and upkeep updates, and registers the counter as game state for reset and digest.
 */
#include "world/world_step.h"

#include "common/saturate.h"
#include "common/state_registry.h"
#include "common/step_trace.h"
#include "economy/village_upkeep.h"
#include "world/group_update.h"
#include "world/map_object_animations.h"
#include "world/missiles.h"

namespace orveld {

int32_t world_step_counter = 0;

void run_world_step() {
  // Past the int32 maximum the counter runs round to the minimum instead of overflowing.
  world_step_counter = wrapping_add(world_step_counter, 1);
  trace_step("update_missiles");
  update_missiles();
  trace_step("update_groups");
  update_groups();
  trace_step("update_map_object_animations");
  update_map_object_animations();
  trace_step("update_world_upkeep");
  update_world_upkeep();
}

void reset_world_step() { world_step_counter = 0; }

namespace {

void digest_state(StateDigest& d) { d.add(world_step_counter); }

const StateEntry kState{"world_step", reset_world_step, digest_state};

}  // namespace

}  // namespace orveld
