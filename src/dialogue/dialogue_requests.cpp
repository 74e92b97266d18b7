/*
 * Holds the interface's request bits and registers them, so that a registry reset sets them to 0.
 */
#include "dialogue/dialogue_requests.h"

#include "common/state_registry.h"

namespace orveld {

int32_t dialogue_requests = 0;

void reset_dialogue_requests() { dialogue_requests = 0; }

namespace {

void digest_state(StateDigest& d) { d.add(dialogue_requests); }

const StateEntry kState{"dialogue_requests", reset_dialogue_requests, digest_state};

}  // namespace

}  // namespace orveld
